#ifndef KORFrFProfileTestGeometry_h
#define KORFrFProfileTestGeometry_h

#include "KORMathAxis.h"
#include "KORMathPoint.h"
#include "KORMathVector.h"

#include <cmath>

// A right-handed frame tilted off every canonical direction and moved off the origin: profiles are
// drawn in its (x, y) plane so that no test leans on canonical coordinates.
inline KORMathAxis FrFProfileTiltedAxis()
{
  const KORMathVector e1(1. / 3., 2. / 3., 2. / 3.);
  const KORMathVector e2(2. / 3., 1. / 3., -2. / 3.);
  return KORMathAxis(KORMathPoint(3., -2., 5.), e1, e2, e1 ^ e2);
}

inline KORMathPoint FrFProfileAt(double iX, double iY, double iZ = 0.)
{
  return FrFProfileTiltedAxis().EvalPoint(iX, iY, iZ);
}

inline double FrFProfileDot(const KORMathVector& iA, const KORMathVector& iB) { return iA * iB; }

// |sin| of the angle between two directions.
inline double FrFProfileSine(KORMathVector iA, KORMathVector iB)
{
  iA.Normalize();
  iB.Normalize();
  return (iA ^ iB).Norm();
}

#endif
