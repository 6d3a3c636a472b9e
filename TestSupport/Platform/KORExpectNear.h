#ifndef KORExpectNear_h
#define KORExpectNear_h

#include "KORMathPoint.h"
#include "KORMathVector.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

// Expects iActual within iTolerance of iExpected; both are printed on failure.
inline void KORExpectNearPoint(const KORMathPoint& iActual, const KORMathPoint& iExpected, double iTolerance)
{
  EXPECT_LE(iActual.DistanceTo(iExpected), iTolerance)
    << "(" << iActual.GetX() << ", " << iActual.GetY() << ", " << iActual.GetZ() << ") instead of ("
    << iExpected.GetX() << ", " << iExpected.GetY() << ", " << iExpected.GetZ() << ")";
}

inline void KORExpectNearVector(const KORMathVector& iActual, const KORMathVector& iExpected, double iTolerance)
{
  EXPECT_LE((iActual - iExpected).Norm(), iTolerance)
    << "(" << iActual.GetX() << ", " << iActual.GetY() << ", " << iActual.GetZ() << ") instead of ("
    << iExpected.GetX() << ", " << iExpected.GetY() << ", " << iExpected.GetZ() << ")";
}

// Expects each of the two unit directions of four unknowns to be, up to sign, one of the two unit branches.
inline void KORExpectBranchesAlong(const double (&iExpected)[2][4], const double (&iBranches)[8], double iTolerance)
{
  for (const auto& expected : iExpected)
  {
    double best = 0.0;
    for (long b = 0; b < 2; ++b)
    {
      double dot = 0.0;
      for (long j = 0; j < 4; ++j)
        dot += expected[j] * iBranches[b * 4 + j];
      best = std::max(best, std::fabs(dot));
    }
    EXPECT_NEAR(best, 1.0, iTolerance);
  }
}

#endif
