#ifndef KORLegacyCurveTestSupport_h
#define KORLegacyCurveTestSupport_h

#include "KORError.h"
#include "KORMathPoint.h"
#include "KORMathVector.h"
#include "KORLegacyTestSupport.h"
#include "KORVABinding.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>

// Helpers of the legacy curve tests.
namespace KORLegacyCurveTest
{
using KORLegacyTest::Xyz;

// An interface of a legacy element, released at the end of the scope.
using KORLegacyTest::LegacyCodeOf;
using KORLegacyTest::Served;

inline KORMathVector Vec(const Xyz& iV) { return KORMathVector(iV[0], iV[1], iV[2]); }
inline KORMathPoint Pt(const Xyz& iV) { return KORMathPoint(iV[0], iV[1], iV[2]); }

// An orthonormal pair tilted off every world axis.
inline void TiltedFrame(Xyz& oD1, Xyz& oD2)
{
  const KORMathVector a(0.48, 0.6, 0.64);
  const KORMathVector b0(-0.6, 0.64, 0.2);
  const KORMathVector b = b0 - (b0 * a) * a;
  const double nb = b.Norm();
  oD1 = {a.GetX(), a.GetY(), a.GetZ()};
  oD2 = {b.GetX() / nb, b.GetY() / nb, b.GetZ() / nb};
}

inline double Distance(const KORMathPoint& iA, const KORMathPoint& iB) { return (iA - iB).Norm(); }
inline double Distance(const KORMathVector& iA, const KORMathVector& iB) { return (iA - iB).Norm(); }
} // namespace KORLegacyCurveTest

#endif
