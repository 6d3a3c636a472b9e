#ifndef KORSectionDeformSupport_h
#define KORSectionDeformSupport_h

#include "KORMathPoint.h"
#include "KORMathVector.h"

#include <cmath>

// The foot of a point on the line through iOrigin along iDirection; iOrigin itself when the direction
// is too short to carry a line (oDegenerate is then 1).
inline KORMathPoint KORSectionFootOnLine(const KORMathPoint& iPoint, const KORMathPoint& iOrigin,
                                         const KORMathVector& iDirection, int& oDegenerate, double iEpsilon)
{
  const double square = iDirection.SquareNorm();
  oDegenerate = square < iEpsilon ? 1 : 0;
  if (oDegenerate)
    return iOrigin;
  const double t = ((iPoint - iOrigin) * iDirection) / square;
  return iOrigin + t * iDirection;
}

// Whether every coordinate of a pole is a number.
inline bool KORSectionPoleIsFinite(const KORMathPoint& iPoint)
{
  return std::isfinite(iPoint.GetX()) && std::isfinite(iPoint.GetY()) && std::isfinite(iPoint.GetZ());
}

#endif
