#include "GeoFactoryTestFactory.h"
#include "KORExpectNear.h"
#include "KORGeometricObjectsInputError.h"
#include "KORGeometricObjectsInternalError.h"
#include "KORMathCircleArc2D.h"
#include "KORMathConstants.h"
#include "KORMathLine2D.h"
#include "KORMathPoint2D.h"
#include "KORMathVector2D.h"
#include "Support/TestTypeCodes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace
{
class GeoFactoryCurvesTest : public ::testing::Test, public GeoFactoryTestFixture
{
protected:
  GeoFactoryTestFactory factory;

  // The line that the factory's line creation sets and returns.
  GeoFactoryTestCurve* PrepareLine()
  {
    auto* impl = new GeoFactoryTestCurve;
    factory.line = impl;
    factory.lineInterface = Serve<KORLine>(impl);
    return impl;
  }

  KORLine* NewCurve(GeoFactoryTestCurve** oImpl = nullptr)
  {
    auto* impl = new GeoFactoryTestCurve;
    if (oImpl)
      *oImpl = impl;
    return Serve<KORLine>(impl);
  }

  const std::tuple<KORMathPoint, KORMathDirection>& LineArguments() const
  {
    return factory.Arguments<KORMathPoint, KORMathDirection>("CreateLineBasic/direction");
  }
};
} // namespace

// The line through two points starts at the first, runs towards the second, and the limits span
// the two points.
TEST_F(GeoFactoryCurvesTest, LineThroughTwoPointsGetsTheirParametersAsLimits)
{
  const struct
  {
    KORMathPoint start, end;
    KORMathDirection direction;
    double length;
  } cases[] = {
    {{1., 2., 3.}, {4., 6., 3.}, {0.6, 0.8, 0.}, 5.},
    {{0., 0., 0.}, {0., 0., -2.}, {0., 0., -1.}, 2.},
    {{-1., 1., 1.}, {1., 3., 2.}, {2. / 3., 2. / 3., 1. / 3.}, 3.},
  };
  PrepareLine();
  for (const auto& c : cases)
  {
    KORCrvLimits limits;
    ASSERT_EQ(factory.CreateLine(c.start, c.end, limits), factory.lineInterface);
    const auto& [origin, direction] = LineArguments();
    KORExpectNearPoint(origin, c.start, 1e-12);
    EXPECT_NEAR((direction - c.direction).Norm(), 0., 1e-12);
    EXPECT_NEAR(limits.GetLowParam(), 0., 1e-12);
    EXPECT_NEAR(limits.GetHighParam(), c.length, 1e-12);
  }
  EXPECT_TRUE(factory.removed.empty());
}

TEST_F(GeoFactoryCurvesTest, LineThroughCoincidentPointsIsRefusedOnlyWithLimits)
{
  PrepareLine();
  const KORMathPoint point(1., 2., 3.);
  KORCrvLimits limits;
  const auto error = GeoFactoryCaught<KORGeometricObjectsInputError>([&] { factory.CreateLine(point, point, limits); });
  ASSERT_TRUE(error);
  EXPECT_EQ(error->GetId(), 0x20008u);
  EXPECT_STREQ(error->GetStringParameter(1), "Line length");
  EXPECT_EQ(error->GetRealParameter(1), 0.);
  EXPECT_TRUE(factory.calls.empty());

  factory.CreateLine(point, point);
  EXPECT_EQ((factory.Arguments<KORMathPoint, KORMathPoint>("CreateLineBasic/points")), std::make_tuple(point, point));
}

// A new line whose defining point cannot be found on it is removed before the error goes on.
TEST_F(GeoFactoryCurvesTest, LineWhoseEndIsNotFoundLeavesTheFactory)
{
  const KORMathPoint start(1., 2., 3.);
  const KORMathPoint end(4., 6., 3.);
  for (const KORMathPoint& lost : {start, end})
  {
    factory.removed.clear();
    GeoFactoryTestCurve* line = PrepareLine();
    line->unreachable = {lost};
    KORCrvLimits limits;
    const auto error =
      GeoFactoryCaught<KORGeometricObjectsInternalError>([&] { factory.CreateLine(start, end, limits); });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->GetId(), 0x2000cu);
    EXPECT_EQ(error->GetRealParameter(1), lost.GetX());
    EXPECT_EQ(error->GetRealParameter(2), lost.GetY());
    EXPECT_EQ(error->GetRealParameter(3), lost.GetZ());
    EXPECT_EQ(factory.removed, (std::vector<KORITOVObject*>{factory.lineInterface}));
  }
}

// The copy of a line is trimmed at the points of the source's ends; a copy that cannot find them goes.
TEST_F(GeoFactoryCurvesTest, LineCopyIsTrimmedAtTheSourceEnds)
{
  GeoFactoryTestCurve* sourceImpl = nullptr;
  KORLine* source = NewCurve(&sourceImpl);
  sourceImpl->origin = KORMathPoint(1., 1., 1.);
  sourceImpl->direction = KORMathDirection(0., 1., 0.);
  sourceImpl->limits = GeoFactoryCrvLimits(2., 5.);

  GeoFactoryTestCurve* copy = PrepareLine();
  ASSERT_EQ(factory.CreateLine(source), factory.lineInterface);
  KORExpectNearPoint(std::get<0>(LineArguments()), KORMathPoint(1., 1., 1.), 1e-12);
  EXPECT_NEAR(copy->limits.GetLowParam(), 2., 1e-12);
  EXPECT_NEAR(copy->limits.GetHighParam(), 5., 1e-12);
  EXPECT_TRUE(factory.removed.empty());

  copy = PrepareLine();
  copy->unreachable = {KORMathPoint(1., 6., 1.)};
  EXPECT_TRUE(GeoFactoryCaught<KORGeometricObjectsInternalError>([&] { factory.CreateLine(source); }));
  EXPECT_EQ(factory.removed, (std::vector<KORITOVObject*>{factory.lineInterface}));
}

// An origin farther than sqrt(3) model sizes from the global origin moves to the foot of the
// perpendicular from it.
TEST_F(GeoFactoryCurvesTest, LineFromAFarOriginStartsAtTheFoot)
{
  const struct
  {
    KORMathPoint origin;
    KORMathDirection direction;
    KORMathPoint expected;
  } cases[] = {
    {{1., 2., 3.}, {1., 0., 0.}, {1., 2., 3.}},     {{17., 0., 0.}, {1., 0., 0.}, {17., 0., 0.}},
    {{100., 5., 0.}, {1., 0., 0.}, {0., 5., 0.}},   {{30., 30., 30.}, {0., 0., 1.}, {30., 30., 0.}},
    {{40., 0., 0.}, {1., 1., 0.}, {20., -20., 0.}},
  };
  factory.modelSize = 10.;
  for (const auto& c : cases)
  {
    factory.CreateLine(c.origin, c.direction);
    KORExpectNearPoint(std::get<0>(LineArguments()), c.expected, 1e-9);
  }
}

// The circle through three points: its plane's origin is the centre, and its arc starts and ends at
// the first and last points and passes the middle one.
TEST_F(GeoFactoryCurvesTest, CircleThroughThreePoints)
{
  const struct
  {
    KORMathPoint points[3];
    KORMathPoint center;
    double radius;
  } cases[] = {
    {{{1., 0., 0.}, {0., 1., 0.}, {-1., 0., 0.}}, {0., 0., 0.}, 1.},
    {{{3., 1., 2.}, {1., 3., 2.}, {-1., 1., 2.}}, {1., 1., 2.}, 2.},
    {{{0., 0., 5.}, {2., 0., 7.}, {4., 0., 5.}}, {2., 0., 5.}, 2.},
    {{{1., 0., 0.}, {0., 0., 1.}, {0., 1., 0.}}, {1. / 3., 1. / 3., 1. / 3.}, std::sqrt(2. / 3.)},
  };
  for (const auto& c : cases)
  {
    const KORMathSetOfPoints points(3, c.points);
    KORCrvLimits limits;
    factory.CreateCircle(&points, limits);
    const auto& [radius, plane, start, end] =
      factory.Arguments<double, KORMathPlane, double, double>("CreateCircleBasic");
    EXPECT_NEAR(radius, c.radius, 1e-12);
    KORExpectNearPoint(plane.GetOrigin(), c.center, 1e-12);
    const auto at = [&plane = plane, radius = radius](double iAngle) {
      return plane.EvalPoint(radius * std::cos(iAngle), radius * std::sin(iAngle));
    };
    const bool forward = at(start).DistanceTo(c.points[0]) < 1e-9;
    KORExpectNearPoint(at(forward ? start : end), c.points[0], 1e-9);
    KORExpectNearPoint(at(forward ? end : start), c.points[2], 1e-9);
    double u = 0., v = 0.;
    Projection(c.points[1], plane, u, v);
    double middle = std::atan2(v, u);
    while (middle < start)
      middle += KOR2PI;
    EXPECT_LT(middle, end);
  }
}

TEST_F(GeoFactoryCurvesTest, BezierArcsAndDegrees)
{
  KORMathPoint array[8];
  for (int i = 0; i < 8; ++i)
    array[i] = KORMathPoint(i, i * i, 0.);
  const KORMathSetOfPoints set(6, array);
  const long degrees[2] = {2, 3};
  const struct
  {
    std::function<void()> create;
    int points, arcs;
    std::vector<int> degrees;
  } cases[] = {
    {[&] { factory.CreateBezierCurve(7L, 3L, array); }, 7, 2, {3, 3}},
    {[&] { factory.CreateBezierCurve(8L, 3L, array); }, 8, 2, {3, 3}},
    {[&] { factory.CreateBezierCurve(4L, array); }, 4, 1, {3}},
    {[&] { factory.CreateBezierCurve(&set, 2L, degrees); }, 6, 2, {2, 3}},
    {[&] { factory.CreateBezierCurve(&set, 1L); }, 6, 5, {1, 1, 1, 1, 1}},
  };
  for (const auto& c : cases)
  {
    c.create();
    const auto& [points, arcs, arcDegrees, controlPoints] =
      factory.Arguments<int, int, std::vector<int>, std::vector<KORMathPoint>>("CreateBezierCurveBasic");
    EXPECT_EQ(points, c.points);
    EXPECT_EQ(arcs, c.arcs);
    EXPECT_EQ(arcDegrees, c.degrees);
    EXPECT_EQ(controlPoints, std::vector<KORMathPoint>(array, array + c.points));
  }
  const auto error = GeoFactoryCaught<KORGeometricObjectsInputError>([&] { factory.CreateBezierCurve(7L, 0L, array); });
  ASSERT_TRUE(error);
  EXPECT_EQ(error->GetId(), 0x20005u);
}

// A 3D spline through three chosen coordinates of 4D points, parameterised by chord length.
TEST_F(GeoFactoryCurvesTest, SplineThroughChosenCoordinates)
{
  KORMathSetOfPointsND points(4);
  const double rows[4][4] = {{0., 0., 0., 0.}, {3., 0., 0., 4.}, {3., 2., 0., 4.}, {3., 2., 6., 4.}};
  for (const auto& row : rows)
    points.AddPoint(row);
  factory.CreateSplineCurve(&points, 3L, 0L, 2L, nullptr);
  const auto& [set, parameters] =
    factory.Arguments<KORMathSetOfPointsNDWithVectors, std::vector<double>>("CreateSplineCurveBasic/vectors");
  EXPECT_EQ(parameters, (std::vector<double>{0., 5., 7., 13.}));
  ASSERT_EQ(set.GetDimension(), 3);
  ASSERT_EQ(set.GetNumberOfPoints(), 4);

  double tangents[16];
  points.ComputeTangents(parameters.data(), tangents);
  const int chosen[3] = {3, 0, 2};
  for (int k = 0; k < 4; ++k)
    for (int c = 0; c < 3; ++c)
    {
      EXPECT_EQ(set.GetPoint(k)[c], rows[k][chosen[c]]);
      EXPECT_EQ(set.GetVector(k)[c], tangents[chosen[c] * 4 + k]);
    }
}

TEST_F(GeoFactoryCurvesTest, SplinesRefuseTooFewDimensionsOrPoints)
{
  KORMathSetOfPointsND flat(2);
  const double xy[2][2] = {{0., 0.}, {1., 1.}};
  flat.AddPoint(xy[0]);
  flat.AddPoint(xy[1]);
  KORMathSetOfPointsND single(3);
  const double xyz[3] = {1., 2., 3.};
  single.AddPoint(xyz);
  const KORMathSetOfPointsNDWithVectors planar(2);
  const std::function<void()> refused[] = {
    [&] { factory.CreateSplineCurve(&flat, 0L, 1L, 1L, nullptr); },
    [&] { factory.CreateSplineCurve(&single, 0L, 1L, 2L, nullptr); },
    [&] { factory.CreateSplineCurve(&planar, nullptr); },
  };
  for (const auto& create : refused)
  {
    const auto error = GeoFactoryCaught<KORGeometricObjectsInternalError>(create);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->GetId(), 0x20002u);
    EXPECT_STREQ(error->GetStringParameter(1), "KORSplineCurve");
  }
  KORMathSetOfPointsND pair(3);
  pair.AddPoint(xyz);
  pair.AddPoint(xyz);
  const auto error =
    GeoFactoryCaught<KORGeometricObjectsInputError>([&] { factory.CreateSplineCurve(&pair, 0L, 1L, 3L, nullptr); });
  ASSERT_TRUE(error);
  EXPECT_EQ(error->GetId(), 0x20006u);
  EXPECT_TRUE(factory.calls.empty());
}

TEST_F(GeoFactoryCurvesTest, SimCurveOfOneCurve)
{
  GeoFactoryTestCurve* impl = nullptr;
  KORLine* curve = NewCurve(&impl);
  impl->limits = GeoFactoryCrvLimits(0.5, 2.5);
  factory.CreateSimCurve(curve);
  const auto& [curves, limits, orientations, gap] =
    factory.Arguments<KORListPtrKORCurve, std::vector<KORCrvLimits>, KORRawCollint, double>(
      "CreateSimCurveBasic/lists");
  ASSERT_EQ(curves.Size(), 1);
  EXPECT_EQ(curves[1], curve);
  ASSERT_EQ(limits.size(), 1u);
  EXPECT_EQ(limits[0].GetLowParam(), 0.5);
  EXPECT_EQ(limits[0].GetHighParam(), 2.5);
  ASSERT_EQ(orientations.Size(), 1);
  EXPECT_EQ(orientations[1], 1);
  EXPECT_EQ(gap, 0.);
}

// A point on an edge curve keeps the placements on curves of the edge curve; another point on a
// curve is placed on the edge curve itself at its own parameter.
TEST_F(GeoFactoryCurvesTest, PointOnEdgeCurveKeepsThePlacementsOnTheEdgeCurve)
{
  KORLine* curves[3] = {NewCurve(), NewCurve(), NewCurve()};
  auto* edgeImpl = new GeoFactoryTestCurve;
  edgeImpl->contained = {curves[0], curves[2]};
  KOREdgeCurve* edge = Serve<KOREdgeCurve>(edgeImpl);
  auto* pointImpl = new GeoFactoryTestPoint;
  pointImpl->typeCodes = {TestPointType, TestPointOnEdgeCurveType};
  pointImpl->specCurves = {curves[0], curves[1], curves[2]};
  pointImpl->specParams = {GeoFactoryCrvParam(0.25), GeoFactoryCrvParam(0.5), GeoFactoryCrvParam(0.75)};
  pointImpl->param = GeoFactoryCrvParam(0.125);
  KORPointOnEdgeCurve* point = Serve<KORPointOnEdgeCurve>(pointImpl);
  ASSERT_TRUE(edge && point);
  using SpecArguments = std::tuple<std::vector<const KORCurve*>, std::vector<KORCrvParam>, const KOREdgeCurve*>;

  factory.CreatePointOnEdgeCurve(static_cast<KORPointOnCurve*>(point), edge);
  {
    const auto& [kept, params, onEdge] =
      factory.Arguments<std::vector<const KORCurve*>, std::vector<KORCrvParam>, const KOREdgeCurve*>(
        "CreatePointOnEdgeCurveBasic");
    EXPECT_EQ(kept, (std::vector<const KORCurve*>{curves[0], curves[2]}));
    ASSERT_EQ(params.size(), 2u);
    EXPECT_EQ(params[0].GetParam(), 0.25);
    EXPECT_EQ(params[1].GetParam(), 0.75);
    EXPECT_EQ(onEdge, edge);
  }

  pointImpl->typeCodes = {TestPointType};
  factory.CreatePointOnEdgeCurve(static_cast<KORPointOnCurve*>(point), edge);
  const SpecArguments& single =
    factory.Arguments<std::vector<const KORCurve*>, std::vector<KORCrvParam>, const KOREdgeCurve*>(
      "CreatePointOnEdgeCurveBasic");
  EXPECT_EQ(std::get<0>(single), (std::vector<const KORCurve*>{edge}));
  ASSERT_EQ(std::get<1>(single).size(), 1u);
  EXPECT_EQ(std::get<1>(single)[0].GetParam(), 0.125);
}

// ---- Curves in the parameter plane ----

namespace
{
class GeoFactoryPCurvesTest : public GeoFactoryCurvesTest
{
protected:
  GeoFactoryTestPlane* datumImpl = nullptr;
  KORPlane* datum = nullptr;

  // The xy datum plane of the factory; its origin at (1, 2, 0) tells a projection from a parameter
  // made from the values as they are.
  void SetUp() override
  {
    datumImpl = new GeoFactoryTestPlane;
    datumImpl->plane = KORMathPlane(KORMathPoint(1., 2., 0.), KORMathVector(1., 0., 0.), KORMathVector(0., 1., 0.));
    datum = Serve<KORPlane>(datumImpl);
    factory.xyDatum = datum;
  }

  static void ExpectParam(const KORSurParam& iParam, double iU, double iV)
  {
    EXPECT_NEAR(iParam.GetParamU(), iU, 1e-12);
    EXPECT_NEAR(iParam.GetParamV(), iV, 1e-12);
  }
};
} // namespace

TEST_F(GeoFactoryPCurvesTest, PlanePointsAreProjectedOnTheDatumButCentresAreTakenAsTheyAre)
{
  factory.CreatePLine(KORMathPoint2D(3., 4.), KORMathPoint2D(5., 7.));
  {
    const auto& [support, start, end] = factory.Arguments<KORSurface*, KORSurParam, KORSurParam>("CreatePLineBasic");
    EXPECT_EQ(support, datum);
    ExpectParam(start, 2., 2.);
    ExpectParam(end, 4., 5.);
  }
  factory.CreatePLine(KORMathLine2D(KORMathPoint2D(3., 4.), KORMathPoint2D(5., 7.)));
  ExpectParam(std::get<2>(factory.Arguments<KORSurface*, KORSurParam, KORSurParam>("CreatePLineBasic")), 4., 5.);

  factory.CreatePointOnSurface(KORMathPoint2D(3., 4.));
  ExpectParam(std::get<0>(factory.Arguments<KORSurParam, KORSurface*>("CreatePointOnSurfaceBasic")), 2., 2.);

  factory.CreatePCircle(2., KORMathPoint2D(3., 4.), 0.5, 1.5);
  const auto& [radius, center, start, end, support] =
    factory.Arguments<double, KORSurParam, double, double, KORSurface*>("CreatePCircleBasic");
  EXPECT_EQ(radius, 2.);
  ExpectParam(center, 3., 4.);
  EXPECT_EQ(start, 0.5);
  EXPECT_EQ(end, 1.5);
  EXPECT_EQ(support, datum);
}

TEST_F(GeoFactoryPCurvesTest, DeprecatedArgumentOrderWritesItsBannerAtEveryCall)
{
  const std::string star(66, '*');
  const std::string banner = star + "\n" + star +
                             "\n\nKORGeoFactory::CreatePLine(iSupport,iStart,iEnd) ne plus "
                             "utiliser.\n Remplacer par CreatePLine(iStart,iEnd,iSupport). "
                             "Merci.\n\n" +
                             star + "\n" + star + "\n";
  const KORSurParam a = GeoFactorySurParam(0., 1.);
  const KORSurParam b = GeoFactorySurParam(2., 3.);
  GeoFactoryOutputCapture output;
  factory.CreatePLine(datum, a, b);
  factory.CreatePLine(a, b, datum);
  factory.CreatePLine(datum, a, b);
  EXPECT_EQ(output.Text(), banner + banner);
  ASSERT_EQ(factory.Count("CreatePLineBasic"), 3);
  for (const auto& call : factory.calls)
  {
    const auto& [support, start, end] =
      std::any_cast<const std::tuple<KORSurface*, KORSurParam, KORSurParam>&>(call.arguments);
    EXPECT_EQ(support, datum);
    ExpectParam(start, 0., 1.);
    ExpectParam(end, 2., 3.);
  }
}

TEST_F(GeoFactoryPCurvesTest, CircleThroughThreeParameters)
{
  factory.CreatePCircle(GeoFactorySurParam(4., 1.), GeoFactorySurParam(3., 2.), GeoFactorySurParam(2., 1.), datum);
  const auto& [radius, center, start, end, support] =
    factory.Arguments<double, KORSurParam, double, double, KORSurface*>("CreatePCircleBasic");
  EXPECT_NEAR(radius, 1., 1e-12);
  ExpectParam(center, 3., 1.);
  EXPECT_NEAR(start, 0., 1e-12);
  EXPECT_NEAR(end, KORPI, 1e-12);
  EXPECT_EQ(support, datum);
}

// The offset angle of an ellipse lies in [0, 2 pi), and is 0 when its arc on the major axis is
// within the resolution.
TEST_F(GeoFactoryPCurvesTest, EllipseOffsetAngleFromTheAxisSystem)
{
  const struct
  {
    double angle, majorAxis, expected;
  } cases[] = {
    {-0.1, 10., KOR2PI - 0.1}, {0.3, 10., 0.3},  {1e-5, 10., 0.},
    {-1e-5, 10., 0.},          {-0.1, 1e-3, 0.}, {-2., 1., KOR2PI - 2.},
  };
  factory.resolution = 1e-3;
  for (const auto& c : cases)
  {
    const KORMathAxis2D axis(KORMathPoint2D(5., 6.), KORMathVector2D(std::cos(c.angle), std::sin(c.angle)),
                             KORMathVector2D(-std::sin(c.angle), std::cos(c.angle)));
    factory.CreatePEllipse(axis, c.majorAxis, 1e-4, datum);
    const auto& [major, minor, offset, center, start, end, support] =
      factory.Arguments<double, double, double, KORSurParam, double, double, KORSurface*>("CreatePEllipseBasic");
    EXPECT_NEAR(offset, c.expected, 1e-12) << c.angle;
    ExpectParam(center, 5., 6.);
    EXPECT_EQ(start, 0.);
    EXPECT_EQ(end, KOR2PI);
  }
}

TEST_F(GeoFactoryPCurvesTest, ConicsWithoutExtremitiesPassNone)
{
  const KORMathAxis2D axis;
  factory.CreatePParabola(axis, 2., datum);
  EXPECT_TRUE(
    std::get<2>(factory.Arguments<KORMathAxis2D, double, std::vector<double>, KORSurface*>("CreatePParabolaBasic"))
      .empty());
  factory.CreatePParabola(axis, 2., -1., 3., datum);
  EXPECT_EQ(
    std::get<2>(factory.Arguments<KORMathAxis2D, double, std::vector<double>, KORSurface*>("CreatePParabolaBasic")),
    (std::vector<double>{-1., 3.}));
  factory.CreatePHyperbola(axis, 2., 1., datum);
  EXPECT_TRUE(std::get<3>(factory.Arguments<KORMathAxis2D, double, double, std::vector<double>, KORSurface*>(
                            "CreatePHyperbolaBasic"))
                .empty());
  factory.CreatePHyperbola(axis, 2., 1., -1., 3., datum);
  EXPECT_EQ(std::get<3>(factory.Arguments<KORMathAxis2D, double, double, std::vector<double>, KORSurface*>(
              "CreatePHyperbolaBasic")),
            (std::vector<double>{-1., 3.}));
}

// A spline of the parameter plane takes the set's own vectors, except those negligible at the size of
// their point, where the computed tangent stands.
TEST_F(GeoFactoryPCurvesTest, SplineTakesTheSetVectorsUnlessNegligible)
{
  KORMathSetOfPointsNDWithVectors points(3);
  const double rows[4][3] = {{0., 9., 0.}, {1., 9., 1.}, {2., 9., 0.}, {1000., 9., 0.}};
  const double vectors[4][3] = {{1., 5., 2.}, {0., 5., 0.}, {1., 5., -1.}, {1e-12, 5., 0.}};
  for (int k = 0; k < 4; ++k)
    points.AddPointWithVector(rows[k], vectors[k]);
  const double parameters[4] = {0., 1., 2., 3.};
  factory.CreatePSpline(&points, 0L, 2L, parameters, datum);
  const auto& [set, recorded, support] =
    factory.Arguments<KORMathSetOfPointsNDWithVectors, std::vector<double>, KORSurface*>("CreatePSplineBasic/vectors");
  EXPECT_EQ(recorded, std::vector<double>(parameters, parameters + 4));
  EXPECT_EQ(support, datum);
  ASSERT_EQ(set.GetDimension(), 2);

  double tangents[12];
  points.ComputeTangents(parameters, tangents);
  const bool own[4] = {true, false, true, false};
  for (int k = 0; k < 4; ++k)
  {
    EXPECT_EQ(set.GetPoint(k)[0], rows[k][0]);
    EXPECT_EQ(set.GetPoint(k)[1], rows[k][2]);
    EXPECT_EQ(set.GetVector(k)[0], own[k] ? vectors[k][0] : tangents[0 * 4 + k]) << k;
    EXPECT_EQ(set.GetVector(k)[1], own[k] ? vectors[k][2] : tangents[2 * 4 + k]) << k;
  }
}

TEST_F(GeoFactoryPCurvesTest, SplinesRefuseWrongDimensionsOrTooFewPoints)
{
  KORMathSetOfPointsND line(1);
  const double value = 0.;
  line.AddPoint(&value);
  KORMathSetOfPointsND pairs(2);
  const double uv[2] = {0., 1.};
  pairs.AddPoint(uv);
  pairs.AddPoint(uv);
  const KORMathSetOfPointsNDWithVectors spatial(3);
  const std::function<void()> refused[] = {
    [&] { factory.CreatePSpline(&line, 0L, 0L, nullptr, datum); },
    [&] { factory.CreatePSpline(&spatial, nullptr, datum); },
    [&] { factory.CreatePSpline(&pairs, &pairs, &pairs, &pairs, 0L, 1L, datum); },
    [&] { factory.CreatePSpline(&line, &pairs, &pairs, &pairs, 0L, 1L, datum); },
  };
  for (const auto& create : refused)
  {
    const auto error = GeoFactoryCaught<KORGeometricObjectsInternalError>(create);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->GetId(), 0x20002u);
    EXPECT_STREQ(error->GetStringParameter(1), "KORPSpline");
  }
  EXPECT_TRUE(factory.calls.empty());
}
