#include "KORIntersectionEdgeCrvSur.h"

#include "Frame/KORCurveKinds.h"
#include "Support/KOROperatorErrorCheck.h"
#include "Support/KOROperatorTestSupport.h"
#include "Support/KORTestCurves.h"
#include "Support/KORTestOperatorMaker.h"

#include "KORCrvLimits.h"
#include "KORCylinder.h"
#include "KORCrvParam.h"
#include "KORCurvePointAt.h"
#include "KOREdgeCurve.h"
#include "KOREdgeCurveIterator.h"
#include "KORIntCurve.h"
#include "KORPLine.h"
#include "KORMathNurbsMultiForm.h"
#include "KORPlane.h"
#include "KORPointOnEdgeCurve.h"
#include "KORSphere.h"
#include "KORSurParam.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>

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
}

namespace
{
// The solutions as the operator keeps them.
class EdgeCrvSurProbe : public KORIntersectionEdgeCrvSur
{
public:
  using KORIntersectionEdgeCrvSur::KORIntersectionEdgeCrvSur;
  const std::vector<KORIntersectionEdgeCrvSurMCrvResult>& Curves() const { return _curves; }
};

// A curve and its copy with knots inserted, merged into an edge curve, with
// limit points at the curve's ends.
struct EdgeCurveOf
{
  explicit EdgeCurveOf(std::vector<KORMathPoint> iPoles)
    : curve(KORTestNurbsThrough(container.Factory(), 3, iPoles)),
      copy(KORTestCopyOf(container.Factory(), curve,
                         [](KORMathNurbsMultiForm& f) { f.KnotInsertion(0.3, 1), f.KnotInsertion(0.7, 2); })),
      edge(KORTestMergedEdgeCurve(container.Factory(), curve, copy))
  {
    KORCrvParam param;
    curve->GetStartLimit(param);
    start = container.Factory()->CreatePointOnEdgeCurve(curve, param, edge);
    curve->GetEndLimit(param);
    end = container.Factory()->CreatePointOnEdgeCurve(curve, param, edge);
  }
  KORPointOnEdgeCurve* PointAt(double iT) const
  {
    KORCrvParam param;
    curve->CreateParam(iT, param);
    return container.Factory()->CreatePointOnEdgeCurve(curve, param, edge);
  }
  std::unique_ptr<EdgeCrvSurProbe> Intersection(long iCount, KORSurface* iSurface) const
  {
    const KORCurve* curves[2] = {curve, copy};
    return std::make_unique<EdgeCrvSurProbe>(container.Factory(), edge, start, end, curves, iCount, iSurface);
  }

  KOROperatorTestContainer container;
  KORCurve* curve;
  KORCurve* copy;
  KOREdgeCurve* edge;
  KORPointOnEdgeCurve* start = nullptr;
  KORPointOnEdgeCurve* end = nullptr;
};

// Distance from a point to a curve: the best of a fine sampling, refined by
// golden sections around it.
double DistanceToCurve(const KORCurve& iCurve, const KORMathPoint& iPoint)
{
  KORCrvParam low;
  KORCrvParam high;
  iCurve.GetStartLimit(low);
  iCurve.GetEndLimit(high);
  const double a = low.GetParam();
  const double b = high.GetParam();
  const int samples = 2000;
  const auto distance = [&](double t) { return KORPointAt(iCurve, t).DistanceTo(iPoint); };
  int best = 0;
  for (int k = 1; k <= samples; ++k)
    if (distance(a + k * (b - a) / samples) < distance(a + best * (b - a) / samples))
      best = k;
  double lo = std::max(a, a + (best - 1) * (b - a) / samples);
  double hi = std::min(b, a + (best + 1) * (b - a) / samples);
  const double ratio = 0.5 * (std::sqrt(5.0) - 1.0);
  for (int i = 0; i < 80; ++i)
  {
    const double m1 = hi - ratio * (hi - lo);
    const double m2 = lo + ratio * (hi - lo);
    if (distance(m1) < distance(m2))
      hi = m2;
    else
      lo = m1;
  }
  return distance(0.5 * (lo + hi));
}
} // namespace

// An edge curve lying in the plane is one true arc over its whole range,
// whatever number of working curves: its path lies on the plane and on the
// curve, and its merged curve comes with its two end points.
TEST(KORIntersectionEdgeCrvSur, LyingInThePlaneIsOneArc)
{
  EdgeCurveOf g({{0., 0., 0.}, {1., 1., 0.}, {2., -0.5, 0.}, {3., 0.8, 0.}, {4., 0.2, 0.}});
  ASSERT_NE(g.edge, nullptr);
  KORPlane* plane = g.container.PlaneZ0();
  for (const long count : {1L, 2L})
  {
    const auto intersection = g.Intersection(count, plane);
    // Starts further along the arc are covered by the march from the first.
    for (const double t : {0.0, 0.7, 1.5})
    {
      KORSurParam onPlane;
      plane->GetParam(KORPointAt(*g.curve, t), onPlane);
      intersection->SetAdditionnalInit(t == 0.0 ? g.start : g.PointAt(t), onPlane, g.curve);
    }
    intersection->Run();
    EXPECT_EQ(intersection->GetNumberOfPoints(), 0) << count;
    ASSERT_EQ(intersection->GetNumberOfCurves(), 1) << count;
    const KORIntersectionEdgeCrvSurMCrvResult& arc = intersection->Curves()[0];
    EXPECT_EQ(arc.arcFlag, 1) << count;
    EXPECT_NEAR(arc.startParam, 0.0, 1e-9) << count;
    EXPECT_NEAR(arc.endParam, 2.0, 1e-6) << count;
    ASSERT_GE(arc.path.GetNumberOfPoints(), 2) << count;
    for (long i = 0; i < arc.path.GetNumberOfPoints(); ++i)
    {
      KORMathPoint sample;
      plane->EvalPoint(KORTestSurParamAt(plane, arc.path.GetPoint(i)[0], arc.path.GetPoint(i)[1]), sample);
      EXPECT_NEAR(sample.GetZ(), 0.0, 1e-12) << count << " sample " << i;
      EXPECT_LT(DistanceToCurve(*g.curve, sample), 1e-6) << count << " sample " << i;
    }
    intersection->NextCurve();
    KORPointOnEdgeCurve* start = nullptr;
    KORPointOnEdgeCurve* end = nullptr;
    EXPECT_NE(intersection->GetMergedCurve(start, end), nullptr) << count;
    ASSERT_NE(start, nullptr);
    ASSERT_NE(end, nullptr);
    EXPECT_LT(KORTestPlaceOf(start).DistanceTo(KORPointAt(*g.curve, 0.0)), 1e-6) << count;
    EXPECT_LT(KORTestPlaceOf(end).DistanceTo(KORPointAt(*g.curve, 2.0)), 1e-6) << count;
    // Running in the plane, the arc crosses it nowhere.
    KORIntersectionSign signs[2] = {0, 0};
    intersection->GetSignature(signs[0], signs[1]);
    EXPECT_EQ(signs[0], 5) << count;
    EXPECT_EQ(signs[1], 5) << count;
  }
}

// A parabola touching the plane at one point, so sharply that it leaves the
// plane by more than the resolution within the resolution: followed from the
// touch, an arc of no length given by its two end points there.
TEST(KORIntersectionEdgeCrvSur, TouchingThePlaneIsADegenerateArc)
{
  // z = (1 - 2s)^2 at x = 0.99 + 0.02s: z = 10^4 (x - 1)^2, touching z = 0 at (1, 0, 0).
  EdgeCurveOf g({{0.99, 0., 1.}, {0.99 + 0.02 / 3., 0., -1. / 3.}, {0.99 + 0.04 / 3., 0., -1. / 3.}, {1.01, 0., 1.}});
  ASSERT_NE(g.edge, nullptr);
  KORPlane* plane = g.container.PlaneZ0();
  const KORMathPoint touch(1., 0., 0.);
  for (const long count : {1L, 2L})
  {
    const auto intersection = g.Intersection(count, plane);
    KORSurParam atTouch;
    plane->GetParam(touch, atTouch);
    intersection->SetAdditionnalInit(g.PointAt(0.5), atTouch, g.curve);
    intersection->SetDontFindOtherInit();
    intersection->Run();
    EXPECT_EQ(intersection->GetNumberOfPoints(), 0) << count;
    ASSERT_EQ(intersection->GetNumberOfCurves(), 1) << count;
    const KORIntersectionEdgeCrvSurMCrvResult& arc = intersection->Curves()[0];
    EXPECT_EQ(arc.arcFlag, 0) << count;
    EXPECT_EQ(arc.path.GetNumberOfPoints(), 2) << count;
    intersection->NextCurve();
    KORPointOnEdgeCurve* start = nullptr;
    KORPointOnEdgeCurve* end = nullptr;
    EXPECT_EQ(intersection->GetMergedCurve(start, end), nullptr) << count;
    ASSERT_NE(start, nullptr);
    ASSERT_NE(end, nullptr);
    // The march stops where the curve leaves the plane by the resolution.
    EXPECT_LT(KORTestPlaceOf(start).DistanceTo(touch), 1e-9) << count;
    EXPECT_LT(KORTestPlaceOf(end).DistanceTo(touch), 2e-3) << count;
  }
}

// Places of two surfaces, through the standard maker and a test maker: the
// same place on two coincident planes, on a sphere and a cylinder meeting
// along the equator, and on a plane touching the sphere at its pole is one
// point; places farther apart than the resolution (0.001) are not.
TEST(KORIntersectionEdgeCrvSur, IntersectionIsNullWithinTheResolution)
{
  KOROperatorTestContainer container;
  KORPlane* plane1 = container.PlaneZ0();
  KORPlane* plane2 = container.PlaneZ0();
  KORSphere* sphere = container.Sphere(KORMathPoint(0., 0., 0.), 1.);
  KORCylinder* cylinder = container.Cylinder(KOROperatorTestContainer::TiltedAxis(KORMathPoint(0., 0., 0.), 0.), 1.);
  KORPlane* tangent = container.Plane(KORMathPoint(0., 0., 1.), KORMathVector(0., 0., 1.));
  const auto paramOf = [](KORSurface* iSurface, const KORMathPoint& iPoint)
  {
    KORSurParam param;
    iSurface->GetParam(iPoint, param);
    return param;
  };
  const KORMathPoint onEquator(std::cos(0.7), std::sin(0.7), 0.);
  const KORMathPoint pole(0., 0., 1.);
  const struct
  {
    KORSurface* first;
    KORMathPoint onFirst;
    KORSurface* second;
    KORMathPoint onSecond;
    long isNull;
  } cases[] = {
    {plane1, {0.3, -0.2, 0.}, plane2, {0.3, -0.2, 0.}, 1},
    {plane1, {0.3, -0.2, 0.}, plane2, {0.3004, -0.2, 0.}, 1},
    {plane1, {0.3, -0.2, 0.}, plane2, {0.303, -0.2, 0.}, 0},
    {plane1, {0.3, -0.2, 0.}, plane2, {1.3, -0.2, 0.}, 0},
    {sphere, onEquator, cylinder, onEquator, 1},
    {sphere, onEquator, cylinder, onEquator + KORMathVector(0., 0., 0.003), 0},
    {tangent, pole, sphere, pole, 1},
    {tangent, pole + KORMathVector(0.05, 0., 0.), sphere, pole, 0},
  };
  const KORTestOperatorMaker maker;
  const KOROperatorMaker* const makers[] = {&maker, nullptr};
  for (const KOROperatorMaker* chosen : makers)
    for (std::size_t k = 0; k < std::size(cases); ++k)
    {
      KORSurParam p1 = paramOf(cases[k].first, cases[k].onFirst);
      KORSurParam p2 = paramOf(cases[k].second, cases[k].onSecond);
      EXPECT_EQ(KORIntersectionIsNull(cases[k].first, cases[k].second, p1, p2, chosen), cases[k].isNull)
        << "case " << k << (chosen ? ", test maker" : ", standard maker");
    }
  EXPECT_EQ(maker.asked.size(), std::size(cases));
}

// Two working curves 1e-5 apart crossing the plane: the homotopy carries the
// crossing of the first onto the second, so the one point has its own
// parameter and surface parameter on each curve.
TEST(KORIntersectionEdgeCrvSur, HomotopyCarriesACrossingOntoTheSecondCurve)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const std::vector<KORMathPoint> poles = {{0., 0., -1.}, {1., 1., -0.6}, {2., -0.5, 0.4}, {3., 0.8, 0.9}};
  std::vector<KORMathPoint> shifted;
  for (const KORMathPoint& pole : poles)
    shifted.push_back(pole + KORMathVector(0., 1e-5, 0.));
  KORCurve* curve = KORTestNurbsThrough(factory, 3, poles);
  KORCurve* other = KORTestNurbsThrough(factory, 3, shifted);
  KOREdgeCurve* edge = KORTestMergedEdgeCurve(factory, curve, other);
  ASSERT_NE(edge, nullptr);
  ASSERT_GE(edge->GetMaxGap(), 1e-6);
  KORPlane* plane = container.PlaneZ0();
  const KORCurve* curves[2] = {curve, other};
  KORIntersectionEdgeCrvSur* intersection = CreateIntersection(factory, edge, curves, 2, plane);
  EXPECT_EQ(intersection->GetNumberOfCurves(), 0);
  const std::vector<FoundPoint> found = PointsOf(*intersection, curve, other, plane);
  ASSERT_EQ(found.size(), 1u);
  const FoundPoint& point = found[0];
  EXPECT_NEAR(point.onCurve1.GetZ(), 0.0, 1e-9);
  EXPECT_NEAR(point.onCurve2.GetZ(), 0.0, 1e-9);
  EXPECT_LT(point.onCurve1.DistanceTo(point.onSurface1), 1e-9);
  EXPECT_LT(point.onCurve2.DistanceTo(point.onSurface2), 1e-9);
  EXPECT_NEAR(point.onCurve2.GetY() - point.onCurve1.GetY(), 1e-5, 1e-7);
  Remove(intersection);

  // Known half-way between the curves, the crossing starts on the edge curve's
  // own parameter and is carried onto the other curve: an arc of no length.
  // Which curve it starts from is a matter of rounding: the copy crosses at the
  // same parameter.
  KORCrvParam t1;
  KORCrvParam t2;
  curve->CreateParam(point.t1, t1);
  other->CreateParam(point.t2, t2);
  KORPointOnEdgeCurve* known = factory->CreatePointOnEdgeCurve(curve, t1, other, t2, edge);
  KORSurParam halfWay;
  plane->GetParam(point.onCurve1 + 0.5 * (point.onCurve2 - point.onCurve1), halfWay);
  KORCrvParam edgeStart;
  KORCrvParam edgeEnd;
  edge->GetStartLimit(edgeStart);
  edge->GetEndLimit(edgeEnd);
  EdgeCrvSurProbe between(factory, edge, factory->CreatePointOnEdgeCurve(edge, edgeStart, edge),
                          factory->CreatePointOnEdgeCurve(edge, edgeEnd, edge), curves, 2, plane);
  between.SetAdditionnalInit(known, halfWay, nullptr);
  between.SetDontFindOtherInit();
  between.Run();
  EXPECT_EQ(between.GetNumberOfPoints(), 0);
  ASSERT_EQ(between.GetNumberOfCurves(), 1);
  const KORIntersectionEdgeCrvSurMCrvResult& arc = between.Curves()[0];
  EXPECT_EQ(arc.arcFlag, 0);
  EXPECT_EQ(arc.startCurve, nullptr);
  ASSERT_TRUE(arc.endCurve == curve || arc.endCurve == other);
  EXPECT_NEAR(arc.endParam, point.t2, 1e-9);
  const KORMathPoint onEndCurve = arc.endCurve == curve ? point.onCurve1 : point.onCurve2;
  between.NextCurve();
  const KORPointOnEdgeCurve* relatedStart = nullptr;
  const KORPointOnEdgeCurve* relatedEnd = nullptr;
  between.GetRelatedInit(relatedStart, relatedEnd);
  EXPECT_EQ(relatedStart, known);
  KORIntersectionSign signs[2] = {0, 0};
  between.GetSignature(signs[0], signs[1]);
  EXPECT_EQ(signs[0], 5) << "on the edge curve's own parameter";
  EXPECT_EQ(signs[1], edge->GetRelativeOrientation(arc.endCurve)) << "crossing along the normal";
  KORPointOnEdgeCurve* start = nullptr;
  KORPointOnEdgeCurve* end = nullptr;
  EXPECT_EQ(between.GetMergedCurve(start, end), nullptr);
  ASSERT_NE(start, nullptr);
  ASSERT_NE(end, nullptr);
  EXPECT_LT(KORTestPlaceOf(start).DistanceTo(point.onCurve1), 2e-5);
  EXPECT_LT(KORTestPlaceOf(end).DistanceTo(onEndCurve), 1e-9);
}

namespace
{
// Asks for no identical surfaces, counting the p-curves it is shown.
class NoIdenticalSurfaces : public EdgeCrvSurProbe
{
public:
  using EdgeCrvSurProbe::EdgeCrvSurProbe;
  bool CarryOntoSurface(const KORPCurve*, double, CurveOnSurface&) override
  {
    ++asked;
    return false;
  }
  int asked = 0;
};
} // namespace

// The edge of a floor and a wall along the x axis, intersected with the floor:
// the floor's p-line makes the edge curve its own merged curve. Intersected with
// a second plane in the floor's place, either way up, the p-lines lie on other
// surfaces: the floor's is carried onto the new plane through the identical
// surfaces, over the same points; when none is identical the merged curve is made
// from a p-spline on the new plane.
TEST(KORIntersectionEdgeCrvSur, MergedCurveOfAnEdgeLyingOnItsFace)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORPlane* floor = container.PlaneZ0();
  KORPlane* wall = container.Plane(KORMathPoint(0., 0., 0.), KORMathVector(0., 1., 0.));
  const auto along = [](KORPlane* iPlane, double iX)
  {
    KORSurParam param;
    iPlane->GetParam(KORMathPoint(iX, 0., 0.), param);
    return param;
  };
  KORPCurve* onFloor = factory->CreatePLine(along(floor, 0.), along(floor, 4.), floor);
  KORPCurve* onWall = factory->CreatePLine(along(wall, 0.), along(wall, 4.), wall);
  KOREdgeCurve* edge = factory->CreateIntCurve(onFloor, onWall);
  KORCrvLimits limits;
  onFloor->GetLimits(limits);
  const KORPointOnEdgeCurve* start = factory->CreatePointOnEdgeCurve(onFloor, limits.GetStartParam(), edge);
  const KORPointOnEdgeCurve* end = factory->CreatePointOnEdgeCurve(onFloor, limits.GetEndParam(), edge);
  const KORCurve* curves[1] = {onFloor};
  const auto run = [&](KORIntersectionEdgeCrvSur& ioIntersection, KORPlane* iPlane)
  {
    ioIntersection.SetAdditionnalInit(start, along(iPlane, 0.), onFloor);
    ioIntersection.Run();
    EXPECT_EQ(ioIntersection.GetNumberOfCurves(), 1);
    return ioIntersection.NextCurve();
  };
  const auto expectEnds = [](const KORPointOnEdgeCurve* iStart, const KORPointOnEdgeCurve* iEnd)
  {
    ASSERT_NE(iStart, nullptr);
    ASSERT_NE(iEnd, nullptr);
    EXPECT_LT(KORTestPlaceOf(iStart).DistanceTo(KORMathPoint(0., 0., 0.)), 1e-6);
    EXPECT_LT(KORTestPlaceOf(iEnd).DistanceTo(KORMathPoint(4., 0., 0.)), 1e-6);
  };

  KORIntersectionEdgeCrvSur onItsFace(factory, edge, start, end, curves, 1, floor);
  ASSERT_TRUE(run(onItsFace, floor));
  KORPointOnEdgeCurve* mergedStart = nullptr;
  KORPointOnEdgeCurve* mergedEnd = nullptr;
  EXPECT_EQ(onItsFace.GetMergedCurve(mergedStart, mergedEnd), edge);
  expectEnds(mergedStart, mergedEnd);

  KORPlane* upsideDown = container.Plane(KORMathPoint(0., 0., 0.), KORMathVector(0., 0., -1.));
  for (KORPlane* plane : {container.PlaneZ0(), upsideDown})
  {
    KORIntersectionEdgeCrvSur carrying(factory, edge, start, end, curves, 1, plane);
    ASSERT_TRUE(run(carrying, plane));
    KOREdgeCurve* merged = carrying.GetMergedCurve(mergedStart, mergedEnd);
    ASSERT_NE(merged, nullptr);
    EXPECT_NE(merged, edge);
    expectEnds(mergedStart, mergedEnd);
    const KORPCurve* carried = nullptr;
    KOREdgeCurveIterator walk(merged);
    for (KORCurve* piece = walk.Next(); piece && !carried; piece = walk.Next())
      if (const KORPCurve* pcurve = KORAsPCurve(piece); pcurve && pcurve->GetSurface() == plane)
        carried = pcurve;
    ASSERT_NE(carried, nullptr);
    // The carried p-line runs over the floor's points, from x = 0 to x = 4.
    KORCrvLimits carriedLimits;
    carried->GetLimits(carriedLimits);
    double xMin = 1e9;
    double xMax = -1e9;
    for (double ratio = 0.; ratio <= 1.; ratio += 0.125)
    {
      const KORMathPoint point = KORPointAt(carried, KORCrvParam(ratio, carriedLimits));
      EXPECT_LT(std::hypot(point.GetY(), point.GetZ()), 1e-9);
      xMin = std::min(xMin, point.GetX());
      xMax = std::max(xMax, point.GetX());
    }
    EXPECT_NEAR(xMin, 0., 1e-9);
    EXPECT_NEAR(xMax, 4., 1e-9);
  }

  KORPlane* inItsPlace = container.PlaneZ0();

  NoIdenticalSurfaces noneIdentical(factory, edge, start, end, curves, 1, inItsPlace);
  ASSERT_TRUE(run(noneIdentical, inItsPlace));
  KOREdgeCurve* merged = noneIdentical.GetMergedCurve(mergedStart, mergedEnd);
  EXPECT_EQ(noneIdentical.asked, 2);
  ASSERT_NE(merged, nullptr);
  EXPECT_NE(merged, edge);
  expectEnds(mergedStart, mergedEnd);
}

// A ruling of a cylinder: no p-curve of the edge curve lies on the cylinder and
// it is no plane, so the merged curve joins the edge curve with a p-spline
// through the arc's path.
TEST(KORIntersectionEdgeCrvSur, RulingOfACylinderMergesWithAPSpline)
{
  EdgeCurveOf g({{0., 1., -2.}, {0., 1., -2. / 3.}, {0., 1., 2. / 3.}, {0., 1., 2.}});
  ASSERT_NE(g.edge, nullptr);
  KORCylinder* cylinder =
    g.container.Cylinder(KOROperatorTestContainer::TiltedAxis(KORMathPoint(0., 0., 0.), 0.), 1.0);
  const auto intersection = g.Intersection(1, cylinder);
  KORSurParam atStart;
  cylinder->GetParam(KORMathPoint(0., 1., -2.), atStart);
  intersection->SetAdditionnalInit(g.start, atStart, g.curve);
  intersection->Run();
  ASSERT_EQ(intersection->GetNumberOfCurves(), 1);
  const KORIntersectionEdgeCrvSurMCrvResult& arc = intersection->Curves()[0];
  EXPECT_EQ(arc.arcFlag, 1);
  for (long i = 0; i < arc.path.GetNumberOfPoints(); ++i)
  {
    KORMathPoint sample;
    cylinder->EvalPoint(KORTestSurParamAt(cylinder, arc.path.GetPoint(i)[0], arc.path.GetPoint(i)[1]), sample);
    EXPECT_NEAR(sample.GetX(), 0.0, 1e-6) << i;
    EXPECT_NEAR(sample.GetY(), 1.0, 1e-6) << i;
  }
  intersection->NextCurve();
  KORPointOnEdgeCurve* start = nullptr;
  KORPointOnEdgeCurve* end = nullptr;
  KOREdgeCurve* merged = intersection->GetMergedCurve(start, end);
  ASSERT_NE(merged, nullptr);
  EXPECT_NE(merged, g.edge);
  ASSERT_NE(start, nullptr);
  ASSERT_NE(end, nullptr);
  EXPECT_LT(KORTestPlaceOf(start).DistanceTo(KORMathPoint(0., 1., -2.)), 1e-6);
  EXPECT_LT(KORTestPlaceOf(end).DistanceTo(KORMathPoint(0., 1., 2.)), 1e-6);
}
