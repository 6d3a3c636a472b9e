#include "Inclusions/KORInclusionPtCrvMk2.h"
#include "KORCartesianPoint.h"
#include "KORCircle.h"
#include "KORCreateInclusion.h"
#include "KORCrvEvalCommand.h"
#include "KORCrvLimits.h"
#include "KORCurvePointAt.h"
#include "KORLine.h"
#include "KORMathPlane.h"
#include "KORPointOnCurve.h"
#include "KORPointOnEdgeCurve.h"
#include "Support/KOROperatorErrorCheck.h"
#include "Support/KOROperatorTestSupport.h"
#include "Support/KORTestCurves.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace
{
struct InclusionPtCrvDeleter
{
  void operator()(KORInclusionPtCrv* iOperator) const { Remove(iOperator); }
};
using InclusionPtCrvOperator = std::unique_ptr<KORInclusionPtCrv, InclusionPtCrvDeleter>;

struct InclusionFound
{
  KORCrvParam param;
  double distance;
  long position;
};

// Every solution in the order NextPoint gives them.
std::vector<InclusionFound> InclusionSolutions(KORInclusionPtCrv& ioInclusion)
{
  std::vector<InclusionFound> found;
  ioInclusion.BeginningPoint();
  while (ioInclusion.NextPoint())
  {
    InclusionFound solution{};
    ioInclusion.GetCrvParam(solution.param);
    solution.distance = ioInclusion.GetDistance();
    solution.position = ioInclusion.GetPointPositionOnCurve();
    found.push_back(solution);
  }
  return found;
}

// A unit direction across the curve at t: the binormal, or any normal where the curve is straight.
KORMathVector InclusionAcross(const KORCurve* iCurve, const KORCrvParam& iParam)
{
  KORMathPoint point;
  KORMathVector first;
  KORMathVector second;
  iCurve->Eval(iParam, KORCrvEvalCommand::EvalUpToSecondDerivative, &point, &first, &second, nullptr);
  KORMathVector across = first ^ second;
  if (across.Norm() < 1e-9 * first.SquareNorm())
    across = first ^ (std::fabs(first.GetZ()) < 0.9 * first.Norm() ? KORMathVector(0., 0., 1.)
                                                                     : KORMathVector(1., 0., 0.));
  return across / across.Norm();
}

// A closed cubic loop in space over [0, 5]: first pole = last pole, tangent at the seam.
KORCurve* InclusionLoop(KORGeoFactory* iFactory)
{
  return KORTestNurbsThrough(iFactory, 3,
                             {KORMathPoint(3., 0., 0.), KORMathPoint(3., 1.5, 0.4), KORMathPoint(0.5, 2.5, 0.5),
                              KORMathPoint(-2.5, 1.5, -0.2), KORMathPoint(-2., -2., 0.3), KORMathPoint(1., -2.5, 0.),
                              KORMathPoint(3., -1., -0.4 / 1.5), KORMathPoint(3., 0., 0.)});
}
} // namespace

// On lines, circles and NURBS curves, at interior points, ends, arc junctions and seams: a point on the
// curve is found at its parameter with distance 0; moved across by 0.5 tolerance it stays in, by 2 it
// is out; every reported parameter evaluates within the tolerance of the point.
TEST(KORInclusionPtCrv, PointsOnAndOffCurves)
{
  const KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const double tolerance = 1e-3;
  const KORMathPlane tilted(KORMathPoint(1., -1., 2.), KORMathVector(0.6, 0.8, 0.), KORMathVector(0., 0., 1.));
  struct Case
  {
    std::string what;
    KORCurve* curve;
    std::vector<double> ratios; // positions in the curve's limits
    bool closed;
  };
  const Case cases[] = {
    {"segment", factory->CreateLine(KORMathPoint(0., 0., 0.), KORMathPoint(3., 4., 12.)), {0., 0.37, 1.}, false},
    {"arc", factory->CreateCircle(2.5, tilted, 0.3, 2.0), {0., 0.5, 1.}, false},
    {"full circle", factory->CreateCircle(1.5, tilted), {0., 0.21, 0.8, 1.}, true},
    {"winding cubic", KORTestWindingCurve(factory), {0., 0.1, 1. / 6., 0.5, 0.77, 1.}, false},
    {"closed cubic", InclusionLoop(factory), {0., 0.2, 0.4, 0.93, 1.}, true}};
  for (const Case& c : cases)
  {
    KORCrvLimits limits;
    c.curve->GetLimits(limits);
    for (const double ratio : c.ratios)
    {
      const KORCrvParam t(ratio, limits);
      const KORMathPoint onCurve = KORPointAt(c.curve, t);
      const KORMathVector across = InclusionAcross(c.curve, t);
      const bool atSeam = c.closed && (ratio == 0. || ratio == 1.);
      const std::string where = c.what + " at " + std::to_string(ratio);
      for (const double offset : {0., 0.5, 2.})
      {
        const KORMathPoint point = onCurve + offset * tolerance * across;
        const KORCartesianPoint* vertex = factory->CreateCartesianPoint(point);
        const InclusionPtCrvOperator inclusion(
          CreateInclusion(factory, const_cast<KORCartesianPoint*>(vertex), c.curve, tolerance));
        const std::vector<InclusionFound> found = InclusionSolutions(*inclusion);
        if (offset > 1.)
        {
          EXPECT_TRUE(found.empty()) << where;
          continue;
        }
        ASSERT_EQ(found.size(), atSeam ? 2U : 1U) << where << " offset " << offset;
        for (const InclusionFound& solution : found)
        {
          const double gap = KORPointAt(c.curve, solution.param).DistanceTo(point);
          EXPECT_LE(gap, tolerance) << where;
          EXPECT_NEAR(solution.distance, gap, 1e-12) << where;
          EXPECT_NEAR(solution.distance, offset * tolerance, 1e-7) << where;
        }
        if (atSeam)
        {
          // Both ends of the seam, the end first.
          EXPECT_EQ(found[0].position, 2) << where;
          EXPECT_EQ(found[1].position, 1) << where;
          continue;
        }
        const double speed = c.curve->EvalFirstDeriv(t).Norm();
        EXPECT_LT(std::fabs(found[0].param - t) * speed, offset == 0. ? 1e-7 : tolerance) << where;
        if (offset == 0.)
        {
          EXPECT_EQ(found[0].position, ratio == 0. ? 1 : ratio == 1. ? 2 : 3) << where;
        }
      }
    }
  }
}

// The curve passes the point twice: both are kept, from the last to the first; a second Run starts
// empty; limits choose among them and may reach beyond the curve.
TEST(KORInclusionPtCrv, SeveralSolutionsAndLimits)
{
  const KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  // A U whose branches pass 0.2 on either side of the point.
  KORCurve* u = KORTestNurbsThrough(factory, 3,
                                    {KORMathPoint(-0.2, 2., 0.), KORMathPoint(-0.2, -1., 0.), KORMathPoint(0.2, -1., 0.),
                                     KORMathPoint(0.2, 2., 0.)});
  const KORMathPoint point(0., 0.5, 0.);
  KORInclusionPtCrvMk2 inclusion(factory, point, u, 0.25);
  for (int run = 0; run < 2; ++run)
  {
    inclusion.Run();
    const std::vector<InclusionFound> found = InclusionSolutions(inclusion);
    ASSERT_EQ(found.size(), 2U) << run;
    EXPECT_GT(found[0].param.GetParam(), found[1].param.GetParam());
    for (const InclusionFound& solution : found)
    {
      const KORMathPoint foot = KORPointAt(u, solution.param);
      EXPECT_NEAR(foot.DistanceTo(point), solution.distance, 1e-12);
      EXPECT_LT(solution.distance, 0.25);
      // A minimum of the distance: P - C is normal to the curve.
      EXPECT_NEAR((point - foot) * u->EvalFirstDeriv(solution.param), 0., 1e-9);
    }
  }
  KORCrvLimits limits;
  u->GetLimits(limits);
  KORCrvParam low;
  KORCrvParam high;
  limits.GetExtremities(low, high);
  const KORCrvParam middle(0.5, limits);
  KORInclusionPtCrvMk2 firstHalf(factory, point, u, 0.25, KORCrvLimits(low, middle, KORVerifyOrder));
  firstHalf.Run();
  EXPECT_EQ(firstHalf.GetNumberOfPoints(), 1);

  // A segment searched beyond its end finds the point on its extension.
  KORCurve* segment = factory->CreateLine(KORMathPoint(0., 0., 0.), KORMathPoint(1., 0., 0.));
  KORCrvLimits segmentLimits;
  segment->GetLimits(segmentLimits);
  const KORCrvParam beyond(3.0, segmentLimits);
  KORCrvParam start;
  segmentLimits.GetLow(start);
  const KORMathPoint outside = KORPointAt(segment, beyond);
  KORInclusionPtCrvMk2 plain(factory, outside, segment, 1e-3);
  plain.Run();
  EXPECT_EQ(plain.GetNumberOfPoints(), 0);
  plain.SetLimits(KORCrvLimits(start, beyond, KORVerifyOrder));
  plain.Run();
  ASSERT_TRUE(plain.NextPoint());
  EXPECT_EQ(plain.GetPointPositionOnCurve(), 2);
  EXPECT_NEAR(plain.GetDistance(), 0., 1e-12);
}

// Results need a current solution; points are made on the curve and on the edge curve; null inputs
// are refused.
TEST(KORInclusionPtCrv, AccessorsAndErrors)
{
  const KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORCurve* curve = KORTestWindingCurve(factory);
  KORCurve* reversed = KORTestReversedCopy(factory, curve);
  KOREdgeCurve* edge = KORTestMergedEdgeCurve(factory, curve, reversed);
  ASSERT_NE(edge, nullptr);
  KORCrvLimits limits;
  curve->GetLimits(limits);
  const KORCrvParam t(0.42, limits);
  const KORMathPoint point = KORPointAt(curve, t);

  const InclusionPtCrvOperator inclusion(CreateInclusion(factory, point, edge, curve, 1e-3));
  EXPECT_EQ(inclusion->GetTolerance(), 1e-3);
  EXPECT_EQ(inclusion->GetPointPositionOnCurve(), 5);
  KORCrvParam unread;
  const KORRaised noCurrent{"KORGeoOpeInputError", 0x20005, {"NextPoint", "GetCrvParam"}};
  EXPECT_EQ(KORRaisedBy([&] { inclusion->GetCrvParam(unread); }), noCurrent);
  ASSERT_TRUE(inclusion->NextPoint());
  KORPointOnCurve* onCurve = inclusion->GetPointOnCurve();
  KORMathPoint made;
  onCurve->GetMathPoint(made);
  EXPECT_LT(made.DistanceTo(point), 1e-9);
  KORPointOnEdgeCurve* onEdge = inclusion->GetPointOnEdgeCurve();
  ASSERT_NE(onEdge, nullptr);
  onEdge->GetMathPoint(made);
  EXPECT_LT(made.DistanceTo(point), 1e-3);
  EXPECT_FALSE(inclusion->NextPoint());
  EXPECT_EQ(inclusion->GetPointPositionOnCurve(), 5);
  EXPECT_EQ(KORRaisedBy([&] { inclusion->GetDistance(); }).id, 0x20005U);

  KORInclusionPtCrvMk2 noEdge(factory, point, curve, 1e-3);
  noEdge.Run();
  ASSERT_TRUE(noEdge.NextPoint());
  const KORRaised needsEdge{"KORGeoOpeInputError", 0x2000b, {"KORInclusionPtCrv", "KOREdgeCurve"}};
  EXPECT_EQ(KORRaisedBy([&] { noEdge.GetPointOnEdgeCurve(); }), needsEdge);

  const KORRaised noCurve{"KORGeoOpeInputError", 0x2000b, {"KORInclusionPtCrv", "KORCurve"}};
  EXPECT_EQ(KORRaisedBy([&] { CreateInclusion(factory, point, edge, nullptr, 1e-3); }), noCurve);
  const KORRaised noPoint{"KORGeoOpeInputError", 0x2000b, {"KORInclusionPtCrv", "KORPoint"}};
  EXPECT_EQ(KORRaisedBy([&] { CreateInclusion(factory, static_cast<KORPoint*>(nullptr), curve, 1e-3); }), noPoint);
}
