#ifndef KORExpectNear_h
#define KORExpectNear_h

#include "KORMathPoint.h"
#include "KORMathVector.h"

#include <gtest/gtest.h>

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

#endif
