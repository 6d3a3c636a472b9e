#ifndef KORFrFNormalCurvature_h
#define KORFrFNormalCurvature_h

class KORMathDirection;
class KORMathFunctionXY;
class KORMathVector;
class KORSurParam;
class KORSurface;

// The normal curvature of a surface at a parameter in a tangent direction. Raises the free-form input
// error 0x20003 for a null surface or direction, 0x2000f for a direction out of the tangent plane,
// 0x20010 at a degenerate point and 0x20011 where the first fundamental form vanishes in the direction.
double EvalNormalCurvature(KORSurface* iSurface, KORSurParam iParam, KORMathDirection* iDir);
// The same from the three coordinate functions of the surface.
double FastEvalNormalCurvature(const KORMathFunctionXY* iX, const KORMathFunctionXY* iY, const KORMathFunctionXY* iZ,
                               double iU, double iV, const KORMathVector& iDir);

#endif
