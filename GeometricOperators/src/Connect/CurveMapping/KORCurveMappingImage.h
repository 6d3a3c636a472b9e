#ifndef KORCurveMappingImage_h
#define KORCurveMappingImage_h

class KORCurveMappingOpeTool;
class KORMathFunctionX;

// Where a point w of a p-curve (u_in(w), v_in(w)) lands in the output surface's parameters, through
// the tool's input mapping to the plane and the output mapping back: (u*, v*) and their derivatives
// by w.
struct KORCurveMappingImage
{
  double u = 0.0;
  double v = 0.0;
  double du = 0.0;
  double dv = 0.0;
};

KORCurveMappingImage KORCurveMappingImageAt(const KORMathFunctionX* iUIn, const KORMathFunctionX* iVIn,
                                            const KORCurveMappingOpeTool& iTool, double iW);

#endif
