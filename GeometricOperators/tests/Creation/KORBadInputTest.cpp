#include "Distances/KORDistanceTestGeometry.h"
#include "Frame/KOROperatorMaker.h"
#include "KORCartesianPoint.h"
#include "KORChildProcess.h"
#include "KORCircle.h"
#include "KORCreateCurveConstruction.h"
#include "KORCreateDistance.h"
#include "KORCreateExtrapolation.h"
#include "KORCreateInclusion.h"
#include "KORCreateIntersection.h"
#include "KORCreateParameterPlaneOperators.h"
#include "KORCreateProjection.h"
#include "KORCrvLimits.h"
#include "KORDistanceMinPtCrv.h"
#include "KORDistanceMinPtSur.h"
#include "KORExtrapolNurbsCurve.h"
#include "KORExtrapolNurbsSurface.h"
#include "KORInclusionPtSur.h"
#include "KORIntersectionCrvSur.h"
#include "KORMathDirection.h"
#include "KORMathPlane.h"
#include "KORMathSetOfPoints.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathVector2D.h"
#include "KORNurbsCurve.h"
#include "KORPLine.h"
#include "KORPositionPtLoop.h"
#include "KORProjectionPtSur.h"
#include "KORQuinticInterpolation.h"
#include "Support/KOROperatorErrorCheck.h"
#include "Support/KOROperatorTestSupport.h"
#include "Support/KORTestCurves.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

// Bad input through the creation functions and the operators' entry points, family by family: each row
// names the error raised, or the sound answer.

namespace
{
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInfinity = std::numeric_limits<double>::infinity();

KORRaised Refused(unsigned int iId, std::vector<std::string> iStrings)
{
  return {"KORGeoOpeInputError", iId, std::move(iStrings)};
}

// The geometry of the rows: a segment, a NURBS arc, a rational circle, planes, a sphere, a cylinder, a
// p-line loop on the plane z = 0 and a cubic through five points.
struct BadInputGeometry
{
  explicit BadInputGeometry(KOROperatorTestContainer& ioContainer)
    : factory(ioContainer.Factory())
    , segment(KORTestSegmentXY(factory, 0., 0., 1., 0.))
    , crossing(KORTestSegmentXY(factory, 0.5, -1., 0.5, 1.))
    , nurbs(static_cast<KORNurbsCurve*>(KORTestNurbsThrough(factory, 3, KORTestRisingPoles)))
    , circle(KORTestRationalUnitCircle(factory))
    , plane(ioContainer.PlaneZ0())
    , sphere(ioContainer.Sphere(KORMathPoint(0., 0., 0.), 1.))
    , cylinder(ioContainer.Cylinder(KOROperatorTestContainer::TiltedAxis(KORMathPoint(0., 0., 0.), 0.), 1.))
    , point(factory->CreateCartesianPoint(0., 1., 1.))
  {
    const double corners[4][2] = {{0., 0.}, {1., 0.}, {1., 1.}, {0., 1.}};
    for (int i = 0; i < 4; ++i)
    {
      const double* from = corners[i];
      const double* to = corners[(i + 1) % 4];
      KORPCurve* side = factory->CreatePLine(KORTestSurParamAt(plane, from[0], from[1]),
                                             KORTestSurParamAt(plane, to[0], to[1]), plane);
      loop.push_back(side);
      side->GetStartLimit(starts[i]);
      side->GetEndLimit(ends[i]);
    }
    nurbs->GetEndLimit(nurbsEnd);
  }

  KORGeoFactory* factory;
  KORCurve* segment;
  KORCurve* crossing;
  KORNurbsCurve* nurbs;
  KORCurve* circle;
  KORPlane* plane;
  KORSurface* sphere;
  KORSurface* cylinder;
  KORCartesianPoint* point;
  std::vector<const KORPCurve*> loop;
  KORCrvParam starts[4];
  KORCrvParam ends[4];
  KORCrvParam nurbsEnd;
};

struct BadInputCase
{
  const char* name;
  std::function<void()> call;
  KORRaised raised;
};

void ExpectRaised(const std::vector<BadInputCase>& iCases)
{
  for (const BadInputCase& item : iCases)
  {
    SCOPED_TRACE(item.name);
    EXPECT_EQ(KORRaisedBy(item.call), item.raised);
  }
}

KORMathSetOfPointsND PointSet(std::initializer_list<double> iCoordinates)
{
  KORMathSetOfPointsND set(3);
  const std::vector<double> values(iCoordinates);
  for (std::size_t i = 0; i + 2 < values.size(); i += 3)
    set.AddPoint(values.data() + i);
  return set;
}
} // namespace

// A missing pointer that a creation function, a constructor or a getter would read raises 0x2000b
// (these rows dereferenced null); the table runs in a child so that a crash fails it alone.
TEST(KORBadInput, MissingPointersAreRefusedBeforeUse)
{
  KOR_TEST_IN_CHILD_PROCESS();
  KOROperatorTestContainer container;
  BadInputGeometry g(container);
  KORGeoFactory* const none = nullptr;
  const KORMathPoint origin(0., 1., 1.);
  KORMathPlane mathPlane(KORMathPoint(0., 0., 5.), KORMathVector(0., 0., 1.));
  KORMathVector up(0., 0., 1.);
  KORMathSetOfPointsND quinticPoints = PointSet({0., 0., 0., 1., 1., 1.});
  KORMathSetOfPoints projected(1);
  const auto loop = [&](KORGeoFactory* iFactory, std::vector<const KORPCurve*> iPCurves) {
    KORPositionPtLoop position(iFactory, KORTestSurParamAt(g.plane, 0.5, 0.5), static_cast<long>(iPCurves.size()),
                               iPCurves.data(), g.starts, g.ends);
    position.Run();
  };
  const std::vector<const KORPCurve*> laterMissing = {g.loop[0], g.loop[1], nullptr, g.loop[3]};
  const std::vector<BadInputCase> cases = {
    {"distance between curves", [&] { CreateDistanceMin(none, g.segment, g.crossing); },
     Refused(0x2000b, {"KORDistanceMinCrvCrv", "KORGeoFactory"})},
    {"distance from a point to a curve", [&] { CreateDistanceMin(none, origin, g.segment); },
     Refused(0x2000b, {"KORDistanceMinPtCrv", "KORGeoFactory"})},
    {"distance from a point to a plane", [&] { CreateDistanceMin(none, origin, g.plane, 1); },
     Refused(0x2000b, {"KORDistanceMinPtSur", "KORGeoFactory"})},
    {"distance from a surface to a plane", [&] { CreateDistance(none, g.sphere, mathPlane, KORAbsoluteMinDist); },
     Refused(0x2000b, {"KORDistanceSurSur", "KORGeoFactory"})},
    {"projection of a point onto a plane", [&] { CreateProjection(none, g.point, g.plane, nullptr); },
     Refused(0x2000b, {"KORProjectionPtSur", "KORGeoFactory"})},
    {"projection of a point onto a cylinder", [&] { CreateProjection(none, g.point, g.cylinder, nullptr); },
     Refused(0x2000b, {"KORProjectionPtSur", "KORGeoFactory"})},
    {"projection of a point onto a curve", [&] { CreateProjection(none, g.point, g.segment, nullptr); },
     Refused(0x2000b, {"KORProjectionPtCrv", "KORGeoFactory"})},
    {"projection of a curve onto a surface",
     [&] { CreateProjection(none, g.segment, nullptr, g.plane, nullptr, nullptr); },
     Refused(0x2000b, {"KORProjectionCrvSur", "KORGeoFactory"})},
    {"projection of points along a vector", [&] { CreateProjectionInDirectionPtSur(none, &up, &projected, g.plane); },
     Refused(0x2000b, {"KORProjectionInDirectionPtSur", "KORGeoFactory"})},
    {"inclusion in a curve", [&] { CreateInclusion(none, g.point, g.segment, 0.001); },
     Refused(0x2000b, {"KORInclusionPtCrv", "KORGeoFactory"})},
    {"inclusion in a surface", [&] { CreateInclusion(none, origin, g.sphere, 0.001, 0); },
     Refused(0x2000b, {"KORInclusionPtSur", "KORGeoFactory"})},
    {"curve/curve intersection", [&] { CreateIntersection(none, g.segment, g.crossing); },
     Refused(0x2000b, {"KORIntersection", "KORGeoFactory"})},
    {"three planes", [&] { CreateIntersectionTriSur(none, g.plane, g.plane, g.plane); },
     Refused(0x2000b, {"KORIntersectionTriSur", "KORGeoFactory"})},
    {"identical surfaces", [&] { CreateIdentical(none, g.sphere, g.sphere); },
     Refused(0x2000b, {"KORIdenticalSurSur", "KORGeoFactory"})},
    {"point in loop, no factory", [&] { loop(none, g.loop); },
     Refused(0x2000b, {"KORPositionPtLoop", "KORGeoFactory"})},
    {"point in loop, no first p-curve", [&] { loop(g.factory, {nullptr, g.loop[1]}); },
     Refused(0x2000b, {"KORPositionPtLoop", "KORPCurve"})},
    {"point in loop, a later p-curve missing", [&] { loop(g.factory, laterMissing); },
     Refused(0x2000b, {"KORPositionPtLoop", "KORPCurve"})},
    {"NURBS extrapolation, no curve",
     [&] { CreateExtrapolation(g.factory, static_cast<KORNurbsCurve*>(nullptr), 1., g.nurbsEnd); },
     Refused(0x2000b, {"KORExtrapolNurbsCurve", "KORNurbsCurve"})},
    {"NURBS extrapolation, no factory", [&] { CreateExtrapolation(none, g.nurbs, 1., g.nurbsEnd); },
     Refused(0x2000b, {"KORExtrapolNurbsCurve", "KORGeoFactory"})},
    {"quintic curve into no factory",
     [&] {
       KORQuinticInterpolation* quintic = CreateCrvQuinticInterpolation(&quinticPoints, nullptr, nullptr, nullptr,
                                                                        nullptr);
       const KOROwnedOperator<KORQuinticInterpolation> owner(quintic);
       quintic->GetNurbsCurve(nullptr);
     },
     Refused(0x2000b, {"KORQuinticInterpolation", "KORGeoFactory"})},
  };
  ExpectRaised(cases);
}

// NaN and infinite inputs raise 0x20003 before any work: they passed every test meant to exclude them
// and came back as NaN or infinite answers, or as solutions (a point 0.5 away included at a NaN
// tolerance).
TEST(KORBadInput, NonFiniteInputsAreRefusedBeforeAnyWork)
{
  KOROperatorTestContainer container;
  BadInputGeometry g(container);
  KORGeoFactory* f = g.factory;
  const KORMathPoint notANumber(kNaN, 1., 0.);
  const KORMathPoint infinite(kInfinity, 1., 1.);
  KORCartesianPoint* nanPoint = f->CreateCartesianPoint(0., 0., 0.);
  nanPoint->SetCoord(kNaN, 0., 0.);
  KORMathNurbsMultiForm form(g.nurbs, nullptr);
  KORMathDirection nanDirection(kNaN, 0., 1.);
  KORMathPlane nanPlane(KORMathPoint(kNaN, 0., 0.), KORMathVector(0., 0., 1.));
  KORMathVector nanVector(kNaN, 0., 1.);
  KORMathVector up(0., 0., 1.);
  const KORMathPoint above(0., 0., 1.);
  KORMathSetOfPoints oneProjected(1, &above);
  KORMathSetOfPoints nanProjected(1, &notANumber);
  KORSurParam nanParam = KORTestSurParamAt(g.plane, 0.5, 0.5);
  nanParam.SetParam(kNaN, 0.5);
  KORMathSetOfPointsND nanPoints = PointSet({0., 0., 0., kNaN, 1., 1., 2., 0., 0.});
  KORMathSetOfPointsND points = PointSet({0., 0., 0., 1., 1., 1.});
  KORMathSetOfPointsND nanTangents = PointSet({kNaN, 0., 0., 1., 0., 0.});
  const long firstTangent[] = {1, 0};
  const double infiniteParameters[] = {0., kInfinity};
  const auto position = [&](const KORSurParam& iPoint, double iTolerance) {
    KORPositionPtLoop loop(f, iPoint, 4, g.loop.data(), g.starts, g.ends, iTolerance);
    loop.Run();
  };
  const auto point = [](const char* iOperator) { return Refused(0x20003, {"KORMathPoint", "Run", iOperator}); };
  const auto tolerance = [](const char* iOperator) { return Refused(0x20003, {"Tolerance", "Run", iOperator}); };
  const auto quintic = [](const char* iArgument) {
    return Refused(0x20003, {iArgument, "CreateCrvQuinticInterpolation", "KORQuinticInterpolation"});
  };
  const std::vector<BadInputCase> cases = {
    {"distance, NaN point to a line", [&] { CreateDistanceMin(f, notANumber, g.segment); },
     point("KORDistanceMinPtCrv")},
    {"distance, infinite point to a line", [&] { CreateDistanceMin(f, infinite, g.segment); },
     point("KORDistanceMinPtCrv")},
    {"distance, NaN point to a NURBS curve", [&] { CreateDistanceMin(f, notANumber, g.nurbs); },
     point("KORDistanceMinPtCrv")},
    {"distance, NaN point to a multi-form", [&] { CreateDistanceMin(f, notANumber, &form); },
     point("KORDistanceMinPtCrv")},
    {"distance, infinite point to a plane", [&] { CreateDistanceMin(f, infinite, g.plane, 1); },
     point("KORDistanceMinPtSur")},
    {"distance, NaN point to a sphere", [&] { CreateDistanceMin(f, notANumber, g.sphere, 1); },
     point("KORDistanceMinPtSur")},
    {"distance from a surface to a NaN plane", [&] { CreateDistance(f, g.sphere, nanPlane, KORAbsoluteMinDist); },
     Refused(0x20003, {"KORMathPlane", "CreateDistance", "KORDistanceSurSur"})},
    {"projection along a NaN vector", [&] { CreateProjectionInDirectionPtSur(f, &nanVector, &oneProjected, g.plane); },
     Refused(0x20003, {"KORMathVector", "CreateProjection", "KORProjectionInDirectionPtSur"})},
    {"projection of a NaN point along a vector",
     [&] { CreateProjectionInDirectionPtSur(f, &up, &nanProjected, g.sphere); },
     Refused(0x20003, {"KORMathPoint", "CreateProjection", "KORProjectionInDirectionPtSur"})},
    {"projection, NaN point onto a plane", [&] { CreateProjection(f, nanPoint, g.plane, nullptr); },
     point("KORProjectionPtSur")},
    {"projection, NaN point onto a curve", [&] { CreateProjection(f, nanPoint, g.segment, nullptr); },
     point("KORProjectionPtCrv")},
    {"projection along a NaN direction", [&] { CreateProjection(f, g.point, g.sphere, &nanDirection); },
     Refused(0x20003, {"KORMathDirection", "Run", "KORProjectionPtSur"})},
    {"inclusion, NaN point in a line", [&] { CreateInclusion(f, nanPoint, g.segment, 0.001); },
     point("KORInclusionPtCrv")},
    {"inclusion, NaN point in a p-line",
     [&] { CreateInclusion(f, nanParam, const_cast<KORPCurve*>(g.loop[0]), 0.001); },
     Refused(0x20003, {"KORSurParam", "Run", "KORInclusionPtPCrv"})},
    {"inclusion in a sphere, NaN tolerance", [&] { CreateInclusion(f, KORMathPoint(0., 0., 1.5), g.sphere, kNaN, 0); },
     tolerance("KORInclusionPtSur")},
    {"inclusion in a sphere, infinite tolerance",
     [&] { CreateInclusion(f, KORMathPoint(0., 0., 1.5), g.sphere, kInfinity, 0); }, tolerance("KORInclusionPtSur")},
    {"inclusion in a NURBS arc, NaN tolerance",
     [&] { CreateInclusion(f, f->CreateCartesianPoint(1.5, 0., 0.), g.circle, kNaN); },
     tolerance("KORInclusionPtCrv")},
    {"point in loop, NaN point", [&] { position(nanParam, 0.001); },
     Refused(0x20003, {"KORSurParam", "Run", "KORPositionPtLoop"})},
    {"point in loop, NaN tolerance", [&] { position(KORTestSurParamAt(g.plane, 0.5, 0.5), kNaN); },
     tolerance("KORPositionPtLoop")},
    {"quintic through a NaN point",
     [&] { CreateCrvQuinticInterpolation(&nanPoints, nullptr, nullptr, nullptr, nullptr); },
     quintic("KORMathSetOfPointsND")},
    {"quintic at an infinite parameter",
     [&] { CreateCrvQuinticInterpolation(&points, infiniteParameters, nullptr, nullptr, nullptr); },
     quintic("parameters")},
    {"quintic with a NaN imposed tangent",
     [&] { CreateCrvQuinticInterpolation(&points, nullptr, &nanTangents, nullptr, firstTangent); },
     quintic("KORMathSetOfPointsND")},
  };
  ExpectRaised(cases);
}

// A NaN or infinite extension length raises 0x20003 and leaves the geometry as it was: it passed the
// resolution test and the model-size cap then grew [0, 2] to about [0, 5000].
TEST(KORBadInput, ANonFiniteExtensionLeavesTheGeometryAsItWas)
{
  KOROperatorTestContainer container;
  KORGeoFactory* f = container.Factory();
  const auto maxRange = [](const KORCurve* iCurve) {
    KORCrvLimits limits;
    iCurve->GetMaxLimits(limits);
    double low = 0., high = 0.;
    limits.GetExtremities(low, high);
    return std::vector<double>{low, high};
  };
  for (const double length : {kNaN, kInfinity, -kInfinity})
  {
    SCOPED_TRACE(length);
    auto* curve = static_cast<KORNurbsCurve*>(KORTestNurbsThrough(f, 3, KORTestRisingPoles));
    KORCrvParam end;
    curve->GetEndLimit(end);
    EXPECT_EQ(KORRaisedBy([&] { CreateExtrapolation(f, static_cast<KORCurve*>(curve), end, length); }),
              Refused(0x20003, {"Length", "Run", "KORExtrapolCurve"}));
    EXPECT_EQ(KORRaisedBy([&] { CreateExtrapolation(f, curve, length, end); }),
              Refused(0x20003, {"Length", "CreateExtrapolation", "KORExtrapolNurbsCurve"}));
    EXPECT_EQ(maxRange(curve), (std::vector<double>{0., 2.}));

    KORNurbsSurface* surface = KORWavySurface(f, 3);
    KORSurLimits before, after;
    surface->GetMaxLimits(before);
    EXPECT_EQ(KORRaisedBy([&] {
                CreateExtrapolation(f, surface, KORMathVector2D(length, 0.), KORTestSurParamAt(surface, 0., 0.));
              }),
              Refused(0x20003, {"KORMathVector2D", "CreateExtrapolation", "KORExtrapolNurbsSurface"}));
    surface->GetMaxLimits(after);
    EXPECT_TRUE(after == before);
  }
}

// Where the answer is finite, it is given: distances beyond the square root of the largest double are
// measured without squaring (they came back infinite), and the edge values of tolerances and
// directions answer as their meaning says.
TEST(KORBadInput, FiniteAnswersAtTheEdges)
{
  KOROperatorTestContainer container;
  BadInputGeometry g(container);
  KORGeoFactory* f = g.factory;
  const KOROwnedOperator<KORDistanceMinPtCrv> toSegment(CreateDistanceMin(f, KORMathPoint(1e300, 1., 0.), g.segment));
  EXPECT_DOUBLE_EQ(toSegment->GetDistance(), 1e300);
  // The plane is bounded (its limits are the model's): the nearest point is on its border.
  const KOROwnedOperator<KORDistanceMinPtSur> toPlane(CreateDistanceMin(f, KORMathPoint(1e300, 0., 1.), g.plane, 1));
  EXPECT_DOUBLE_EQ(toPlane->GetDistance(), 1e300);
  const KOROwnedOperator<KORDistanceMinPtSur> above(CreateDistanceMin(f, KORMathPoint(0., 0., 1e300), g.plane, 1));
  EXPECT_DOUBLE_EQ(above->GetDistance(), 1e300);

  struct InclusionCase
  {
    const char* name;
    KORMathPoint point;
    double tolerance;
    long solutions;
  };
  const InclusionCase inclusions[] = {
    {"on the sphere, tolerance 0", KORMathPoint(0., 0., 1.), 0., 1},
    {"on the sphere, negative tolerance", KORMathPoint(0., 0., 1.), -1., 0},
    {"0.5 away, tolerance 0.1", KORMathPoint(0., 0., 1.5), 0.1, 0},
  };
  for (const InclusionCase& item : inclusions)
  {
    SCOPED_TRACE(item.name);
    const KOROwnedOperator<KORInclusionPtSur> inclusion(CreateInclusion(f, item.point, g.sphere, item.tolerance, 0));
    EXPECT_EQ(inclusion->GetNumberOfPoints(), item.solutions);
  }

  // Along a null direction nothing projects onto the plane.
  KORMathDirection null(0., 0., 0.);
  const KOROwnedOperator<KORProjectionPtSur> along(CreateProjection(f, g.point, g.plane, &null));
  EXPECT_EQ(along->GetNumberOfPoints(), 0);
}

// A NURBS curve with a NaN pole: its polynomials are not finite. Meeting a plane once hung in the
// root search; the arcs the pole does not reach are still answered, with finite points on the plane.
// Where every evaluation meets the pole, the operators refuse it.
TEST(KORBadInput, ANaNPoleIsAnsweredInBoundedTime)
{
  KOROperatorTestContainer container;
  KORGeoFactory* f = container.Factory();
  KORPlane* level = container.Plane(KORMathPoint(0., 0., 0.5), KORMathVector(0., 0., 1.));
  const auto withNaNPole = [](KORCurve* iCurve, long iPole) {
    auto* nurbs = static_cast<KORNurbsCurve*>(iCurve);
    nurbs->SetOneControlPoint(iPole, KORMathPoint(kNaN, 0., 0.));
    return nurbs;
  };
  KOR_EXPECT_PASSES_IN_CHILD_PROCESS_WITHIN(KORChildHangSeconds, [&] {
    KORNurbsCurve* winding = withNaNPole(KORTestWindingCurve(f), 5);
    const KOROwnedOperator<KORIntersectionCrvSur> meeting(CreateIntersection(f, winding, level));
    meeting->BeginningPoint();
    while (meeting->NextPoint())
    {
      KORSurParam uv;
      meeting->GetSurfaceParam(uv);
      EXPECT_TRUE(std::isfinite(uv.GetParamU()) && std::isfinite(uv.GetParamV()));
      KORCrvParam t;
      meeting->GetCurveParam(t);
      EXPECT_NEAR(KORPointAt(winding, t).GetZ(), 0.5, 1e-6);
    }
    KORNurbsCurve* short3 = withNaNPole(KORTestNurbsThrough(f, 3, KORTestRisingPoles), 2);
    EXPECT_EQ(KORRaisedBy([&] { CreateDistanceMin(f, KORMathPoint(0., 0., 0.), short3); }),
              Refused(0x20003, {"KORCurve", "Run", "KORDistanceMinPtCrv"}));
  });
}
