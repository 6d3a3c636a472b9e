#include "KORCrvEvalCommand.h"
#include "KORCrvParam.h"
#include "KORFrFOpeInputError.h"
#include "KORGeoFactory.h"
#include "KORGeodesicCircleMk2.h"
#include "KORGeodesicOperator.h"
#include "KORGeodesicResultMk2.h"
#include "KORMathAxis.h"
#include "KORMathDirection.h"
#include "KORMathSetOfPointsND.h"
#include "KORPCircle.h"
#include "KORPCurve.h"
#include "KORPLine.h"
#include "KORPlane.h"
#include "KORSphere.h"
#include "KORRaisedId.h"
#include "KORSurface.h"
#include "KORGeodesicTestSupport.h"
#include "Support/KORFrFTestContainer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <numbers>
#include <sstream>
#include <vector>

namespace
{
constexpr double kGeoOpPi = std::numbers::pi;

struct GeoOpDeleter
{
  void operator()(KORGeodesicOperator* iOperator) const { Remove(iOperator); }
};
using GeoOpPtr = std::unique_ptr<KORGeodesicOperator, GeoOpDeleter>;

// The sampled end points of the operator's first result, in space.
std::vector<KORMathPoint> GeoOpEndPoints(const KORGeodesicOperator* iOperator)
{
  const auto* holder = static_cast<const KORGeodesicOperatorMk2*>(iOperator);
  std::vector<KORMathPoint> points;
  if (!holder->GetResults())
    return points;
  const KORMathSetOfPointsND& states = holder->GetResults()->GetStates();
  for (long i = 0; i < states.GetNumberOfPoints(); ++i)
  {
    KORSurParam param;
    holder->GetResults()->GetSurface()->CreateParam(states.GetPoint(i)[0], states.GetPoint(i)[1], param);
    points.push_back(holder->GetResults()->GetSurface()->EvalPoint(param));
  }
  return points;
}
} // namespace

TEST(KORGeodesicCircle, OnASphereTheSmallCircleAtTheAngleOfTheRadius)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const KORMathVector x(0.8, 0.36, 0.48), y(-0.6, 0.48, 0.64);
  const KORMathAxis axis(KORMathPoint(-2.0, 1.0, 0.5), x, y, x ^ y);
  const double radius = 3.0, rho = 1.5;
  KORSurface* sphere = factory->CreateSphere(axis, radius);
  // Opposite the first direction and near the equator: the circle stays clear of the seam and poles.
  const KORMathVector out = std::cos(0.1) * -x + std::sin(0.1) * (x ^ y);
  const KORMathPoint centre = axis.GetOrigin() + radius * out;
  KORSurParam param;
  sphere->GetParam(centre, param);
  GeoOpPtr circle(CreateGeodesicCircle(factory, sphere, &param, rho, nullptr, 0.0, 2.0 * kGeoOpPi, BASIC));
  EXPECT_EQ(static_cast<KORGeodesicCheminementMk2*>(circle.get())->GetDiagnostic(), 0);
  const std::vector<KORMathPoint> ends = GeoOpEndPoints(circle.get());
  ASSERT_GE(ends.size(), 11u);
  for (const KORMathPoint& point : ends)
    EXPECT_NEAR(KORGeoTestAngle(point - axis.GetOrigin(), out), rho / radius, 1e-7);
  EXPECT_LT(ends.front().DistanceTo(ends.back()), 1e-7);
  KORListPtrKORPCurve curves = circle->GetGeodesic();
  ASSERT_EQ(curves.Size(), 1);
  // Between the samples the p-spline holds the circle to the resolution (as an arc of the sphere).
  for (const KORMathPoint& point : KORGeoTestSamples(*curves[1], 2000))
  {
    EXPECT_NEAR(KORGeoTestAngle(point - axis.GetOrigin(), out), rho / radius, container.Resolution() / radius);
    EXPECT_NEAR(point.DistanceTo(axis.GetOrigin()), radius, 1e-9);
  }
  // Each Run adds one more result.
  circle->Run();
  EXPECT_EQ(circle->GetGeodesic().Size(), 2);
}

TEST(KORGeodesicCircle, OnAPlaneTheCircleOfTheRadiusThatSurvivesSaveAndLoad)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const KORMathVector x(0.8, 0.36, 0.48), y(-0.6, 0.48, 0.64);
  KORPlane* plane = factory->CreatePlane(KORMathPlane(KORMathPoint(3.0, -1.0, 2.0), x, y));
  plane->SetMode(KORTOVMode(1));
  const KORMathPoint centre(3.0 + 0.8, -1.0 + 0.36, 2.0 + 0.48);
  KORSurParam param;
  plane->GetParam(centre, param);
  const double rho = 2.5;
  KORMathVector su, sv;
  plane->EvalFirstDeriv(param, su, sv);
  for (KORMathVector* direction : {static_cast<KORMathVector*>(nullptr), &sv})
  {
    GeoOpPtr circle(CreateGeodesicCircle(factory, plane, &param, rho, direction, 0.0, 2.0 * kGeoOpPi, BASIC));
    const std::vector<KORMathPoint> ends = GeoOpEndPoints(circle.get());
    ASSERT_GE(ends.size(), 11u);
    // Angles from the given direction, or from the first partial derivative.
    const KORMathVector first = direction ? sv : su;
    EXPECT_LT(KORGeoTestAngle(ends.front() - centre, first), 1e-10);
    EXPECT_LT(ends.front().DistanceTo(ends.back()), 1e-9);
    for (const KORMathPoint& point : ends)
      EXPECT_NEAR(point.DistanceTo(centre), rho, 1e-9);
    KORListPtrKORPCurve curves = circle->GetGeodesic();
    ASSERT_EQ(curves.Size(), 1);
    for (const KORMathPoint& point : KORGeoTestSamples(*curves[1], 2000))
      EXPECT_NEAR(point.DistanceTo(centre), rho, container.Resolution());
    if (direction)
      continue;

    curves[1]->SetMode(KORTOVMode(1));
    std::stringstream stream;
    KORSaveTOVContainer(factory, stream);
    KORGeoFactory* reloaded = KORLoadTOVContainer(stream);
    ASSERT_NE(reloaded, nullptr);
    auto* read = dynamic_cast<KORCurve*>(reloaded->FindObjectFromTag(curves[1]->GetPersistentTag()));
    ASSERT_NE(read, nullptr);
    const std::vector<KORMathPoint> before = KORGeoTestSamples(*curves[1]), after = KORGeoTestSamples(*read);
    for (std::size_t i = 0; i < before.size(); ++i)
      EXPECT_LT(before[i].DistanceTo(after[i]), 1e-12);
    KORCloseTOVContainer(reloaded);
  }
}

// Between the sampled end points the curve holds the true circle to the factory's resolution, on a
// plane tilted off the origin: full turns and arcs, from the first partial derivative or a given
// direction; each end point lies on the curve it gave.
TEST(KORGeodesicCircle, OnAPlaneTheCurveHoldsTheCircleBetweenItsSamples)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const KORMathVector x(0.8, 0.36, 0.48), y(-0.6, 0.48, 0.64);
  const KORMathVector normal = x ^ y;
  KORPlane* plane = factory->CreatePlane(KORMathPlane(KORMathPoint(-7.0, 4.0, 11.0), x, y));
  const KORMathPoint centre = KORMathPoint(-7.0, 4.0, 11.0) + 1.3 * x - 0.4 * y;
  KORSurParam param;
  plane->GetParam(centre, param);
  KORMathVector tilted = 0.6 * x + 0.8 * y;
  struct Case
  {
    double radius;
    double start;
    double end;
    KORMathVector* direction;
  };
  const Case cases[] = {{2.0, 0.0, 2.0 * kGeoOpPi, nullptr},
                        {2.0, -1.0, 1.0 + 2.0 * kGeoOpPi, &tilted},
                        {7.5, 0.4, 2.9, nullptr},
                        {0.3, 0.0, 2.0 * kGeoOpPi, &tilted}};
  const double resolution = container.Resolution();
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.radius);
    GeoOpPtr circle(CreateGeodesicCircle(factory, plane, &param, c.radius, c.direction, c.start, c.end, BASIC));
    KORListPtrKORPCurve curves = circle->GetGeodesic();
    ASSERT_EQ(curves.Size(), 1);
    const std::vector<KORMathPoint> samples = KORGeoTestSamples(*curves[1], 3000);
    double worst = 0.0;
    for (const KORMathPoint& point : samples)
    {
      const KORMathVector from = point - centre;
      worst = std::max({worst, std::fabs(from.Norm() - c.radius), std::fabs(from * normal)});
    }
    EXPECT_LE(worst, resolution);
    // It runs from the start angle to the end angle.
    KORMathVector first = tilted, sv;
    if (!c.direction)
      plane->EvalFirstDeriv(param, first, sv);
    first.Normalize();
    const KORMathVector second = normal ^ first;
    const auto at = [&](double iAngle)
    { return centre + c.radius * (std::cos(iAngle) * first + std::sin(iAngle) * second); };
    EXPECT_LT(samples.front().DistanceTo(at(c.start)), 1e-9);
    EXPECT_LT(samples.back().DistanceTo(at(c.end)), 1e-9);
    for (const KORMathPoint& end : GeoOpEndPoints(circle.get()))
      EXPECT_NEAR(end.DistanceTo(centre), c.radius, 1e-9);
  }
}

// A parallel of a p-circle on a tilted plane is the concentric circle, held between the samples too.
TEST(KORGeodesicParallel, ParallelOfACircleHoldsTheConcentricCircle)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const KORMathVector x(0.8, 0.36, 0.48), y(-0.6, 0.48, 0.64);
  const KORMathPoint origin(5.0, -3.0, 8.0);
  KORPlane* plane = factory->CreatePlane(KORMathPlane(origin, x, y));
  const KORMathPoint centre = origin + 2.0 * x + 1.0 * y;
  KORSurParam param;
  plane->GetParam(centre, param);
  KORPCurve* circle = factory->CreatePCircle(3.0, param, 0.0, 2.0 * kGeoOpPi, plane);
  for (const double distance : {1.2, -2.5})
  {
    SCOPED_TRACE(distance);
    GeoOpPtr parallel(CreateGeodesicParallel(factory, circle, distance, BASIC));
    const std::vector<KORMathPoint> ends = GeoOpEndPoints(parallel.get());
    ASSERT_GE(ends.size(), 2u);
    const double radius = ends.front().DistanceTo(centre);
    EXPECT_NEAR(std::fabs(radius - 3.0), std::fabs(distance), 1e-9);
    KORListPtrKORPCurve curves = parallel->GetGeodesic();
    ASSERT_EQ(curves.Size(), 1);
    double worst = 0.0;
    for (const KORMathPoint& point : KORGeoTestSamples(*curves[1], 3000))
      worst = std::max(worst, std::fabs(point.DistanceTo(centre) - radius));
    EXPECT_LE(worst, container.Resolution());
  }
}

// At a pole of the sphere no geodesic can be integrated: the evaluation gives the last point reached
// (the centre), the sampling stops with a diagnostic, and nothing is left unset.
TEST(KORGeodesicCircle, AGeodesicThatCannotBeIntegratedGivesTheLastPointReached)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const KORMathAxis axis(KORMathPoint(1, 2, 3), KORMathVector(1, 0, 0), KORMathVector(0, 1, 0),
                         KORMathVector(0, 0, 1));
  KORSurface* sphere = factory->CreateSphere(axis, 2.0);
  KORSurParam pole;
  sphere->GetParam(KORMathPoint(1, 2, 5), pole);
  KORMathVector su, sv;
  sphere->EvalFirstDeriv(pole, su, sv);
  ASSERT_LT(std::min(su.Norm(), sv.Norm()), 1e-9);
  KORMathVector direction(1, 1, 0);
  GeoOpPtr circle(CreateGeodesicCircle(factory, sphere, &pole, 0.5, &direction, 0.0, kGeoOpPi, BASIC));
  auto* sampled = static_cast<KORGeodesicCheminementMk2*>(circle.get());
  EXPECT_NE(sampled->GetDiagnostic(), 0);
  double uv[2] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::quiet_NaN()};
  sampled->Eval(0.3, uv);
  EXPECT_EQ(uv[0], pole.GetParamU());
  EXPECT_EQ(uv[1], pole.GetParamV());
  EXPECT_EQ(circle->GetGeodesic().Size(), 0);
}

TEST(KORGeodesicParallel, OnAPlaneTheOffsetSegmentOnEitherSide)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const KORMathVector x(0.8, 0.36, 0.48), y(-0.6, 0.48, 0.64);
  const KORMathPoint origin(3.0, -1.0, 2.0);
  KORPlane* plane = factory->CreatePlane(KORMathPlane(origin, x, y));
  KORSurParam a, b;
  plane->GetParam(origin + 1.0 * x, a);
  plane->GetParam(origin + 4.0 * x + 4.0 * y, b);
  KORPLine* line = factory->CreatePLine(a, b, plane);
  const KORMathPoint start = plane->EvalPoint(a), end = plane->EvalPoint(b);
  KORMathVector along = end - start;
  along.Normalize();
  // The side of N x T.
  const KORMathVector side = KORMathVector(plane->EvalNormal(a)) ^ along;
  for (const double distance : {1.5, -0.75})
  {
    GeoOpPtr parallel(CreateGeodesicParallel(factory, line, distance, BASIC));
    const std::vector<KORMathPoint> ends = GeoOpEndPoints(parallel.get());
    ASSERT_GE(ends.size(), 2u);
    EXPECT_LT(ends.front().DistanceTo(start + distance * side), 1e-9);
    EXPECT_LT(ends.back().DistanceTo(end + distance * side), 1e-9);
    KORListPtrKORPCurve curves = parallel->GetGeodesic();
    ASSERT_EQ(curves.Size(), 1);
    for (const KORMathPoint& point : KORGeoTestSamples(*curves[1]))
    {
      EXPECT_NEAR((point - start) * side, distance, 1e-9);
      const double t = (point - start) * along;
      EXPECT_GE(t, -1e-9);
      EXPECT_LE(t, (end - start).Norm() + 1e-9);
    }
    // Evaluations are cached per x; x beyond [0, 1] is evaluated at the end.
    auto* sampled = static_cast<KORGeodesicCheminementMk2*>(parallel.get());
    const long marched = sampled->GetNumberOfEvaluations();
    double uv[2], beyond[2];
    sampled->Eval(0.0, uv);
    EXPECT_EQ(sampled->GetNumberOfEvaluations(), marched);
    sampled->Eval(1.5, beyond);
    EXPECT_EQ(sampled->GetNumberOfEvaluations(), marched + 1);
    sampled->Eval(1.0, uv);
    EXPECT_EQ(uv[0], beyond[0]);
    EXPECT_EQ(uv[1], beyond[1]);
  }
}

TEST(KORGeodesicOperator, BadInputIsRefused)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORPlane* plane = factory->CreatePlane();
  KORSurParam centre;
  plane->CreateParam(0.5, 0.5, centre);
  KORSurParam far;
  plane->CreateParam(2.0, 1.0, far);
  KORPLine* line = factory->CreatePLine(centre, far, plane);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  KORMathVector zero(0, 0, 0), bad(nan, 1, 0);
  struct Case
  {
    std::function<void()> call;
    unsigned int id;
  };
  const Case cases[] = {
    {[&] { CreateGeodesicCircle(factory, nullptr, &centre, 1.0, nullptr, 0.0, 1.0, BASIC); }, 0x20003},
    {[&] { CreateGeodesicCircle(factory, plane, nullptr, 1.0, nullptr, 0.0, 1.0, BASIC); }, 0x20003},
    {[&] { CreateGeodesicCircle(nullptr, plane, &centre, 1.0, nullptr, 0.0, 1.0, BASIC); }, 0x20003},
    {[&] { CreateGeodesicCircle(factory, plane, &centre, nan, nullptr, 0.0, 1.0, BASIC); }, 0x20008},
    {[&] { CreateGeodesicCircle(factory, plane, &centre, -1.0, nullptr, 0.0, 1.0, BASIC); }, 0x20008},
    // A circle that is a point at the resolution: no radius, a radius below it, an empty range.
    {[&] { CreateGeodesicCircle(factory, plane, &centre, 0.0, nullptr, 0.0, 1.0, BASIC); }, 0x20008},
    {[&] { CreateGeodesicCircle(factory, plane, &centre, 4e-4, nullptr, 0.0, 2.0 * kGeoOpPi, BASIC); }, 0x20008},
    {[&] { CreateGeodesicCircle(factory, plane, &centre, 1.0, nullptr, 0.7, 0.7, BASIC); }, 0x20008},
    {[&] { CreateGeodesicCircle(factory, plane, &centre, std::numeric_limits<double>::infinity(), nullptr, 0.0, 1.0,
                                BASIC); },
     0x20008},
    {[&] { CreateGeodesicCircle(factory, plane, &centre, 1.0, &zero, 0.0, 1.0, BASIC); }, 0x20008},
    {[&] { CreateGeodesicCircle(factory, plane, &centre, 1.0, &bad, 0.0, 1.0, BASIC); }, 0x20008},
    {[&] { CreateGeodesicCircle(factory, plane, &centre, 1.0, nullptr, 0.0, nan, BASIC); }, 0x20008},
    {[&] { CreateGeodesicParallel(factory, nullptr, 1.0, BASIC); }, 0x20003},
    {[&] { CreateGeodesicParallel(nullptr, line, 1.0, BASIC); }, 0x20003},
    {[&] { CreateGeodesicParallel(factory, line, nan, BASIC); }, 0x20008},
  };
  for (const Case& c : cases)
    EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>(c.call), c.id);
  const std::string missing = KORFrFDiagnosticOf([&] { CreateGeodesicParallel(factory, nullptr, 1.0, BASIC); });
  EXPECT_NE(missing.find("KORPCurve"), std::string::npos) << missing;
  KORGeodesicOperator* none = nullptr;
  Remove(none);
  EXPECT_EQ(none, nullptr);
}
