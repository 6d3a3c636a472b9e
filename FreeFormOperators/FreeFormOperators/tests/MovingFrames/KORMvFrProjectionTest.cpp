#include "KORCartesianPoint.h"
#include "KORCrvParam.h"
#include "KORFrFCCvParam.h"
#include "KORFrFCompositeCurveMapping.h"
#include "KORFrFCreateMovingFrame.h"
#include "KORFrFProjectionPtCcv.h"
#include "KORITOVContainer.h"
#include "KORMathAxis.h"
#include "KORMathInterval.h"
#include "KORMvFrPseudoOrthoFunctionX.h"
#include "KORRaisedId.h"
#include "MovingFrames/KORMvFrTestGuides.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <numbers>

namespace
{
struct KORMvFrProjDeleter
{
  void operator()(KORFrFMovingFrame* iFrame) const
  {
    KORFrFMovingFrame* frame = iFrame;
    Remove(frame);
  }
};
using KORMvFrProjFrame = std::unique_ptr<KORFrFMovingFrame, KORMvFrProjDeleter>;

// The mapping of a guide, the caller's.
struct KORMvFrMappingDeleter
{
  void operator()(KORFrFCompositeCurveMapping* iMapping) const
  {
    KORFrFCompositeCurveMapping* mapping = iMapping;
    Remove(mapping);
  }
};
using KORMvFrOwnedMapping = std::unique_ptr<KORFrFCompositeCurveMapping, KORMvFrMappingDeleter>;
} // namespace

TEST(KORMvFrProjection, PlaneKindMeetsTheGuideInThePlaneThroughThePoint)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  auto guide = KORMvFrChain({container.Segment(KORMathPoint(0, 0, 0), KORMathPoint(10, 0, 0))});
  const KORMathDirection alongX = KORMathI, up = KORMathK;
  KORMvFrProjFrame frame(CreateParallelToPlaneMovingFrame(guide.get(), &alongX));
  long status = 0;
  EXPECT_NEAR(frame->Project(factory, KORMathPoint(2.5, 4, 4), status), 0.25, 1e-9);
  EXPECT_EQ(status, 1);
  long n = 0;
  double* params = nullptr;
  frame->Project(factory, KORMathPoint(2.5, 4, 4), n, params);
  std::unique_ptr<double[]> owned(params);
  ASSERT_EQ(n, 1);
  EXPECT_NEAR(params[0], 0.25, 1e-9);
  KORMathAxis axis;
  frame->Project(factory, KORMathPoint(2.5, 4, 4), axis, status);
  EXPECT_EQ(status, 1);
  EXPECT_NEAR(axis.GetOrigin().DistanceTo(KORMathPoint(2.5, 0, 0)), 0.0, 1e-9);
  // Normal along z: the guide lies in z = 0 and no plane z = 4 meets it.
  KORMvFrProjFrame flat(CreateParallelToPlaneMovingFrame(guide.get(), &up));
  status = 7;
  EXPECT_EQ(flat->Project(factory, KORMathPoint(2.5, 4, 4), status), -1.0);
  EXPECT_EQ(status, 7);
  flat->Project(factory, KORMathPoint(2.5, 4, 4), axis, status);
  EXPECT_EQ(status, 0);
  KORFrFCCvParam* ccvParams = nullptr;
  flat->Project(factory, KORMathPoint(2.5, 4, 4), n, ccvParams);
  EXPECT_EQ(n, 0);
  EXPECT_EQ(ccvParams, nullptr);

  // A tilted U of two quarter circles: the plane through the point crosses both legs, nearest first.
  const KORMathAxis tilt = KORMvFrTilted();
  const KORMathPlane plane(tilt.GetOrigin(), tilt.GetFirstDirection(), tilt.GetSecondDirection());
  auto u = KORMvFrChain({factory->CreateCircle(2.0, plane, std::numbers::pi, 1.5 * std::numbers::pi),
                         factory->CreateCircle(2.0, plane, 1.5 * std::numbers::pi, 2.0 * std::numbers::pi)});
  const KORMathDirection across = tilt.GetSecondDirection();
  KORMvFrProjFrame bowl(CreateParallelToPlaneMovingFrame(u.get(), &across));
  // Height y = -1 in the circle's plane: the crossings at angles 7pi/6 and 11pi/6, t = 1/6 and 5/6.
  const KORMathPoint nearRight = KORMvFrPlace(tilt, 1.5, -1.0, 0.7);
  EXPECT_NEAR(bowl->Project(factory, nearRight, status), 5.0 / 6.0, 1e-7);
  bowl->Project(factory, nearRight, n, ccvParams);
  std::unique_ptr<KORFrFCCvParam[]> ownedParams(ccvParams);
  ASSERT_EQ(n, 2);
  EXPECT_EQ(ccvParams[0].GetCrvIndex() + ccvParams[1].GetCrvIndex(), 1);
  double* ts = nullptr;
  bowl->Project(factory, nearRight, n, ts);
  std::unique_ptr<double[]> ownedTs(ts);
  ASSERT_EQ(n, 2);
  EXPECT_NEAR(std::min(ts[0], ts[1]), 1.0 / 6.0, 1e-7);
  EXPECT_NEAR(std::max(ts[0], ts[1]), 5.0 / 6.0, 1e-7);
}

TEST(KORMvFrProjection, PseudoOrthogonalKindFindsTheRootsOfItsSectionFunction)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  auto guide = KORMvFrChain({container.Segment(KORMathPoint(0, 0, 0), KORMathPoint(10, 0, 0))});
  KORMvFrProjFrame frame(CreatePseudoOrthoMovingFrame(guide.get()));
  frame->SetViewingDirection(KORMathK);
  long n = 0;
  EXPECT_NEAR(frame->Project(factory, KORMathPoint(4, 3, 7), n), 0.4, 1e-9);
  EXPECT_EQ(n, 1);
  KORMathAxis axis;
  frame->Project(factory, KORMathPoint(4, 3, 7), axis, n);
  EXPECT_NEAR(axis.GetOrigin().DistanceTo(KORMathPoint(4, 0, 0)), 0.0, 1e-9);
  // Beyond the guide: no root, -1.
  EXPECT_EQ(frame->Project(factory, KORMathPoint(14, 3, 7), n), -1.0);
  EXPECT_EQ(n, 0);

  // A circle seen along its axis tilted away from V: every point of the circle's plane lies in two
  // section planes (a half turn apart); the nearest is returned.
  const KORMathAxis tilt = KORMvFrTilted();
  const KORMathPlane plane(tilt.GetOrigin(), tilt.GetFirstDirection(), tilt.GetSecondDirection());
  auto circle = KORMvFrChain({factory->CreateCircle(3.0, plane, 0.0, 2 * std::numbers::pi)});
  KORMvFrProjFrame round(CreatePseudoOrthoMovingFrame(circle.get()));
  round->SetViewingDirection(tilt.GetThirdDirection());
  const double angle = 1.1;
  const KORMathPoint x = KORMvFrPlace(tilt, 2.0 * std::cos(angle), 2.0 * std::sin(angle), 0.0);
  double* roots = nullptr;
  round->Project(factory, x, n, roots);
  std::unique_ptr<double[]> owned(roots);
  ASSERT_EQ(n, 2);
  EXPECT_NEAR(roots[0], angle / (2 * std::numbers::pi), 1e-9);
  EXPECT_NEAR(roots[1], (angle + std::numbers::pi) / (2 * std::numbers::pi), 1e-9);
  EXPECT_NEAR(round->Project(factory, x, n), angle / (2 * std::numbers::pi), 1e-9);
}

TEST(KORMvFrProjection, SectionFunctionDerivativesAreThoseOfItsValues)
{
  KORFrFTestContainer container;
  const KORMathAxis tilt = KORMvFrTilted();
  // A line, then a spline run backwards: on the line f' = -(C1.C1) u' and f'' = 0.
  KORCurve* spline = container.Nurbs(3, {KORMvFrPlace(tilt, 9, 4, 1), KORMvFrPlace(tilt, 7, 5, 0),
                                         KORMvFrPlace(tilt, 6.5, 2, -1), KORMvFrPlace(tilt, 4, 0, 0)});
  auto guide = KORMvFrChain({container.Segment(KORMvFrPlace(tilt, 0, 0, 0), KORMvFrPlace(tilt, 4, 0, 0)), spline});
  ASSERT_EQ(guide->GetOneCrvOrientation(1), -1);
  KORMvFrOwnedMapping mapping(CreateCompositeCurveMapping(guide.get()));
  const KORMathDirection v = tilt.GetThirdDirection();
  const KORMvFrPseudoOrthoFunctionX f(mapping.get(), KORMvFrPlace(tilt, 3, 2, 1), v);
  std::unique_ptr<KORMathFunctionX> copy(f.Duplicate());
  EXPECT_STREQ(f.IsA(), "KORMvFrPseudoOrthoFunctionX");
  EXPECT_TRUE(f.IsAKindOf("KORMathFunctionX"));
  EXPECT_FALSE(f.IsAKindOf("KORMathFunctionXY"));
  EXPECT_TRUE(f.IsOption(KORMathFunctionX::OptionFirstDeriv | KORMathFunctionX::OptionSecondDeriv));
  EXPECT_FALSE(f.IsOption(KORMathFunctionX::OptionThirdDeriv));
  const double lineEnd = mapping->InvEval(0, guide->GetOneCrvLimit(0, 1).GetParam());
  const double h = 1e-6;
  for (int k = 0; k <= 200; ++k)
  {
    const double s = 0.005 + 0.99 * k / 200.0;
    if (std::fabs(s - lineEnd) < 2 * h)
      continue;
    double value = 0, d1 = 0, d2 = 0;
    f.Eval(s, 7, &value, &d1, &d2);
    EXPECT_DOUBLE_EQ(value, copy->Eval(s));
    EXPECT_DOUBLE_EQ(d1, f.EvalFirstDeriv(s));
    EXPECT_DOUBLE_EQ(d2, f.EvalSecondDeriv(s));
    EXPECT_NEAR((f.Eval(s + h) - f.Eval(s - h)) / (2 * h), d1, 1e-6 * std::max(1.0, std::fabs(d1))) << s;
    EXPECT_NEAR((f.EvalFirstDeriv(s + h) - f.EvalFirstDeriv(s - h)) / (2 * h), d2,
                1e-5 * std::max(1.0, std::fabs(d2))) << s;
    if (s < lineEnd)
    {
      EXPECT_LT(d1, 0.0) << s;
      EXPECT_NEAR(d2, 0.0, 1e-9) << s;
    }
  }
}

TEST(KORMvFrProjection, GuideProjectionWalksEveryArcAndRemakesItsProjectorsWhenSettingsChange)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  // Two arcs of one circle: a point at the centre sees every point of both at the same distance.
  const KORMathPlane plane(KORMathPoint(1, 2, 3), KORMathVector(1, 0, 0), KORMathVector(0, 1, 0));
  auto guide = KORMvFrChain({factory->CreateCircle(2.0, plane, 0.0, 1.0), factory->CreateCircle(2.0, plane, 1.0, 2.5),
                             container.Segment(plane.EvalPoint(2 * std::cos(2.5), 2 * std::sin(2.5)),
                                               plane.EvalPoint(-4, 0))});
  KORFrFProjectionPtCcv centre(factory, guide.get(), KORMathPoint(1, 2, 3), nullptr);
  centre.Run();
  EXPECT_GE(centre.GetNumberOfCurves(), 2);
  centre.BeginningCurve();
  std::vector<long> arcs;
  while (centre.NextCurve())
  {
    long arc = -1;
    centre.GetCurveLimits(arc);
    EXPECT_EQ(arc, centre.GetCrvIndexCurve());
    arcs.push_back(arc);
  }
  ASSERT_GE(arcs.size(), 2u);
  EXPECT_EQ(arcs.front(), 0);
  EXPECT_EQ(arcs[1], 1);
  // Only the segment with a guide rank, at its foot; the largest first-solution distance.
  // Its foot on arc 1 lies at angle 2.43, its foot on the segment within it.
  const KORMathPoint above = plane.EvalPoint(-2.2, 1.9) + KORMathVector(0, 0, 1);
  KORFrFProjectionPtCcv onSegment(factory, guide.get(), above, nullptr);
  EXPECT_EQ(onSegment.GetNumberOfPoints(), 2);
  onSegment.SetGuideRank(3);
  ASSERT_EQ(onSegment.GetNumberOfPoints(), 1);
  onSegment.BeginningPoint();
  ASSERT_EQ(onSegment.NextPoint(), 1);
  long arc = -1;
  onSegment.GetParam(arc);
  EXPECT_EQ(arc, 2);
  EXPECT_EQ(onSegment.GetCrvIndexPoint(), 2);
  KORCartesianPoint* foot = onSegment.GetCartesianPoint(arc);
  ASSERT_NE(foot, nullptr);
  container.Factory()->Remove(foot, KORITOVContainer::KORRemoveObjectOnly);
  EXPECT_EQ(onSegment.NextPoint(), 0);
  EXPECT_GT(onSegment.GetDistance(), 0.9);
  // Back to every arc: the projectors are made again.
  onSegment.SetGuideRank(0);
  EXPECT_EQ(onSegment.GetNumberOfPoints(), 2);
  // Bad settings are refused and change nothing.
  EXPECT_EQ(KORRaisedId([&] { onSegment.SetGuideRank(4); }), 0x20008u);
  EXPECT_EQ(KORRaisedId([&] { onSegment.SetTolerance(std::numeric_limits<double>::quiet_NaN()); }), 0x20008u);
  EXPECT_EQ(KORRaisedId([&] { onSegment.SetTolerance(-1.0); }), 0x20008u);
  EXPECT_EQ(onSegment.GetNumberOfPoints(), 2);
  EXPECT_EQ(KORRaisedId([&] { KORFrFProjectionPtCcv bad(factory, nullptr, above, nullptr); }), 0x20003u);
  EXPECT_EQ(KORRaisedId([&] { KORFrFProjectionPtCcv bad(nullptr, guide.get(), above, nullptr); }), 0x20003u);
}
