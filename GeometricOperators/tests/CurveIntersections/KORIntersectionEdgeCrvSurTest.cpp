#include "KORIntersectionEdgeCrvSur.h"

#include "Support/KOROperatorErrorCheck.h"
#include "Support/KOROperatorTestSupport.h"
#include "Support/KORTestCurves.h"

#include "KORCrvParam.h"
#include "KORCurvePointAt.h"
#include "KOREdgeCurve.h"
#include "KORMathNurbsMultiForm.h"
#include "KORPlane.h"
#include "KORPointOnEdgeCurve.h"
#include "KORSurParam.h"

#include <gtest/gtest.h>

namespace
{
// A space cubic rising through z = 0 once and its copy with knots inserted,
// merged into an edge curve.
struct EdgeCurveThroughAPlane
{
  EdgeCurveThroughAPlane()
    : curve(KORTestNurbsThrough(container.Factory(), 3,
                                {{0., 0., -1.}, {1., 1., -0.6}, {2., -0.5, 0.4}, {3., 0.8, 0.9}, {4., 0.2, 1.2}})),
      copy(KORTestCopyOf(container.Factory(), curve,
                         [](KORMathNurbsMultiForm& f) { f.KnotInsertion(0.7, 1), f.KnotInsertion(1.3, 2); })),
      edge(KORTestMergedEdgeCurve(container.Factory(), curve, copy))
  {
  }
  KORPointOnEdgeCurve* PointAt(double iT) const
  {
    KORCrvParam param;
    curve->CreateParam(iT, param);
    return container.Factory()->CreatePointOnEdgeCurve(curve, param, edge);
  }

  KOROperatorTestContainer container;
  KORCurve* curve;
  KORCurve* copy;
  KOREdgeCurve* edge;
};

struct FoundPoint
{
  KORMathPoint onCurve1;
  KORMathPoint onCurve2;
  KORMathPoint onSurface1;
  KORMathPoint onSurface2;
  double t1 = 0.0;
  double t2 = 0.0;
  KORIntersectionSign sign = 0;
};

std::vector<FoundPoint> PointsOf(KORIntersectionEdgeCrvSur& ioIntersection, const KORCurve* iCurve1,
                                 const KORCurve* iCurve2, const KORSurface* iSurface)
{
  std::vector<FoundPoint> found;
  ioIntersection.BeginningPoint();
  while (ioIntersection.NextPoint())
  {
    FoundPoint point;
    KORPointOnEdgeCurve* onEdge = ioIntersection.GetPointOnEdgeCurve();
    KORCrvParam param;
    onEdge->GetParamOn(iCurve1, param);
    point.t1 = param.GetParam();
    point.onCurve1 = KORPointAt(*iCurve1, point.t1);
    onEdge->GetParamOn(iCurve2, param);
    point.t2 = param.GetParam();
    point.onCurve2 = KORPointAt(*iCurve2, point.t2);
    KORSurParam surParam;
    ioIntersection.GetSurfaceParam(iCurve1, surParam);
    iSurface->EvalPoint(surParam, point.onSurface1);
    ioIntersection.GetSurfaceParam(iCurve2, surParam);
    iSurface->EvalPoint(surParam, point.onSurface2);
    point.sign = ioIntersection.GetSignature();
    found.push_back(point);
  }
  return found;
}
} // namespace

// With one working curve or both, the edge curve crosses the plane at one
// point, on both curves and on the plane, running along the plane's normal.
TEST(KORIntersectionEdgeCrvSur, CrossingOfAPlaneIsOnePointOnBothInputs)
{
  EdgeCurveThroughAPlane g;
  ASSERT_NE(g.edge, nullptr);
  KORPlane* plane = g.container.PlaneZ0();
  for (const long count : {1L, 2L})
  {
    const KORCurve* curves[2] = {g.curve, g.copy};
    KORIntersectionEdgeCrvSur* intersection = CreateIntersection(g.container.Factory(), g.edge, curves, count, plane);
    EXPECT_EQ(intersection->GetNumberOfCurves(), 0);
    const std::vector<FoundPoint> found = PointsOf(*intersection, g.curve, g.copy, plane);
    ASSERT_EQ(found.size(), 1u) << count;
    const FoundPoint& point = found[0];
    EXPECT_NEAR(point.onCurve1.GetZ(), 0.0, 1e-9) << count;
    EXPECT_LT(point.onCurve1.DistanceTo(point.onCurve2), 1e-9) << count;
    EXPECT_LT(point.onCurve1.DistanceTo(point.onSurface1), 1e-9) << count;
    EXPECT_LT(point.onCurve2.DistanceTo(point.onSurface2), 1e-9) << count;
    // The copy keeps the parameterisation, so the two parameters agree.
    EXPECT_NEAR(point.t1, point.t2, 1e-9) << count;
    EXPECT_EQ(point.sign, g.edge->GetRelativeOrientation(g.curve)) << count;
    EXPECT_EQ(intersection->GetSignature(), 0) << "past the last point";
    Remove(intersection);
  }
}

// A known point of the edge curve on the plane stands for the solution found at
// it; an edge curve away from the plane gives nothing, its additional points
// included; without a search, only those points are followed.
TEST(KORIntersectionEdgeCrvSur, AdditionalInitialPoints)
{
  EdgeCurveThroughAPlane g;
  ASSERT_NE(g.edge, nullptr);
  KORGeoFactory* factory = g.container.Factory();
  const KORCurve* curves[1] = {g.curve};
  KORPlane* plane = g.container.PlaneZ0();
  KORIntersectionEdgeCrvSur* first = CreateIntersection(factory, g.edge, curves, 1, plane);
  ASSERT_EQ(first->GetNumberOfPoints(), 1);
  first->NextPoint();
  KORSurParam crossing;
  first->GetSurfaceParam(g.curve, crossing);
  KORCrvParam param;
  first->GetPointOnEdgeCurve()->GetParamOn(g.curve, param);
  Remove(first);

  KORPointOnEdgeCurve* known = g.PointAt(param.GetParam());
  for (const bool dontSearch : {false, true})
  {
    KORIntersectionEdgeCrvSur* intersection = CreateIntersection(factory, g.edge, curves, 1, plane, ADVANCED);
    intersection->SetAdditionnalInit(known, crossing, g.curve);
    if (dontSearch)
      intersection->SetDontFindOtherInit();
    intersection->Run();
    ASSERT_EQ(intersection->GetNumberOfPoints(), 1) << dontSearch;
    intersection->NextPoint();
    EXPECT_EQ(intersection->GetRelatedInit(), known) << dontSearch;
    EXPECT_EQ(intersection->GetPointOnEdgeCurve(), known) << dontSearch;
    Remove(intersection);
  }

  KORPlane* away = g.container.Plane(KORMathPoint(0., 0., 5.), KORMathVector(0., 0., 1.));
  KORIntersectionEdgeCrvSur* missing = CreateIntersection(factory, g.edge, curves, 1, away, ADVANCED);
  missing->SetAdditionnalInit(known, crossing, g.curve);
  missing->Run();
  EXPECT_EQ(missing->GetNumberOfPoints(), 0);
  Remove(missing);

  KORIntersectionEdgeCrvSur* none = CreateIntersection(factory, g.edge, curves, 1, plane, ADVANCED);
  none->SetDontFindOtherInit();
  none->Run();
  EXPECT_EQ(none->GetNumberOfPoints(), 0);
  Remove(none);
}

TEST(KORIntersectionEdgeCrvSur, CreationRefusesNullInputs)
{
  EdgeCurveThroughAPlane g;
  KORGeoFactory* factory = g.container.Factory();
  KORPlane* plane = g.container.PlaneZ0();
  const KORPointOnEdgeCurve* start = g.PointAt(0.2);
  const KORPointOnEdgeCurve* end = g.PointAt(1.8);
  const KORCurve* curves[2] = {g.curve, nullptr};
  const KORCurve* noCurve[1] = {nullptr};
  const auto raised = [](auto&& iCall) { return KORRaisedBy(iCall).id; };
  EXPECT_EQ(raised([&] { CreateIntersection(nullptr, g.edge, curves, 1, plane); }), 0x2000bu);
  EXPECT_EQ(raised([&] { CreateIntersection(factory, nullptr, curves, 1, plane); }), 0x2000bu);
  EXPECT_EQ(raised([&] { CreateIntersection(factory, g.edge, curves, 1, nullptr); }), 0x2000bu);
  EXPECT_EQ(raised([&] { CreateIntersection(factory, g.edge, noCurve, 1, plane); }), 0x2000bu);
  EXPECT_EQ(raised([&] { CreateIntersection(factory, g.edge, curves, 0, plane); }), 0x2000bu);
  EXPECT_EQ(raised([&] { CreateIntersection(factory, g.edge, nullptr, end, curves, 1, plane); }), 0x2000bu);
  EXPECT_EQ(raised([&] { CreateIntersection(factory, g.edge, start, nullptr, curves, 1, plane); }), 0x2000bu);
  // Curve 2 is optional.
  KORIntersectionEdgeCrvSur* made = CreateIntersection(factory, g.edge, start, end, curves, 1, plane);
  EXPECT_EQ(made->GetNumberOfPoints(), 1);
  Remove(made);
  KORSurParam p1;
  KORSurParam p2;
  EXPECT_EQ(raised([&] { KORIntersectionIsNull(plane, plane, p1, p2); }), 0x20001u) << "surface/surface system";
}
