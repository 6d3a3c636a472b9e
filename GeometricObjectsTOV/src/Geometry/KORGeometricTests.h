#ifndef KORGeometricTests_h
#define KORGeometricTests_h

#include "KORMathConstants.h"
#include "KORMathPoint.h"
#include "KORMathTransformation.h"

// The identity test of the geometric tests (invariance, confusion): a scaling about the origin of
// ratio exactly 1; oRatio gets the ratio of any scaling.
inline bool KORIsExactIdentity(const KORMathTransformation& iTransformation, double& oRatio)
{
  oRatio = 1.0;
  return iTransformation.IsScaling(oRatio) && oRatio == 1.0;
}

// The geometric tests' confusion of two points: closer than the resolution of the modeler, relative to
// their distance from the origin Z: |A - B|^2 <= (|A - Z|^2 + |B - Z|^2 + 1) KORSquareEpsg.
inline bool KORAreConfused(const KORMathPoint& iA, const KORMathPoint& iB)
{
  return (iA - iB).SquareNorm() <= ((iA - KORMathO).SquareNorm() + (iB - KORMathO).SquareNorm() + 1.0) * KORSquareEpsg;
}

#endif
