#include "KORCartesianPoint.h"
#include "KORCircle.h"
#include "KORCrvLimits.h"
#include "KORCurve.h"
#include "KORDistanceMinCrvCrvKORVA.h"
#include "KORDistanceMinCrvSurKORVA.h"
#include "KORDistanceMinPtCrvKORVA.h"
#include "KORDistanceMinPtSurKORVA.h"
#include "KORLegacyCurveTestSupport.h"
#include "KORLegacyOperatorTestSupport.h"
#include "KORLine.h"
#include "KORMathPoint.h"
#include "KORPlane.h"
#include "KORPoint.h"
#include "KORPointOnCurve.h"
#include "KORSurface.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

using namespace KORLegacyOperatorTest;

namespace
{
Xyz XyzOf(const KORMathPoint& iPoint) { return {iPoint.GetX(), iPoint.GetY(), iPoint.GetZ()}; }

KORMathPoint MathOf(const KORPoint* iPoint)
{
  double x = 0, y = 0, z = 0;
  iPoint->GetCoord(x, y, z);
  return KORMathPoint(x, y, z);
}

double Gap(const KORMathPoint& iA, const KORMathPoint& iB) { return (iA - iB).Norm(); }

// A frame tilted off the world axes, away from the origin.
struct TiltedPlace
{
  Xyz origin{-8.0, 15.0, 22.0};
  Xyz d1;
  Xyz d2;
  TiltedPlace() { KORLegacyCurveTest::TiltedFrame(d1, d2); }
  Xyz At(double iA, double iB, double iNormal = 0.0) const
  {
    const Xyz n{d1[1] * d2[2] - d1[2] * d2[1], d1[2] * d2[0] - d1[0] * d2[2], d1[0] * d2[1] - d1[1] * d2[0]};
    return {origin[0] + iA * d1[0] + iB * d2[0] + iNormal * n[0], origin[1] + iA * d1[1] + iB * d2[1] + iNormal * n[1],
            origin[2] + iA * d1[2] + iB * d2[2] + iNormal * n[2]};
  }
};

// A plane of the place through iOrigin, bounded to [-20, 20] in both directions.
int BoundedPlane(KOROlvModelBuilder& ioBuilder, const Xyz& iOrigin, const TiltedPlace& iPlace)
{
  const int plane = ioBuilder.Plane(iOrigin, iPlace.d1, iPlace.d2);
  ioBuilder.Element(plane).blocks[3] = {-20.0, 20.0, -20.0, 20.0};
  return plane;
}
} // namespace

// The legacy kernel's answer comes back as the parameter of its point on the curve, in the curve's own
// unit: a conic's local parameter is its angle in radians, taken as it is.
TEST(KORLegacyDistanceTest, PointCurveAnswersTheScriptedFootAsItsParameterOnEveryCurveKind)
{
  const TiltedPlace place;
  struct CurveCase
  {
    const char* name;
    const char* interfaceName;
    std::function<int(KOROlvModelBuilder&)> make;
    double local;
  };
  const CurveCase cases[] = {
    {"circle", "KORCircle",
     [&](KOROlvModelBuilder& b) {
       return b.Conic(20, place.origin, place.d1, place.d2, 0.0, 4.0, 1.0, 2.0, 0.9, 0.0, 2.0 * M_PI);
     },
     1.2},
    {"circle across its seam", "KORCircle",
     [&](KOROlvModelBuilder& b) {
       return b.Conic(20, place.origin, place.d1, place.d2, 0.0, 4.0, 1.0, 2.0, 0.9, 4.0, 8.0);
     },
     7.1},
    {"ellipse", "KOREllipse",
     [&](KOROlvModelBuilder& b) {
       return b.Conic(21, place.origin, place.d1, place.d2, 0.6, 4.0, -1.0, 0.5, 0.3, 0.0, 3.0);
     },
     2.5},
    {"line", "KORLine", [&](KOROlvModelBuilder& b) { return b.Line(place.origin, place.d1, -50.0, 50.0); }, 12.5},
  };
  for (const CurveCase& item : cases)
  {
    SCOPED_TRACE(item.name);
    LegacyScene scene;
    const int curveElement = item.make(scene.builder);
    Served<KORCurve> curve(curveElement, item.interfaceName);
    ASSERT_NE(curve.it, nullptr);
    KORCrvParam truth;
    curve->CreateParam(item.local, 1, truth);
    const KORMathPoint foot = curve->EvalPoint(truth);
    const int footElement = scene.builder.Point(XyzOf(foot));
    const int pointElement = scene.builder.Point(place.At(3.0, -2.0, 5.0));
    Served<KORPoint> point(pointElement, "KORCartesianPoint");
    scene.model.Script("gsoipp", {0, {pointElement, footElement}, {5.5}});

    KORDistanceMinPtCrvKORVA distance(scene.Factory(), point.it, curve.it);
    EXPECT_EQ(distance.Run(), 0);
    // Left on its one solution.
    EXPECT_DOUBLE_EQ(distance.GetDistance(), 5.5);
    const KORCrvParam& param = distance.GetCrvParam();
    EXPECT_EQ(param.GetArcNumber(), 1);
    EXPECT_NEAR(param.GetLocalParam(), item.local, 1e-9);
    EXPECT_LT(Gap(curve->EvalPoint(param), foot), 1e-9);
    KORPointOnCurve* onCurve = distance.GetPointOnCurve();
    ASSERT_NE(onCurve, nullptr);
    EXPECT_EQ(onCurve->GetCurve(), curve.it);
    EXPECT_LT(Gap(onCurve->GetMathPoint(), foot), 1e-9);
    EXPECT_LT(Gap(MathOf(distance.GetCartesianPoint(curve.it)), foot), 1e-12);
    EXPECT_LT(Gap(MathOf(distance.GetCartesianPoint(point.it)), MathOf(point.it)), 1e-12);
    EXPECT_FALSE(distance.NextPoint());
    EXPECT_EQ(distance.GetPointOnCurve(), nullptr);
  }
}

// Curve/curve and curve/surface distances bring each scripted point back on its own input; the
// curve/surface distance is left before its solution.
TEST(KORLegacyDistanceTest, CurveCurveAndCurveSurfaceBringEachPointBackOnItsInput)
{
  const TiltedPlace place;
  LegacyScene scene;
  const int circleElement =
    scene.builder.Conic(20, place.origin, place.d1, place.d2, 0.0, 3.0, 0.0, 0.0, 0.0, 0.0, 2.0 * M_PI);
  const int lineElement = scene.builder.Line(place.At(0.0, 0.0, 2.0), place.d1, -20.0, 20.0);
  const int planeElement = BoundedPlane(scene.builder, place.At(0.0, 0.0, -1.0), place);
  Served<KORCurve> circle(circleElement, "KORCircle");
  Served<KORCurve> line(lineElement, "KORLine");
  Served<KORSurface> plane(planeElement, "KORPlane");
  ASSERT_TRUE(circle.it && line.it && plane.it);

  KORCrvParam onCircle;
  circle->CreateParam(0.0, 1, onCircle);
  const KORMathPoint circlePoint = circle->EvalPoint(onCircle);
  const int circleFoot = scene.builder.Point(XyzOf(circlePoint));
  const int lineFoot = scene.builder.Point(place.At(3.0, 0.0, 2.0));
  scene.model.Script("gsoipp", {0, {circleFoot, lineFoot}, {2.0}});
  KORDistanceMinCrvCrvKORVA curves(scene.Factory(), circle.it, line.it);
  curves.Run();
  EXPECT_DOUBLE_EQ(curves.GetDistance(), 2.0);
  KORPointOnCurve* onFirst = curves.GetPointOnCurve(circle.it);
  KORPointOnCurve* onSecond = curves.GetPointOnCurve(line.it);
  ASSERT_TRUE(onFirst && onSecond);
  EXPECT_LT(Gap(onFirst->GetMathPoint(), circlePoint), 1e-9);
  EXPECT_LT(Gap(onSecond->GetMathPoint(), KORLegacyCurveTest::Pt(place.At(3.0, 0.0, 2.0))), 1e-9);
  EXPECT_EQ(curves.GetPointOnCurve(nullptr), nullptr);
  EXPECT_FALSE(curves.NextPoint());

  const Xyz onPlane = place.At(-4.0, 6.0, -1.0);
  const int surfaceFoot = scene.builder.Point(onPlane);
  scene.model.Script("gsoipp", {0, {lineFoot, surfaceFoot}, {3.0}});
  KORDistanceMinCrvSurKORVA curveSurface(scene.Factory(), line.it, plane.it);
  curveSurface.Run();
  EXPECT_TRUE(curveSurface.NextPoint());
  EXPECT_FALSE(curveSurface.NextPoint());
  EXPECT_DOUBLE_EQ(curveSurface.GetDistance(), 3.0);
  EXPECT_EQ(curveSurface.GetPointOnSurface(), nullptr); // the test factory only records the parameter
  ASSERT_EQ(scene.Test().surfaceParams.size(), 1u);
  EXPECT_EQ(scene.Test().surfaces[0], plane.it);
  EXPECT_LT(Gap(plane->EvalPoint(scene.Test().surfaceParams[0]), KORLegacyCurveTest::Pt(onPlane)), 1e-9);
  EXPECT_EQ(curveSurface.GetPointOnSurface(nullptr), nullptr);
  EXPECT_LT(Gap(MathOf(curveSurface.GetCartesianPoint(plane.it)), KORLegacyCurveTest::Pt(onPlane)), 1e-12);
}

// The point/surface distance projects its input point with the legacy inversion.
TEST(KORLegacyDistanceTest, PointSurfaceProjectsTheInputPointOntoTheSurface)
{
  const TiltedPlace place;
  LegacyScene scene;
  const int planeElement = BoundedPlane(scene.builder, place.origin, place);
  const int pointElement = scene.builder.Point(place.At(2.5, -7.0, 4.0));
  const int footElement = scene.builder.Point(place.At(2.5, -7.0));
  Served<KORSurface> plane(planeElement, "KORPlane");
  Served<KORPoint> point(pointElement, "KORCartesianPoint");
  scene.model.Script("gsoipp", {0, {pointElement, footElement}, {4.0}});
  KORDistanceMinPtSurKORVA distance(scene.Factory(), point.it, plane.it);
  distance.Run();
  EXPECT_DOUBLE_EQ(distance.GetDistance(), 4.0);
  EXPECT_EQ(distance.GetPointOnSurface(), nullptr);
  ASSERT_EQ(scene.Test().surfaceParams.size(), 1u);
  EXPECT_LT(Gap(plane->EvalPoint(scene.Test().surfaceParams[0]), KORLegacyCurveTest::Pt(place.At(2.5, -7.0))),
            1e-9);
  EXPECT_FALSE(distance.NextPoint());

  // A failed inversion is raised there, with its code; a point whose position cannot be read is not
  // made, and nothing is raised.
  scene.model.InjectFailure("wsddow", 1, 1009);
  EXPECT_EQ(LegacyCodeOf([&] { distance.GetPointOnSurface(); }), 1009);
  scene.model.InjectFailure("girmat", 1, 1004);
  EXPECT_EQ(LegacyCodeOf([&] { EXPECT_EQ(distance.GetPointOnSurface(), nullptr); }), 0);
  EXPECT_EQ(scene.Test().surfaceParams.size(), 1u);
}

// Inputs that are no legacy elements give no solution and no error; the kernel is not called.
TEST(KORLegacyDistanceTest, NonLegacyInputsGiveNoSolutionAndTheirErrorLine)
{
  LegacyScene scene;
  scene.model.SetLogging(true);
  KORLine* line = scene.Root()->CreateLine(KORMathPoint(0, 0, 0), KORMathPoint(1, 2, 3));
  KORPoint* point = scene.Root()->CreateCartesianPoint(4.0, 5.0, 6.0);
  struct Case
  {
    const char* name;
    std::function<KORTOVOperator*()> make;
    const char* errorLine;
  };
  KORGeoFactory* factory = scene.Factory();
  const Case cases[] = {
    {"curve/curve", [&] { return new KORDistanceMinCrvCrvKORVA(factory, line, line); },
     " KORDistanceMinCrvCrvKORVA::NextPoint error ... \n"},
    {"point/curve", [&] { return new KORDistanceMinPtCrvKORVA(factory, point, line); },
     " KORDistanceMinPtCrvKORVA::NextPoint error ... \n"},
    {"point/surface", [&] { return new KORDistanceMinPtSurKORVA(factory, point, nullptr); },
     " KORDistanceMinPtSurKORVA::NextPoint error ... \n"},
    {"curve/surface", [&] { return new KORDistanceMinCrvSurKORVA(factory, line, nullptr); }, ""},
  };
  for (const Case& item : cases)
  {
    SCOPED_TRACE(item.name);
    std::unique_ptr<KORTOVOperator> distance(item.make());
    CapturedErrorStream err;
    EXPECT_EQ(distance->Run(), 0);
    EXPECT_EQ(err.Text(), item.errorLine);
  }
  EXPECT_EQ(scene.model.CountCalls("gsoipp"), 0);
  KORDistanceMinPtCrvKORVA pointCurve(factory, point, line);
  CapturedErrorStream err;
  pointCurve.Run();
  EXPECT_FALSE(pointCurve.NextPoint());
  EXPECT_EQ(pointCurve.GetPointOnCurve(), nullptr);
  EXPECT_EQ(pointCurve.GetCrvParam().GetArcNumber(), KORCrvParam().GetArcNumber());
  EXPECT_EQ(pointCurve.GetDistance(), 0.0);
}

// The statuses that raise: gsoipp at the run, the inversion when a point is made on a curve; the
// inversion of GetCrvParam is not tested and gives the default parameter. A failed run leaves no
// solution of an earlier run; a second run gives the same results.
TEST(KORLegacyDistanceTest, TestedStatusesRaiseAndReset)
{
  const TiltedPlace place;
  LegacyScene scene;
  const int lineElement = scene.builder.Line(place.origin, place.d2, -10.0, 10.0);
  const int pointElement = scene.builder.Point(place.At(1.0, 0.0, 1.0));
  const int footElement = scene.builder.Point(place.origin);
  Served<KORCurve> line(lineElement, "KORLine");
  Served<KORPoint> point(pointElement, "KORCartesianPoint");
  KORDistanceMinPtCrvKORVA distance(scene.Factory(), point.it, line.it);
  for (int run = 0; run < 2; ++run)
  {
    scene.model.Script("gsoipp", {0, {pointElement, footElement}, {1.5}});
    distance.Run();
    EXPECT_DOUBLE_EQ(distance.GetDistance(), 1.5);
    EXPECT_NEAR(distance.GetCrvParam().GetLocalParam(), 0.0, 1e-12);
    EXPECT_EQ(distance.GetCrvParam().GetArcNumber(), 1);
  }
  scene.model.InjectFailure("wsddow", 1, 1008);
  EXPECT_EQ(LegacyCodeOf([&] { distance.GetPointOnCurve(); }), 1008);
  scene.model.InjectFailure("wsddow", 1, 1008);
  EXPECT_EQ(distance.GetCrvParam().GetLocalParam(), KORCrvParam().GetLocalParam());

  scene.model.Script("gsoipp", {4577, {}, {}});
  EXPECT_EQ(LegacyCodeOf([&] { distance.Run(); }), 4577);
  EXPECT_FALSE(distance.NextPoint());
  EXPECT_EQ(distance.GetDistance(), 0.0);
  EXPECT_EQ(distance.GetCartesianPoint(point.it), nullptr);
  EXPECT_EQ(scene.model.BracketDepth(), 0);
}

TEST(KORLegacyDistanceTest, UnimplementedOperationsWriteTheirLineAndAnswerNeutrally)
{
  LegacyScene scene;
  KORDistanceMinPtSurKORVA pointSurface(scene.Factory(), nullptr, nullptr);
  KORDistanceMinPtCrvKORVA pointCurve(scene.Factory(), nullptr, nullptr);
  KORMathPoint origin;
  struct Case
  {
    std::function<void()> call;
    const char* line;
  };
  const Case cases[] = {
    {[&] { EXPECT_EQ(pointSurface.GetAbsoluteMinDistance(), 0.0); },
     "KORDistanceMinPtSurKORVA::GetAbsoluteMinDistance() not yet implemented "},
    {[&] { pointSurface.SetLimits(KORSurLimits()); }, "KORDistanceMinPtSurKORVA::SetLimits not yet implemented "},
    {[&] { pointSurface.SetPoint(origin); }, "KORDistanceMinPtSurKORVA::SetPoint not yet implemented "},
    {[&] { pointSurface.SetPoint(static_cast<KORPoint*>(nullptr)); },
     "KORDistanceMinPtSurKORVA::SetPoint not yet implemented "},
    {[&] { pointSurface.SetPointAndInit(origin, KORSurParam()); },
     "KORDistanceMinPtSurKORVA::SetPointAndInit not yet implemented "},
    {[&] { pointSurface.SetPointAndInit(static_cast<KORPoint*>(nullptr), KORSurParam()); },
     "KORDistanceMinPtSurKORVA::SetPointAndInit not yet implemented "},
    {[&] { pointSurface.SetSearchOnBoundary(1); },
     "KORDistanceMinPtSurKORVA::SetSearchOnBoundary not yet implemented "},
    {[&] { pointSurface.SetDistanceType(KORDistanceType(0)); },
     "KORDistanceMinPtSurKORVA::SetDistanceType not yet implemented "},
    {[&] { pointSurface.SetMaximumValue(1.0); }, "KORDistanceMinPtSurKORVA::SetMaximumValue not yet implemented "},
    {[&] { EXPECT_EQ(pointSurface.IsASolution(), 0); }, "KORDistanceMinPtSurKORVA::IsASolution not yet implemented "},
    {[&] { pointSurface.GetSurParam(); }, "KORDistanceMinPtSurKORVA::GetSurParam not yet implemented "},
    {[&] { pointCurve.SetLimits(KORCrvLimits()); }, "KORDistanceMinPtCrvKORVA::SetLimits not yet implemented "},
  };
  for (const Case& item : cases)
  {
    CapturedErrorStream err;
    item.call();
    EXPECT_EQ(err.Text(), std::string(item.line) + "\n");
  }
}
