#ifndef MathTestTools_h
#define MathTestTools_h

#include "KORMathPoint.h"

#include <gtest/gtest.h>

// A point within iTolerance of the expected one; the actual point is printed on failure.
inline void MathExpectPoint(const KORMathPoint& iActual, const KORMathPoint& iExpected, double iTolerance)
{
  EXPECT_NEAR(iActual.DistanceTo(iExpected), 0., iTolerance)
    << "(" << iActual.GetX() << ", " << iActual.GetY() << ", " << iActual.GetZ() << ")";
}

#endif
