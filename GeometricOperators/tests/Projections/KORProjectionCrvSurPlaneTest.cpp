#include "KORCreateProjection.h"
#include "KORProjectionCrvSur.h"

#include "Frame/KORCurveTypeCodes.h"
#include "Support/KOROperatorTestSupport.h"
#include "Support/KORTestCurves.h"

#include "KORCircle.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORCurvePointAt.h"
#include "KORPCircle.h"
#include "KORPCurve.h"
#include "KORPlane.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace
{
// The points of every curve solution of a projection onto z = 0, sampled: on the plane, and at iRadius
// from iCentre, or for p-lines within iCentre +- iRadius iAxis; returns the number of solutions.
int CheckSolutions(KORProjectionCrvSur& ioProjection, const KORMathPoint& iCentre, double iRadius,
                   const KORMathVector& iAxis, bool iLines, const char* iWhat)
{
  int count = 0;
  while (ioProjection.NextCurve())
  {
    ++count;
    KORPCurve* pcurve = ioProjection.GetPCurve();
    if (!pcurve)
    {
      ADD_FAILURE() << iWhat << ": no p-curve";
      continue;
    }
    EXPECT_EQ(pcurve->IsATypeOf(KORCurveTypeCode::PLine) != 0, iLines) << iWhat;
    EXPECT_EQ(pcurve->IsATypeOf(KORCurveTypeCode::PSpline) != 0, false) << iWhat;
    for (const KORMathPoint& p : KORTestPointsAlong(*pcurve, 8))
    {
      EXPECT_NEAR(p.GetZ(), 0., 1e-12) << iWhat;
      const KORMathVector w = p - iCentre;
      if (iLines)
      {
        EXPECT_LT((w - (w * iAxis) * iAxis).Norm(), 1e-9) << iWhat;
        EXPECT_LE(std::fabs(w * iAxis), iRadius + 1e-9) << iWhat;
      }
      else
        EXPECT_NEAR(p.DistanceTo(iCentre), iRadius, 1e-9) << iWhat;
    }
  }
  return count;
}

// The plane z = 0 of a test container, its axes and the square [-5, 5]^2 of its parameters.
struct KORPlaneTarget
{
  KORPlaneTarget() : target(container.PlaneZ0())
  {
    KORMathPlane axes;
    target->GetAxis(axes);
    u = axes.GetFirstDirection();
    v = axes.GetSecondDirection();
    n = axes.GetNormal();
    KORSurParam low, high;
    target->CreateParam(-5., -5., low);
    target->CreateParam(5., 5., high);
    limits = KORSurLimits(low, high, KORVerifyOrder);
  }
  KOROperatorTestContainer container;
  KORPlane* target;
  KORMathVector u, v, n;
  KORSurLimits limits;
};
} // namespace

// Onto a plane, conics project in closed form: a circle above it onto a p-circle of its radius; a circle
// seen edge-on onto the p-lines it runs along (a whole turn from an end of its diameter: there and back),
// as does a p-circle on a plane across the target, cut at the folds of its projection; a circle whose
// projection misses the plane's limits gives nothing.
TEST(KORProjectionCrvSurPlane, ConicsProjectInClosedForm)
{
  const KORPlaneTarget plane;
  KORGeoFactory* factory = plane.container.Factory();
  KORPlane* target = plane.target;
  const KORMathVector u = plane.u, v = plane.v, n = plane.n;
  KORSurLimits limits = plane.limits;
  const double pi = std::numbers::pi;
  const KORMathPoint centre(1., 0.5, 0.);

  struct Case
  {
    const char* what;
    KORCurve* curve;
    int solutions;
    bool lines;
  };
  KORPlane* across = factory->CreatePlane(KORMathPlane(KORMathPoint(1., 0.5, 2.), u, n));
  const Case cases[] = {
    {"circle above", factory->CreateCircle(2., KORMathPlane(KORMathPoint(1., 0.5, 3.), u, v), 0.3, 2.), 1, false},
    {"circle edge-on", factory->CreateCircle(2., KORMathPlane(KORMathPoint(1., 0.5, 2.), u, n), 0., 2. * pi), 2, true},
    {"p-circle across", factory->CreatePCircle(2., KORSurParam(0., 0., across->GetParamReference()), 0., 2. * pi, across),
     2, true},
    {"circle beyond the limits", factory->CreateCircle(2., KORMathPlane(KORMathPoint(20., 0., 3.), u, v), 0., 1.), 0,
     false},
  };
  for (const Case& k : cases)
  {
    KORCrvLimits curveLimits;
    k.curve->GetLimits(curveLimits);
    KORProjectionCrvSur* projection =
      CreateProjection(factory, k.curve, &curveLimits, target, &limits, nullptr, BASIC);
    EXPECT_EQ(CheckSolutions(*projection, centre, 2., u, k.lines, k.what), k.solutions) << k.what;
    Remove(projection);
  }
}

// The distance of a closed-form solution is measured on the marching of the curve, the solutions left as
// they were: an arc of a circle parallel to the plane is its height from its p-circle.
TEST(KORProjectionCrvSurPlane, TheDistanceOfAClosedFormSolutionIsMeasuredOnItsReprojection)
{
  const KORPlaneTarget plane;
  KORGeoFactory* factory = plane.container.Factory();
  KORSurLimits limits = plane.limits;
  struct Case
  {
    const char* what;
    KORCurve* curve;
    double distance;
  };
  const Case cases[] = {
    {"circle above", factory->CreateCircle(2., KORMathPlane(KORMathPoint(1., 0.5, 3.), plane.u, plane.v), 0.3, 2.),
     3.},
    {"short arc above", factory->CreateCircle(1., KORMathPlane(KORMathPoint(-1., 2., 0.5), plane.u, plane.v), 0., 1.),
     0.5},
  };
  for (const Case& k : cases)
  {
    KORCrvLimits curveLimits;
    k.curve->GetLimits(curveLimits);
    KORProjectionCrvSur* projection =
      CreateProjection(factory, k.curve, &curveLimits, plane.target, &limits, nullptr, BASIC);
    ASSERT_TRUE(projection->NextCurve()) << k.what;
    KORPCurve* pcurve = projection->GetPCurve();
    KORCrvParam curveLow, curveHigh;
    projection->GetLimitsOnCurve(curveLow, curveHigh);
    const double distance = projection->GetDistance();
    EXPECT_NEAR(distance, k.distance, 1e-6) << k.what;
    EXPECT_EQ(projection->GetDistance(), distance) << k.what;
    EXPECT_EQ(projection->GetPCurve(), pcurve) << k.what;
    KORCrvParam afterLow, afterHigh;
    projection->GetLimitsOnCurve(afterLow, afterHigh);
    EXPECT_EQ(afterLow.GetParam(), curveLow.GetParam()) << k.what;
    EXPECT_EQ(afterHigh.GetParam(), curveHigh.GetParam()) << k.what;
    EXPECT_EQ(projection->GetNumberOfCurves(), 1) << k.what;
    EXPECT_FALSE(projection->NextCurve()) << k.what;
    Remove(projection);
  }
}

// Each segment of a circle seen edge-on measures its own stretch of the circle, whether the closed form
// or the cut at the folds made it: the circle of radius 2 about a centre 2 above the plane, a whole turn
// from an end of its diameter, is 4 above it at most over the half turn above its centre and 2 over the
// other; the segments stay as they were.
TEST(KORProjectionCrvSurPlane, EachSegmentMeasuresItsOwnStretchOfTheCurve)
{
  const KORPlaneTarget plane;
  KORGeoFactory* factory = plane.container.Factory();
  KORSurLimits limits = plane.limits;
  const double pi = std::numbers::pi;
  KORPlane* across = factory->CreatePlane(KORMathPlane(KORMathPoint(1., 0.5, 2.), plane.u, plane.n));
  struct Case
  {
    const char* what;
    KORCurve* curve;
  };
  const Case cases[] = {
    {"circle", factory->CreateCircle(2., KORMathPlane(KORMathPoint(1., 0.5, 2.), plane.u, plane.n), 0., 2. * pi)},
    {"p-circle", factory->CreatePCircle(2., KORSurParam(0., 0., across->GetParamReference()), 0., 2. * pi, across)},
  };
  for (const Case& k : cases)
  {
    SCOPED_TRACE(k.what);
    KORCrvLimits curveLimits;
    k.curve->GetLimits(curveLimits);
    KORProjectionCrvSur* projection =
      CreateProjection(factory, k.curve, &curveLimits, plane.target, &limits, nullptr, BASIC);
    ASSERT_EQ(projection->GetNumberOfCurves(), 2);
    double measured[2] = {0., 0.};
    double highest[2] = {0., 0.};
    for (int pass = 0; pass < 2; ++pass)
    {
      projection->BeginningCurve();
      for (int i = 0; i < 2; ++i)
      {
        ASSERT_TRUE(projection->NextCurve());
        KORPCurve* pcurve = projection->GetPCurve();
        KORCrvParam low, high;
        projection->GetLimitsOnCurve(low, high);
        const double a = low.GetParam(), b = high.GetParam();
        const double distance = projection->GetDistance();
        EXPECT_EQ(projection->GetPCurve(), pcurve);
        KORCrvParam afterLow, afterHigh;
        projection->GetLimitsOnCurve(afterLow, afterHigh);
        EXPECT_EQ(afterLow.GetParam(), a);
        EXPECT_EQ(afterHigh.GetParam(), b);
        if (pass == 1)
        {
          EXPECT_EQ(distance, measured[i]);
          continue;
        }
        // The height of the stretch's highest point, its foot on the plane right under it.
        for (int j = 0; j <= 4000; ++j)
          highest[i] = std::fmax(highest[i], KORPointAt(*k.curve, a + (b - a) * j / 4000.).GetZ());
        EXPECT_NEAR(distance, highest[i], 1e-4) << "[" << a << ", " << b << "]";
        measured[i] = distance;
      }
      EXPECT_FALSE(projection->NextCurve());
    }
    EXPECT_NEAR(std::fmax(highest[0], highest[1]), 4., 1e-4);
    EXPECT_NEAR(std::fmin(highest[0], highest[1]), 2., 1e-4);
    EXPECT_EQ(projection->GetNumberOfCurves(), 2);
    Remove(projection);
  }
}
