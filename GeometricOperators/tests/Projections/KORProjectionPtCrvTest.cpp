#include "KORCartesianPoint.h"
#include "KORCircle.h"
#include "KORCreateProjection.h"
#include "KORCrvEvalCommand.h"
#include "KORCrvLimits.h"
#include "KORCurvePointAt.h"
#include "KOREllipse.h"
#include "KORLine.h"
#include "KORMathDirection.h"
#include "KORPLine.h"
#include "KORMathPlane.h"
#include "KORPointOnCurve.h"
#include "Projections/KORProjectionPtCrvMk2.h"
#include "Support/KOROperatorErrorCheck.h"
#include "Support/KOROperatorTestSupport.h"
#include "Support/KORTestCurves.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace
{
struct ProjectionPtCrvDeleter
{
  void operator()(KORProjectionPtCrv* iOperator) const { Remove(iOperator); }
};
using PtCrvProjection = std::unique_ptr<KORProjectionPtCrv, ProjectionPtCrvDeleter>;

// A foot read from the operator: its parameter, the curve point there and the distance reported.
struct ProjectedFoot
{
  KORCrvParam param;
  KORMathPoint point;
  double distance;
};

std::vector<ProjectedFoot> FeetOf(KORProjectionPtCrv& ioProjection, const KORCurve* iCurve)
{
  std::vector<ProjectedFoot> feet;
  ioProjection.BeginningPoint();
  while (ioProjection.NextPoint())
  {
    const KORCrvParam param = ioProjection.GetParam();
    feet.push_back({param, KORPointAt(iCurve, param), ioProjection.GetDistance()});
  }
  return feet;
}

PtCrvProjection ProjectOnto(KORGeoFactory* iFactory, const KORMathPoint& iPoint, KORCurve* iCurve)
{
  KORCartesianPoint* point = iFactory->CreateCartesianPoint(iPoint);
  return PtCrvProjection(CreateProjection(iFactory, point, iCurve, nullptr));
}

void ExpectFeetAt(const std::vector<ProjectedFoot>& iFeet, const KORMathPoint& iPoint,
                  const std::vector<KORMathPoint>& iExpected)
{
  ASSERT_EQ(iFeet.size(), iExpected.size());
  for (std::size_t k = 0; k < iFeet.size(); ++k)
  {
    SCOPED_TRACE(k);
    EXPECT_LT((iFeet[k].point - iExpected[k]).Norm(), 1e-9);
    EXPECT_NEAR(iFeet[k].distance, (iExpected[k] - iPoint).Norm(), 1e-9);
  }
}
} // namespace

// Lines and circles through the creation function, against their closed forms; the iteration gives
// the last stored first (on a circle the farthest point before the nearest).
TEST(KORProjectionPtCrv, LinesAndCirclesGiveTheirClosedFormFeet)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORCurve* segment = factory->CreateLine(KORMathPoint(0., 0., 0.), KORMathPoint(4., 0., 0.));
  KORCurve* circle = factory->CreateCircle(2., kKORTestPlaneXY);
  KORCurve* quarter = factory->CreateCircle(2., kKORTestPlaneXY, 0., M_PI / 2.);
  KORCurve* ellipse = factory->CreateEllipse(3., 1., kKORTestPlaneXY);
  struct FootCase
  {
    const char* name;
    KORCurve* curve;
    KORMathPoint point;
    std::vector<KORMathPoint> feet;
  };
  const FootCase cases[] = {
    {"segment", segment, {1., 2., 3.}, {{1., 0., 0.}}},
    {"segment, foot beyond its end", segment, {4.5, 1., 0.}, {}},
    {"circle", circle, {1., 0., 1.}, {{-2., 0., 0.}, {2., 0., 0.}}},
    {"circle, point off its plane", circle, {0., -0.5, -2.}, {{0., 2., 0.}, {0., -2., 0.}}},
    {"quarter of a circle: the far point is outside", quarter, {1., 0., 1.}, {{2., 0., 0.}}},
    {"quarter of a circle: both outside", quarter, {-1., 1., 0.5}, {}},
    {"ellipse, a foot at its closing point", ellipse, {2.9, 0., 0.5}, {{-3., 0., 0.}, {3., 0., 0.}}},
  };
  for (const FootCase& item : cases)
  {
    SCOPED_TRACE(item.name);
    const PtCrvProjection projection = ProjectOnto(factory, item.point, item.curve);
    EXPECT_EQ(projection->GetNumberOfCurves(), 0);
    EXPECT_EQ(projection->GetNumberOfPoints(), static_cast<long>(item.feet.size()));
    ExpectFeetAt(FeetOf(*projection, item.curve), item.point, item.feet);
  }
}

// Seen from its axis every point of a circle is a foot: one curve result over the searched arc.
TEST(KORProjectionPtCrv, CircleSeenFromItsAxisIsAnArcResult)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORCurve* circle = factory->CreateCircle(2., kKORTestPlaneXY);
  KORCurve* rational = KORTestRationalUnitCircle(factory);
  struct AxisCase
  {
    const char* name;
    KORCurve* curve;
    double low;
    double high;
  };
  const AxisCase cases[] = {
    {"circle", circle, 0., 2. * M_PI},
    {"circle within limits", circle, 1., 2.5},
    {"rational circle", rational, 0., 4.},
    {"rational circle within limits, across arcs", rational, 0.5, 2.5},
  };
  for (const AxisCase& item : cases)
  {
    SCOPED_TRACE(item.name);
    KORMathPoint onAxis(0., 0., 1.5);
    auto projection = std::make_unique<KORProjectionPtCrvMk2>(factory, onAxis, item.curve);
    projection->SetLimits(KORCrvLimits(item.low, item.high, item.curve->GetStartLimit().GetReference()));
    projection->Run();
    EXPECT_EQ(projection->GetNumberOfPoints(), 0);
    ASSERT_EQ(projection->GetNumberOfCurves(), 1);
    ASSERT_TRUE(projection->NextCurve());
    const KORCrvLimits limits = projection->GetCurveLimits();
    EXPECT_NEAR(limits.GetLowParam(), item.low, 1e-12);
    EXPECT_NEAR(limits.GetHighParam(), item.high, 1e-12);
    EXPECT_FALSE(projection->NextCurve());
  }
}

// On the rational circle the feet fall where arcs meet: each is reported once. (Its ends meet too,
// but a curve not flagged closed has two parameters there.)
TEST(KORProjectionPtCrv, FeetAtArcJunctionsAreReportedOnce)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORCurve* circle = KORTestRationalUnitCircle(factory);
  struct JunctionCase
  {
    const char* name;
    KORMathPoint point;
    std::vector<KORMathPoint> feet; // Nearest first
  };
  const JunctionCase cases[] = {
    {"two junctions", {0., 2., -1.}, {{0., 1., 0.}, {0., -1., 0.}}},
    {"inside arcs", {0.3, 0.3, 0.}, {{std::sqrt(0.5), std::sqrt(0.5), 0.}, {-std::sqrt(0.5), -std::sqrt(0.5), 0.}}},
  };
  for (const JunctionCase& item : cases)
  {
    SCOPED_TRACE(item.name);
    const PtCrvProjection projection = ProjectOnto(factory, item.point, circle);
    std::vector<ProjectedFoot> feet = FeetOf(*projection, circle);
    std::sort(feet.begin(), feet.end(), [](const auto& iA, const auto& iB) { return iA.distance < iB.distance; });
    ExpectFeetAt(feet, item.point, item.feet);
  }
}

// A winding cubic: every foot is normal to the curve, and every local extremum of the distance that a
// dense sampling sees is a foot, once.
TEST(KORProjectionPtCrv, FeetOnAFreeFormCurveAreNormalAndComplete)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORCurve* curve = KORTestWindingCurve(factory);
  const double low = curve->GetStartLimit().GetParam();
  const double high = curve->GetEndLimit().GetParam();
  const KORMathPoint points[] = {{3., 0.5, 0.2}, {6., -3., 2.}, {0., 0., 0.}, {9., 1., 0.5}, {4.5, 0., -4.}};
  for (const KORMathPoint& point : points)
  {
    SCOPED_TRACE(testing::Message() << point.GetX() << " " << point.GetY() << " " << point.GetZ());
    const PtCrvProjection projection = ProjectOnto(factory, point, curve);
    const std::vector<ProjectedFoot> feet = FeetOf(*projection, curve);
    for (const ProjectedFoot& foot : feet)
    {
      KORMathVector tangent;
      curve->Eval(foot.param, KORCrvEvalCommand::EvalFirstDerivative, nullptr, &tangent, nullptr, nullptr);
      const KORMathVector towards = point - foot.point;
      EXPECT_LT(std::fabs(towards * tangent) / tangent.Norm(), 1e-8 * (1. + towards.Norm()));
      EXPECT_NEAR(foot.distance, towards.Norm(), 1e-12);
    }
    // The interior extrema of the squared distance over a dense sampling, each matched by one foot.
    constexpr int samples = 6000;
    const double step = (high - low) / samples;
    const auto sqrDistance = [&](double iT) { return (KORPointAt(*curve, iT) - point).SquareNorm(); };
    long extrema = 0;
    for (int i = 1; i < samples; ++i)
    {
      const double t = low + i * step;
      const double before = sqrDistance(t - step);
      const double here = sqrDistance(t);
      const double after = sqrDistance(t + step);
      if ((here < before && here <= after) || (here > before && here >= after))
      {
        ++extrema;
        const bool matched = std::any_of(feet.begin(), feet.end(), [&](const ProjectedFoot& iFoot) {
          return std::fabs(iFoot.param.GetParam() - t) <= step;
        });
        EXPECT_TRUE(matched) << "no foot near " << t;
      }
    }
    EXPECT_EQ(static_cast<long>(feet.size()), extrema);
  }
}

// An end of an open curve, or of an arc of a closed one, is a foot when P - C is normal there within
// the tolerance (0.001).
TEST(KORProjectionPtCrv, OpenCurveEndIsAFootWithinTheTolerance)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  std::vector<KORMathPoint> poles;
  for (int i = 0; i < 6; ++i)
    poles.emplace_back(1.2 * i, 0., 0.);
  KORCurve* straight = KORTestNurbsThrough(factory, 3, poles);
  KORCurve* quarter = factory->CreateEllipse(3., 1., kKORTestPlaneXY, 0., M_PI / 2.);
  struct EndCase
  {
    const char* name;
    KORCurve* curve;
    KORMathPoint point;
    std::vector<KORMathPoint> feet;
  };
  const EndCase cases[] = {
    {"before the start, within the tolerance", straight, {-0.0005, 2., 0.}, {{0., 0., 0.}}},
    {"before the start, beyond it", straight, {-0.01, 2., 0.}, {}},
    {"beyond the end, within it", straight, {6.0008, 0., -1.}, {{6., 0., 0.}}},
    {"inside", straight, {2.5, 1., 1.}, {{2.5, 0., 0.}}},
    {"quarter of an ellipse, before its start", quarter, {5., -0.0005, 0.}, {{3., 0., 0.}}},
    {"quarter of an ellipse, farther before its start", quarter, {5., -0.01, 0.}, {}},
  };
  for (const EndCase& item : cases)
  {
    SCOPED_TRACE(item.name);
    const PtCrvProjection projection = ProjectOnto(factory, item.point, item.curve);
    ExpectFeetAt(FeetOf(*projection, item.curve), item.point, item.feet);
  }
}

// Along a direction the feet are the crossings of the curve with the line through the point, within the
// searched arc: on a circle, on a p-line of a plane seen from the plane, and on a spline graph whose
// zeros are known.
TEST(KORProjectionPtCrv, AlongADirectionTheFeetAreTheCrossingsOfTheLine)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORCurve* circle = factory->CreateCircle(2., kKORTestPlaneXY);
  KORMathDirection up(0., 1., 0.);
  const KORMathPoint below(1., -5., 0.);
  const PtCrvProjection projection(CreateProjection(factory, factory->CreateCartesianPoint(below), circle, &up));
  std::vector<ProjectedFoot> feet = FeetOf(*projection, circle);
  std::sort(feet.begin(), feet.end(), [](const auto& iA, const auto& iB) { return iA.distance < iB.distance; });
  ExpectFeetAt(feet, below, {{1., -std::sqrt(3.), 0.}, {1., std::sqrt(3.), 0.}});
  // Angles up to a half turn.
  projection->SetLimits(KORCrvLimits(0., 2. * M_PI, circle->GetStartLimit().GetReference()));
  projection->Run();
  ExpectFeetAt(FeetOf(*projection, circle), below, {{1., std::sqrt(3.), 0.}});

  // A p-line of a plane, seen along a direction of the plane from a point of it.
  KORPlane* plane = container.PlaneZ0();
  KORCurve* pline = factory->CreatePLine(plane->CreateParam(-1., 0.5), plane->CreateParam(1.5, 0.2), plane);
  const KORMathPoint a = KORPointAt(pline, pline->GetStartLimit());
  const KORMathPoint b = KORPointAt(pline, pline->GetEndLimit());
  const KORMathPoint middle = a + 0.5 * (b - a);
  const KORMathVector across = KORMathVector(0., 0., 1.) ^ (b - a);
  KORMathDirection towards(-1. * across);
  const KORMathPoint aside = middle + (2. / across.Norm()) * across;
  const PtCrvProjection onPLine(CreateProjection(factory, factory->CreateCartesianPoint(aside), pline, &towards));
  ExpectFeetAt(FeetOf(*onPLine, pline), aside, {middle});

  std::vector<double> zeros;
  KORCurve* graph = KORTestSplineGraph(factory, 12, 4, 1., &zeros);
  ASSERT_EQ(zeros.size(), 4u);
  KORMathDirection along(1., 0., 0.);
  const KORMathPoint before(-1., 0., 0.);
  const PtCrvProjection onGraph(CreateProjection(factory, factory->CreateCartesianPoint(before), graph, &along));
  feet = FeetOf(*onGraph, graph);
  std::sort(feet.begin(), feet.end(), [](const auto& iA, const auto& iB) { return iA.distance < iB.distance; });
  std::vector<KORMathPoint> crossings;
  for (double zero : zeros)
    crossings.emplace_back(zero, 0., 0.);
  ExpectFeetAt(feet, before, crossings);
}

// Accessors without a current result raise; a new run or a new point starts empty.
TEST(KORProjectionPtCrv, AccessorsNeedACurrentResultAndRunsStartEmpty)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORCurve* curve = KORTestWindingCurve(factory);
  KORProjectionPtCrvMk2 projection(factory, KORMathPoint(3., 0.5, 0.2), curve);
  projection.Run();
  const long count = projection.GetNumberOfPoints();
  ASSERT_GT(count, 0);
  projection.Run();
  EXPECT_EQ(projection.GetNumberOfPoints(), count);

  const auto expectNoCurrent = [&](const char* iContext) {
    SCOPED_TRACE(iContext);
    const auto input = [](const char* iFirst, const char* iAccessor) {
      return KORRaised{"KORGeoOpeInputError", 0x20005, {iFirst, iAccessor}};
    };
    EXPECT_EQ(KORRaisedBy([&] { projection.GetParam(); }), input("NextPoint", "GetParam"));
    EXPECT_EQ(KORRaisedBy([&] { projection.GetDistance(); }), input("NextPoint", "GetDistance"));
    EXPECT_EQ(KORRaisedBy([&] { projection.GetCartesianPoint(); }), input("CartesianPoint", "GetCartesianPoint"));
    EXPECT_EQ(KORRaisedBy([&] { projection.GetPointOnCurve(); }), input("PointOnCurve", "GetPointOnCurve"));
    EXPECT_EQ(KORRaisedBy([&] { projection.GetCurveLimits(); }), input("ListOfPointOnCurve", "GetCurveBoundary"));
  };
  expectNoCurrent("before the first");
  ASSERT_TRUE(projection.NextPoint());
  const KORCrvParam param = projection.GetParam();
  KORPointOnCurve* onCurve = projection.GetPointOnCurve();
  EXPECT_EQ(onCurve->GetCurve(), curve);
  EXPECT_EQ(onCurve->GetParam().GetParam(), param.GetParam());
  KORMathPoint cartesian;
  projection.GetCartesianPoint()->GetMathPoint(cartesian);
  EXPECT_LT((cartesian - KORPointAt(curve, param)).Norm(), 1e-12);
  for (long k = 1; k < count; ++k)
    ASSERT_TRUE(projection.NextPoint());
  EXPECT_FALSE(projection.NextPoint());
  expectNoCurrent("after the last");

  projection.SetPoint(KORMathPoint(0., 0., 0.));
  EXPECT_EQ(projection.GetNumberOfPoints(), 0);
  EXPECT_FALSE(projection.NextPoint());
}

// On an edge curve the feet are the edge curve's own parameters, and its points are points on it.
TEST(KORProjectionPtCrv, FeetOnAnEdgeCurveAreItsOwn)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORCurve* curve = KORTestWindingCurve(factory);
  KOREdgeCurve* edge = KORTestMergedEdgeCurve(factory, curve, KORTestReversedCopy(factory, curve));
  ASSERT_NE(edge, nullptr);
  const KORMathPoint point(3., 0.5, 0.2);
  const PtCrvProjection onCurve = ProjectOnto(factory, point, curve);
  const PtCrvProjection onEdge = ProjectOnto(factory, point, edge);
  const std::vector<ProjectedFoot> curveFeet = FeetOf(*onCurve, curve);
  const std::vector<ProjectedFoot> edgeFeet = FeetOf(*onEdge, edge);
  ASSERT_EQ(edgeFeet.size(), curveFeet.size());
  for (std::size_t k = 0; k < edgeFeet.size(); ++k)
  {
    SCOPED_TRACE(k);
    EXPECT_NEAR(edgeFeet[k].distance, curveFeet[k].distance, 1e-6);
    EXPECT_LT((edgeFeet[k].point - curveFeet[k].point).Norm(), 1e-3);
  }
  onEdge->BeginningPoint();
  ASSERT_TRUE(onEdge->NextPoint());
  KORPointOnCurve* made = onEdge->GetPointOnCurve();
  ASSERT_NE(made, nullptr);
  KORMathPoint madePoint;
  made->GetMathPoint(madePoint);
  EXPECT_LT((madePoint - edgeFeet[0].point).Norm(), 1e-9);
}
