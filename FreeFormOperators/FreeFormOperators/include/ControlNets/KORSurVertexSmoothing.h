#ifndef KORSurVertexSmoothing_h
#define KORSurVertexSmoothing_h

#include "KORSkillValue.h"

class KORMathMxNFullMatrix;
class KORNurbsSurface;

// Smooths the control net of a NURBS surface in place: every row along U and every column along V is
// smoothed as a B-spline polygon and the two results are averaged. Knots and weights stay. Every Run
// starts again from the net the surface had at creation, so a second Run gives the first result.
class KORSurVertexSmoothing
{
public:
  virtual ~KORSurVertexSmoothing() = default;
  virtual void Run() = 0;
  // A negative value is ignored; a NaN or infinite one raises 0x20008.
  virtual void SetSmoothValue(double iValue) = 0;
  // Codes of the V-start, V-end, U-start and U-end borders: 1 holds the border row, 0 lets it move;
  // any other value keeps the previous code.
  virtual void SetContinuityOnBorder(long iVStart, long iVEnd, long iUStart, long iUEnd) = 0;
  // The largest distance between the surface and its copy made at creation; 0 without a container.
  virtual double GetMaxDeviation() = 0;
};

// A null surface raises 0x20003 ("KORVertexSmoothing", "KORNurbsSurface"); a NaN, infinite or negative
// value, or a weight matrix not of nU x nV coefficients, 0x20008. Codes are clamped to 0 or 1 (below 0
// free, above 1 held). The weights (optional, not owned) hold one coefficient per control point,
// (i-1, j-1) for P(i, j): 1 lets the point move, any other value holds it. BASIC runs at once.
KORSurVertexSmoothing* CreateSurVertexSmoothing(KORNurbsSurface* iSurface, double iSmoothValue, long iVStart,
                                                long iVEnd, long iUStart, long iUEnd, KORMathMxNFullMatrix* iWeights,
                                                KORSkillValue iSkill);
void Remove(KORSurVertexSmoothing*& ioOperator);

#endif
