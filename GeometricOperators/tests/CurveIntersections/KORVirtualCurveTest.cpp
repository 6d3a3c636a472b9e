#include "CurveIntersections/KORVirtualCurve.h"

#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORCurve.h"
#include "KORLine.h"
#include "KORMathCurve.h"
#include "KORMathPoint.h"
#include "Support/KOROperatorTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

// Copies own their closed form: each outlives the other.
TEST(KORVirtualCurve, CopiesAreDeepAndInvertLikeTheOriginal)
{
  KOROperatorTestContainer container;
  KORCurve* line = container.Factory()->CreateLine(KORMathPoint(0., 0., 0.), KORMathPoint(4., 0., 0.));
  auto original = std::make_unique<KORVirtualCurve>(container.Factory(), line);
  KORVirtualCurve copy(*original);
  KORVirtualCurve assigned(container.Factory(), line);
  assigned = *original;
  original.reset();
  for (const KORVirtualCurve* curve : {&copy, &assigned})
  {
    ASSERT_TRUE(curve->IsALine());
    EXPECT_NE(curve->GetMathCurve(), nullptr);
    KORVirtualCrvParam param;
    ASSERT_EQ(curve->GetParam(KORMathPoint(1., 0., 0.), param), 1);
    KORMathPoint point;
    curve->EvalPoint(param, point);
    EXPECT_LT(point.DistanceTo(KORMathPoint(1., 0., 0.)), 1e-12);
    EXPECT_EQ(curve->GetParam(KORMathPoint(1., 1., 0.), param), 0);
  }
}

// The box is the curve's own only while the working limits stay within the curve's limits.
TEST(KORVirtualCurve, NoBoxBeyondTheCurvesLimits)
{
  KOROperatorTestContainer container;
  KORCurve* line = container.Factory()->CreateLine(KORMathPoint(0., 0., 0.), KORMathPoint(4., 0., 0.));
  KORVirtualCurve curve(container.Factory(), line);
  KORMathBox box;
  ASSERT_TRUE(curve.GetBoundingBox(box));
  EXPECT_NEAR(box.GetHigh().GetX(), 4., 1e-9);
  double start = 0.;
  double end = 0.;
  curve.GetGlobalExtremities(start, end);
  KORCrvLimits wider;
  curve.FillLimitsOnCurve(start - 1., end + 1., wider);
  curve.SetLimits(wider);
  EXPECT_FALSE(curve.GetBoundingBox(box));
  EXPECT_TRUE((KORVirtualCrvParam{1, 5.} < KORVirtualCrvParam{2, 0.}));
}
