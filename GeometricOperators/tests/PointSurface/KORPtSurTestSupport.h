#ifndef KORPtSurTestSupport_h
#define KORPtSurTestSupport_h

#include "Support/KOROperatorTestSupport.h"

#include "KORMathAxis.h"
#include "KORMathDirection.h"
#include "KORMathPoint.h"
#include "KORPtSur.h"
#include "KORSurface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

// Every point solution lies on the surface at its distance with the point on its normal; the
// distances, sorted, are the expected ones.
inline void ExpectFeet(KORPtSur& ioEngine, KORSurface* iSurface, const KORMathPoint& iPoint, std::vector<double> iExpected,
                bool iApex, const char* iWhat)
{
  std::vector<double> found;
  ioEngine.BeginningPoint();
  while (ioEngine.NextPoint())
  {
    KORSurParam param;
    ioEngine.GetSurParam(param);
    KORMathPoint foot;
    iSurface->EvalPoint(param, foot);
    const double distance = ioEngine.GetDistance();
    EXPECT_NEAR(foot.DistanceTo(iPoint), distance, 1e-10) << iWhat;
    if (distance > 1e-9 && !(iApex && foot.DistanceTo(KORMathPoint()) < 1e-9))
    {
      KORMathDirection normal;
      iSurface->EvalNormal(param, normal);
      const KORMathVector towards = iPoint - foot;
      EXPECT_NEAR((towards ^ normal).Norm(), 0., 1e-9 * distance) << iWhat;
    }
    found.push_back(distance);
  }
  std::sort(found.begin(), found.end());
  std::sort(iExpected.begin(), iExpected.end());
  ASSERT_EQ(found.size(), iExpected.size()) << iWhat;
  for (size_t i = 0; i < found.size(); ++i)
    EXPECT_NEAR(found[i], iExpected[i], 1e-10) << iWhat;
}

// The frame of the origin with z as third direction.
inline KORMathAxis KORPtSurAxisZ() { return KOROperatorTestContainer::TiltedAxis(KORMathPoint(), 0.); }

#endif
