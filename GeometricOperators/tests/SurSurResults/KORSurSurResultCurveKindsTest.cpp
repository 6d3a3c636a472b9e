#include "KORSurSurResultCurveOnBorder.h"
#include "KORSurSurResultCurveWithInits.h"
#include "KORSurSurResultCurveWithInitsOnBorder.h"
#include "KORSurSurResultPoint.h"
#include "SurSurResults/KORSurSurTestCylinders.h"

#include "KORCrvEvalCommand.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KOREdgeCurve.h"
#include "KORGeoFactory.h"
#include "KORMathSetOfLongs.h"
#include "KORMathSetOfPointsNDTwoTangents.h"
#include "KORMathSetOfPointsNDWithVectors.h"
#include "KORPCurve.h"
#include "KORSetOfCrvParams.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace
{
// The plane z = 0 twice, the second turned a quarter about z: one segment of it has parameters on both.
struct TwoFramesOfOnePlane
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORSurface* plane = container.PlaneZ0();
  KORSurface* turned = factory->CreatePlane(KORMathPlane(KORMathPoint(0., 0., 0.), KORMathVector(0., 1., 0.),
                                                         KORMathVector(-1., 0., 0.)));
  KORSurface* lifted = container.Plane(KORMathPoint(0., 0., 1.), KORMathVector(0., 0., 1.));

  // The 4-dimensional points of 3D points: (u, v) on the plane, then on iSecond.
  KORMathSetOfPointsNDWithVectors* Points(std::initializer_list<KORMathPoint> iPoints, KORSurface* iSecond) const
  {
    auto* points = new KORMathSetOfPointsNDWithVectors(4);
    for (const KORMathPoint& p : iPoints)
    {
      KORSurParam onFirst;
      KORSurParam onSecond;
      plane->GetParam(p, onFirst);
      iSecond->GetParam(KORMathPoint(p.GetX(), p.GetY(), iSecond == lifted ? 1. : 0.), onSecond);
      const double x[4] = {onFirst.GetParamU(), onFirst.GetParamV(), onSecond.GetParamU(), onSecond.GetParamV()};
      points->AddPoint(x);
    }
    return points;
  }
};

KORMathSetOfLongs* Longs(std::initializer_list<long> iValues)
{
  auto* set = new KORMathSetOfLongs;
  for (long value : iValues)
    set->AddLong(value);
  return set;
}

double EdgeGapTo(const KOREdgeCurve* iEdge, const KORMathPoint& iStart, const KORMathPoint& iEnd)
{
  KORCrvLimits limits;
  iEdge->GetLimits(limits);
  double largest = 0.;
  for (int k = 0; k <= 10; ++k)
  {
    KORCrvParam param;
    iEdge->CreateParam(limits.GetLowParam() + 0.1 * k * (limits.GetHighParam() - limits.GetLowParam()), param);
    const KORMathPoint p = iEdge->EvalPoint(param);
    const KORMathVector along = iEnd - iStart;
    const double t = ((p - iStart) * along) / along.SquareNorm();
    largest = std::max(largest, p.DistanceTo(iStart + t * along));
  }
  return largest;
}
} // namespace

TEST(KORSurSurResultCurveOnBorder, SegmentsOnBothSurfacesMergeIntoOneEdgeCurveWhenTheyCoincide)
{
  TwoFramesOfOnePlane planes;
  const KORMathPoint a(1., 2., 0.);
  const KORMathPoint b(4., -1., 0.);
  const double resolution = planes.factory->GetResolution();
  struct Case
  {
    const char* name;
    KORMathSetOfPointsNDWithVectors* points;
    bool merged;
  };
  // Same 3D ends in the same order; the second run backwards; the second a plane away.
  auto* backwards = planes.Points({a, b}, planes.turned);
  auto* reversedSecond = planes.Points({b, a}, planes.turned);
  const double swapped[2][4] = {{backwards->GetPoint(0)[0], backwards->GetPoint(0)[1], reversedSecond->GetPoint(0)[2],
                                 reversedSecond->GetPoint(0)[3]},
                                {backwards->GetPoint(1)[0], backwards->GetPoint(1)[1], reversedSecond->GetPoint(1)[2],
                                 reversedSecond->GetPoint(1)[3]}};
  backwards->SetPoint(0, swapped[0]);
  backwards->SetPoint(1, swapped[1]);
  delete reversedSecond;
  const Case cases[] = {
    {"same direction", planes.Points({a, b}, planes.turned), true},
    {"opposite directions", backwards, true},
    {"apart", planes.Points({a, b}, planes.lifted), false},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    KORSurface* second = c.merged ? planes.turned : planes.lifted;
    KORSurSurResultCurveOnBorder curve(planes.factory, planes.plane, second, c.points);
    curve.SetIsALine();
    EXPECT_EQ(curve.GetCurveType(), 0);
    KOREdgeCurve* edge = curve.GetEdgeCurve(1);
    EXPECT_EQ(edge != nullptr, c.merged) << c.name;
    if (edge)
    {
      EXPECT_LT(EdgeGapTo(edge, a, b), resolution) << c.name;
    }
  }
}

TEST(KORSurSurResultCurveOnBorder, SegmentContainmentCountsTheEndsAndRejectsOppositeEnds)
{
  TwoFramesOfOnePlane planes;
  const KORMathPoint a(0., 0., 0.);
  const KORMathPoint b(2., 0., 0.);
  KORSurSurResultCurveOnBorder curve(planes.factory, planes.plane, planes.turned,
                                     planes.Points({a, b}, planes.turned));
  curve.SetIsALine();
  const std::unique_ptr<KORMathSetOfPointsNDWithVectors> probes(
    planes.Points({KORMathPoint(1., 0., 0.), a, KORMathPoint(1., 0.5, 0.)}, planes.turned));
  EXPECT_EQ(curve.IsContaining(probes->GetPoint(0)), 2);
  EXPECT_EQ(curve.IsContaining(probes->GetPoint(1)), 1);
  EXPECT_EQ(curve.IsContaining(probes->GetPoint(2)), 0) << "0.25 away in the parameter plane";
  // The start on the first surface with the end on the second: no point of the curve.
  const double opposite[4] = {probes->GetPoint(1)[0], probes->GetPoint(1)[1], curve.GetDefinitionPoints()->GetPoint(1)[2],
                              curve.GetDefinitionPoints()->GetPoint(1)[3]};
  EXPECT_EQ(curve.IsContaining(opposite), 0);
}

TEST(KORSurSurResultCurveWithInits, SelfIntersectionGivesTheFirstPairOnceThenTheSecond)
{
  TwoFramesOfOnePlane planes;
  auto* points = new KORMathSetOfPointsNDWithVectors(4);
  const double first[4] = {0., 0., 5., 5.};
  const double second[4] = {1., 0., 5., 6.};
  points->AddPoint(first);
  points->AddPoint(second);
  KORSurSurResultCurveWithInitsOnBorder curve(planes.factory, planes.plane, planes.plane, points, nullptr, nullptr,
                                              nullptr);
  curve.SetIsALine();
  for (const double* expected : {first + 0, first + 2, first + 2})
  {
    KORPCurve* pcurve = curve.GetPCurve(planes.plane, 1);
    KORCrvLimits limits;
    pcurve->GetLimits(limits);
    const KORSurParam start = pcurve->EvalPointUV(limits.GetStartParam());
    EXPECT_NEAR(start.GetParamU(), expected[0], 1e-12);
    EXPECT_NEAR(start.GetParamV(), expected[1], 1e-12);
  }
}

TEST(KORSurSurResultCurveWithInits, TwoExitsNumberedFromOneAreHandedOverEndFirstAndOnce)
{
  TwoFramesOfOnePlane planes;
  KORSurSurResultCurveWithInits curve(planes.factory, planes.plane, planes.turned,
                                      planes.Points({KORMathPoint(0., 0., 0.), KORMathPoint(3., 0., 0.)}, planes.turned),
                                      1, nullptr, nullptr, nullptr, Longs({1, 0}), Longs({0, 1}), 0, 2);
  curve.SetIsALine();
  long firstExit = -1;
  long lastExit = -1;
  curve.GetExitIndexes(firstExit, lastExit);
  EXPECT_EQ(firstExit, 1);
  EXPECT_EQ(lastExit, 0);
  KOREdgeCurve* edge = curve.GetEdgeCurve(1);
  ASSERT_NE(edge, nullptr);
  KORSetOfCrvParams* exits = nullptr;
  curve.TakeExitPoints(exits);
  ASSERT_NE(exits, nullptr);
  ASSERT_EQ(exits->GetNumberOfPoints(), 2);
  KORPCurve* pcurve = curve.GetPCurve(planes.plane, 1);
  KORCrvLimits limits;
  pcurve->GetLimits(limits);
  EXPECT_DOUBLE_EQ(exits->GetPoint(0), limits.GetEndParam().GetParam());
  EXPECT_DOUBLE_EQ(exits->GetPoint(1), limits.GetStartParam().GetParam());
  KORSetOfCrvParams* again = exits;
  curve.TakeExitPoints(again);
  EXPECT_EQ(again, exits) << "handed over once";
  delete exits;
  KORSetOfCrvParams* singulars = nullptr;
  curve.TakeSingularPoints(singulars);
  EXPECT_EQ(singulars, nullptr);
}

TEST(KORSurSurResultCurveWithInits, ExitsAndSingularPointsStayNodesAndExitsFollowTheirNumbers)
{
  KORSurSurTestCylinders cylinders;
  KORGeoFactory* factory = cylinders.container.Factory();
  KORMathSetOfPointsNDWithVectors* points = cylinders.March();
  const long last = points->GetNumberOfPoints() - 1;
  const long singular = last / 3;
  const std::unique_ptr<KORMathSetOfPointsND> original(new KORMathSetOfPointsND(*points));
  struct Case
  {
    const char* name;
    std::initializer_list<long> numbers;
    long initialCount;
    // Which of the two exits (0: the one at the end, 1: the one at the start) come out, in order.
    long order[2];
  };
  // Exits given at the last point then the first. Numbers of 100 and more never order them: the index
  // found before is taken again.
  const Case cases[] = {
    {"numbers in order", {0, 1}, 2, {0, 1}},
    {"numbers reversed", {1, 0}, 2, {1, 0}},
    {"a number not of an initial point", {0, 5}, 2, {0, 1}},
    {"a number of 100 or more", {150, 0}, 200, {1, 1}},
  };
  for (const Case& c : cases)
  {
    KORSurSurResultCurveWithInits curve(factory, cylinders.big, cylinders.small,
                                        new KORMathSetOfPointsNDWithVectors(*points), 1, cylinders.system.get(),
                                        cylinders.domain.get(), Longs({singular}), Longs(c.numbers),
                                        Longs({last, 0}), 0, c.initialCount);
    curve.GetPCurve(cylinders.big, 1);
    ASSERT_TRUE(curve.HasConstructionData());
    const KORMathSetOfPointsND& nodes = *curve.GetConstructionData(1);
    const long exitPlaces[2] = {last, 0};
    const KORMathSetOfLongs& exits = *curve.GetExitPositions();
    ASSERT_EQ(exits.GetNumberOfLongs(), 2) << c.name;
    for (int k = 0; k < 2; ++k)
    {
      const double* node = nodes.GetPoint(exits.GetLong(k));
      const double* expected = original->GetPoint(exitPlaces[c.order[k]]);
      for (int d = 0; d < 4; ++d)
        EXPECT_EQ(node[d], expected[d]) << c.name << " exit " << k;
    }
    const double* singularNode = nodes.GetPoint(curve.GetSingularPositions()->GetLong(0));
    for (int d = 0; d < 4; ++d)
      EXPECT_EQ(singularNode[d], original->GetPoint(singular)[d]) << c.name;
  }
  delete points;
}

TEST(KORSurSurResultCurveWithInits, AnEndMatchedAgainstItsTangentIsKeptAndLosesItsInitialType)
{
  KORSurSurTestCylinders cylinders;
  KORGeoFactory* factory = cylinders.container.Factory();
  KORSurSurResultCurveWithInits curve(factory, cylinders.big, cylinders.small, cylinders.March(), 1,
                                      cylinders.system.get(), cylinders.domain.get(), nullptr, Longs({0, 1}),
                                      Longs({0, 1}), 0, 2);
  const auto& points = static_cast<const KORMathSetOfPointsNDWithVectors&>(*curve.GetDefinitionPoints());
  double backwards[4];
  for (int c = 0; c < 4; ++c)
    backwards[c] = -points.GetVector(0)[c];
  KORSurSurResultPoint point(factory, cylinders.big, cylinders.small, points.GetPoint(0), 3);
  point.SetTangent(backwards);
  EXPECT_EQ(curve.EliminateInit(&point, 1e-3, 0), 0);
  EXPECT_EQ(point.GetPointType(), 1);
  EXPECT_EQ(point.GetTreatedType(), 0);
  point.SetTangent(points.GetVector(0));
  EXPECT_EQ(curve.EliminateInit(&point, 1e-3, 0), 1) << "the tangent is asked whatever the argument";
  EXPECT_EQ(point.GetTreatedType(), 1);
}

TEST(KORSurSurResultCurveOnBorder, AKeptMergedCurveKeepsThePCurvesItIsMadeOf)
{
  TwoFramesOfOnePlane planes;
  KOREdgeCurve* edge = nullptr;
  unsigned long pcurveTag = 0;
  {
    KORSurSurResultCurveOnBorder curve(planes.factory, planes.plane, planes.turned,
                                       planes.Points({KORMathPoint(1., 2., 0.), KORMathPoint(4., -1., 0.)}, planes.turned));
    curve.SetIsALine();
    // First made for internal use, then kept.
    curve.GetEdgeCurve(0);
    edge = curve.GetEdgeCurve(1);
    pcurveTag = curve.GetPCurve(planes.turned, 0)->GetPersistentTag();
  }
  ASSERT_NE(edge, nullptr);
  EXPECT_NE(planes.factory->FindObjectFromTag(pcurveTag), nullptr);
  EXPECT_LT(EdgeGapTo(edge, KORMathPoint(1., 2., 0.), KORMathPoint(4., -1., 0.)), planes.factory->GetResolution());
}

TEST(KORSurSurResultCurveWithInits, ABranchHoldingTheDeformationPointEndsThere)
{
  KORSurSurTestCylinders cylinders;
  KORGeoFactory* factory = cylinders.container.Factory();
  KORMathSetOfPointsNDWithVectors* points = cylinders.March();
  double deformation[4];
  points->GetPoint(points->GetNumberOfPoints() / 2, deformation);
  KORSurSurResultCurveWithInits curve(factory, cylinders.big, cylinders.small, points, 1, cylinders.system.get(),
                                      cylinders.domain.get(), nullptr, Longs({0}), Longs({0}), 1, 1);
  curve.SetDeformPoint(deformation);
  for (int s = 0; s < 2; ++s)
  {
    KORPCurve* pcurve = curve.GetPCurve(s == 0 ? static_cast<KORSurface*>(cylinders.big) : cylinders.small, 1);
    KORCrvLimits limits;
    pcurve->GetLimits(limits);
    KORSurParam end;
    pcurve->EvalUV(limits.GetEndParam(), KORCrvEvalCommand::EvalPoint, &end, nullptr, nullptr, nullptr);
    EXPECT_NEAR(end.GetParamU(), deformation[2 * s], 1e-9) << "surface " << s;
    EXPECT_NEAR(end.GetParamV(), deformation[2 * s + 1], 1e-9) << "surface " << s;
  }
}

TEST(KORSurSurResultCurveWithInits, OneTangentEndStillCrossesWhereTheBaseCurveGivesNoSign)
{
  KORSurSurTestCylinders cylinders;
  KORGeoFactory* factory = cylinders.container.Factory();
  const std::unique_ptr<KORMathSetOfPointsNDWithVectors> track(cylinders.March());
  // The last end's tangent null: no local signature there, and no middle point to ask instead.
  const auto endsOnly = [&] {
    auto* points = new KORMathSetOfPointsNDTwoTangents(*track);
    const double none[4] = {0., 0., 0., 0.};
    points->SetFirstTangent(track->GetVector(0));
    points->SetLastTangent(none);
    return points;
  };
  KORSurSurResultCurve base(factory, cylinders.big, cylinders.small, endsOnly(), 1, cylinders.system.get(),
                            cylinders.domain.get());
  KORSurSurResultCurveWithInits branch(factory, cylinders.big, cylinders.small, endsOnly(), 1,
                                       cylinders.system.get(), cylinders.domain.get(), nullptr, nullptr, nullptr, 0, 0);
  EXPECT_EQ(base.GetSignatureOn(cylinders.big), 5);
  KORSurSurResultCurve full(factory, cylinders.big, cylinders.small, new KORMathSetOfPointsNDWithVectors(*track), 1,
                            cylinders.system.get(), cylinders.domain.get());
  const long crossing = full.GetSignatureOn(cylinders.big);
  ASSERT_TRUE(crossing == 1 || crossing == -1);
  EXPECT_EQ(branch.GetSignatureOn(cylinders.big), crossing);
  EXPECT_EQ(branch.GetSignatureOn(cylinders.small), -crossing);
}
