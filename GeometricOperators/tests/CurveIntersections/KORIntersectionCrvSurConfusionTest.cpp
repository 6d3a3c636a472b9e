#include "Support/KOROperatorTestSupport.h"
#include "Support/KORTestCurves.h"
#include "KORChildProcess.h"
#include "CurveIntersections/KORIntersectionCrvSurMk2.h"

#include "KORCircle.h"
#include "KORCreateDistance.h"
#include "KORCreateIntersection.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORDistanceMinPtCrv.h"
#include "KORDistanceMinPtSur.h"
#include "KOREdgeCurve.h"
#include "KORIntersectionCrvSur.h"
#include "KORHelix.h"
#include "KORKnotVector.h"
#include "KORLine.h"
#include "KORMathGridOfPoints.h"
#include "KORMathLine.h"
#include "KORMathSetOfPointsND.h"
#include "KORNurbsSurface.h"
#include "KORPCurve.h"
#include "KORParameterizationOption.h"
#include "KORRevolutionSurface.h"
#include "KORSphere.h"
#include "KORCylinder.h"
#include "KORSurParam.h"
#include "KORTabulatedCylinder.h"
#include "KORTorus.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <utility>
#include <vector>

namespace
{
double DistanceToCurve(KORGeoFactory* iFactory, const KORMathPoint& iPoint, KORCurve* iCurve)
{
  KORDistanceMinPtCrv* distance = CreateDistanceMin(iFactory, iPoint, iCurve);
  const double value = distance->GetDistance();
  Remove(distance);
  return value;
}

double DistanceToSurface(KORGeoFactory* iFactory, const KORMathPoint& iPoint, KORSurface* iSurface)
{
  KORDistanceMinPtSur* distance = CreateDistanceMin(iFactory, iPoint, iSurface, 1);
  const double value = distance->GetDistance();
  Remove(distance);
  return value;
}

// Eleven points of a curve within its limits.
std::vector<KORMathPoint> Samples(const KORCurve* iCurve)
{
  double low = 0.0, high = 0.0;
  iCurve->GetLimits().GetExtremities(low, high);
  std::vector<KORMathPoint> points;
  for (int k = 0; k <= 10; ++k)
    points.push_back(iCurve->EvalPoint(iCurve->CreateParam(low + 0.1 * k * (high - low))));
  return points;
}

struct Counts
{
  long points;
  long curves;
};

// Runs the intersection and checks every result against both inputs: points, the (w, u, v) sets, and
// samples of each confusion's p-curve and edge curve.
Counts Intersect(KOROperatorTestContainer& ioContainer, KORCurve* iCurve, KORSurface* iSurface)
{
  KORGeoFactory* factory = ioContainer.Factory();
  const double tolerance = 10.0 * ioContainer.Resolution();
  KORIntersectionCrvSur* intersection = CreateIntersection(factory, iCurve, iSurface, BASIC);
  const Counts counts{intersection->GetNumberOfPoints(), intersection->GetNumberOfCurves()};
  intersection->BeginningPoint();
  while (intersection->NextPoint())
  {
    KORSurParam surParam;
    intersection->GetSurfaceParam(surParam);
    KORCrvParam crvParam;
    intersection->GetCurveParam(crvParam);
    EXPECT_LT(iCurve->EvalPoint(crvParam).DistanceTo(iSurface->EvalPoint(surParam)), tolerance);
  }
  intersection->BeginningCurve();
  while (intersection->NextCurve())
  {
    const KORMathSetOfPointsND* set = intersection->GetSetOfPoints();
    for (long k = 0; k < set->GetNumberOfPoints(); ++k)
    {
      const double* x = set->GetPoint(k);
      EXPECT_LT(iCurve->EvalPoint(iCurve->CreateParam(x[0])).DistanceTo(iSurface->EvalPoint(
                  iSurface->CreateParam(x[1], x[2]))),
                tolerance)
        << k;
    }
    KORPCurve* pcurve = intersection->GetPCurve();
    KOREdgeCurve* edge = intersection->GetEdgeCurve();
    EXPECT_NE(pcurve, nullptr);
    EXPECT_NE(edge, nullptr);
    if (!pcurve || !edge)
      continue;
    for (const KORMathPoint& point : Samples(pcurve))
      EXPECT_LT(DistanceToCurve(factory, point, iCurve), tolerance);
    for (const KORMathPoint& point : Samples(edge))
    {
      EXPECT_LT(DistanceToCurve(factory, point, iCurve), tolerance);
      EXPECT_LT(DistanceToSurface(factory, point, iSurface), tolerance);
    }
  }
  Remove(intersection);
  return counts;
}

// A bicubic surface over [0, 1]^2 of 4 x 4 poles on a gentle dome.
KORNurbsSurface* BicubicDome(KORGeoFactory* iFactory)
{
  const double knots[2] = {0.0, 1.0};
  const long multiplicities[2] = {4, 4};
  const KORKnotVector vector(3, 0, 2, knots, multiplicities);
  KORMathGridOfPoints poles(4, 4);
  for (long i = 0; i < 4; ++i)
    for (long j = 0; j < 4; ++j)
      poles.SetPoint(KORMathPoint(i, j, 0.3 * std::sin(0.9 * i) * std::cos(0.7 * j)), i, j);
  return iFactory->CreateNurbsSurface(vector, vector, 0, poles, nullptr, KORParameterizationAsGiven);
}

// z = x^2 for x in [0, 2]: a parabola as a quadratic NURBS curve in the plane y = 0.
KORCurve* Parabola(KORGeoFactory* iFactory)
{
  return KORTestNurbsThrough(iFactory, 2, {KORMathPoint(0., 0., 0.), KORMathPoint(1., 0., 0.), KORMathPoint(2., 0., 4.)});
}

// The cylinder over the parabola y = x^2 of the plane z = 0, along z, and the circle of radius sqrt(2)
// about (0, 0, 1) at height 1: x^2 + x^4 = 2 at x = +-1.
std::pair<KORCurve*, KORSurface*> CircleAroundAParabolicCylinder(KORGeoFactory* iFactory)
{
  KORCurve* profile = KORTestNurbsThrough(
    iFactory, 2, {KORMathPoint(-2., 4., 0.), KORMathPoint(0., -4., 0.), KORMathPoint(2., 4., 0.)});
  KORTabulatedCylinder* tabulated = iFactory->CreateTabulatedCylinder(profile, KORMathDirection(0., 0., 1.), -3., 3.);
  KORCircle* around = iFactory->CreateCircle(
    std::sqrt(2.0), KORMathPlane(KORMathPoint(0., 0., 1.), KORMathVector(1., 0., 0.), KORMathVector(0., 1., 0.)));
  return {around, tabulated};
}

// The full torus (2, 1) about the z axis.
KORTorus* TorusAboutZ(KORGeoFactory* iFactory)
{
  return iFactory->CreateTorus(KOROperatorTestContainer::TiltedAxis(KORMathPoint(), 0.), 2., 0., 2. * std::numbers::pi,
                               1., 0., 2. * std::numbers::pi);
}

// The admissible start (w, u, v) of the curve's point nearest iPoint, with its foot on the surface.
std::vector<double> AdmissibleStartAt(KORGeoFactory* iFactory, KORCurve* iCurve, KORSurface* iSurface,
                                      const KORMathPoint& iPoint)
{
  KORDistanceMinPtCrv* toCurve = CreateDistanceMin(iFactory, iPoint, iCurve);
  const KORCrvParam onCurve = toCurve->GetCrvParam();
  Remove(toCurve);
  KORDistanceMinPtSur* toSurface = CreateDistanceMin(iFactory, iCurve->EvalPoint(onCurve), iSurface, 1);
  const KORSurParam onSurface = toSurface->GetSurParam();
  Remove(toSurface);
  return {onCurve.GetParam(), onSurface.GetParamU(), onSurface.GetParamV()};
}

struct FoundFromStart
{
  std::vector<KORMathPoint> points;
  std::vector<std::vector<double>> starts;
  long curves = 0;
};

// Runs the intersection, from one admissible start when one is given; every result lies on both
// inputs. The (w, u, v) of the points found are starts for the next run.
FoundFromStart IntersectFrom(KOROperatorTestContainer& ioContainer, KORCurve* iCurve, KORSurface* iSurface,
                             const std::vector<double>& iStart)
{
  const double tolerance = ioContainer.Resolution();
  KORIntersectionCrvSurMk2 intersection(ioContainer.Factory(), iCurve, iSurface);
  KORMathSetOfPointsND starts(3);
  if (!iStart.empty())
  {
    starts.AddPoint(iStart.data());
    intersection.SetAdmissibleInits(starts);
  }
  intersection.Run();
  FoundFromStart found;
  intersection.BeginningPoint();
  while (intersection.NextPoint())
  {
    KORCrvParam onCurve;
    intersection.GetCurveParam(onCurve);
    KORSurParam onSurface;
    intersection.GetSurfaceParam(onSurface);
    const KORMathPoint point = iCurve->EvalPoint(onCurve);
    EXPECT_LT(point.DistanceTo(iSurface->EvalPoint(onSurface)), tolerance);
    found.points.push_back(point);
    found.starts.push_back({onCurve.GetParam(), onSurface.GetParamU(), onSurface.GetParamV()});
  }
  found.curves = intersection.GetNumberOfCurves();
  intersection.BeginningCurve();
  while (intersection.NextCurve())
  {
    const KORMathSetOfPointsND* set = intersection.GetSetOfPoints();
    for (long k = 0; k < set->GetNumberOfPoints(); ++k)
    {
      const double* x = set->GetPoint(k);
      EXPECT_LT(iCurve->EvalPoint(iCurve->CreateParam(x[0])).DistanceTo(iSurface->EvalPoint(
                  iSurface->CreateParam(x[1], x[2]))),
                tolerance);
    }
  }
  return found;
}
} // namespace

// A start where the curve crosses the surface begins no confusion: the crossing's band (where the curve
// stays within the tolerance) is the crossing point, and the search goes on to the other crossings.
TEST(KORIntersectionCrvSurConfusionTest, AdmissibleStartsAtCrossingsGivePoints)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const double tolerance = container.Resolution();
  KORTorus* torus = TorusAboutZ(factory);
  // In the meridian plane at 1 radian from the seam, 2.5 from the axis: it meets the tube's circle at
  // 29 degrees, 2.25 from the axis.
  const KORMathVector radial(std::cos(1.), std::sin(1.), 0.);
  KORCircle* meridianCrossing = factory->CreateCircle(
    1.0, KORMathPlane(KORMathPoint() + 2.5 * radial, radial, KORMathVector(0., 0., 1.)));
  const double z = std::sqrt(0.9375);
  const KORMathPoint meetsTube = KORMathPoint() + 2.25 * radial;
  KORLine* chord = factory->CreateLine(KORMathPoint(-3., 0.5, 0.3), KORMathPoint(3., 0.5, 0.3));
  const double x = std::sqrt(4. - 0.34);
  // z = a (x^2 - 0.25) for x in [-1, 1]: a = 1 crosses z = 0 at 45 degrees, a = 0.05 at 3 degrees,
  // where the curve stays within the tolerance of the plane for 40 tolerances.
  const auto parabola = [factory](double iA)
  {
    return KORTestNurbsThrough(factory, 2, {KORMathPoint(-1., 0., 0.75 * iA), KORMathPoint(0., 0., -1.25 * iA),
                                            KORMathPoint(1., 0., 0.75 * iA)});
  };
  struct Case
  {
    const char* name;
    KORCurve* curve;
    KORSurface* surface;
    std::vector<KORMathPoint> crossings;
  };
  const Case cases[] = {
    {"circle across a torus", meridianCrossing, torus,
     {meetsTube + KORMathVector(0., 0., z), meetsTube + KORMathVector(0., 0., -z)}},
    {"line across a sphere", chord, container.Sphere(KORMathPoint(), 2.),
     {KORMathPoint(-x, 0.5, 0.3), KORMathPoint(x, 0.5, 0.3)}},
    {"steep parabola across a plane", parabola(1.), container.PlaneZ0(),
     {KORMathPoint(-0.5, 0., 0.), KORMathPoint(0.5, 0., 0.)}},
    {"shallow parabola across a plane", parabola(0.05), container.PlaneZ0(),
     {KORMathPoint(-0.5, 0., 0.), KORMathPoint(0.5, 0., 0.)}},
  };
  const auto expectCrossings = [tolerance](const FoundFromStart& iFound, const Case& iCase)
  {
    EXPECT_EQ(iFound.curves, 0);
    ASSERT_EQ(iFound.points.size(), iCase.crossings.size());
    for (const KORMathPoint& crossing : iCase.crossings)
    {
      double nearest = HUGE_VAL;
      for (const KORMathPoint& point : iFound.points)
        nearest = std::min(nearest, point.DistanceTo(crossing));
      EXPECT_LT(nearest, tolerance);
    }
  };
  // Each crossing that the search finds alone is a start; from it the same crossings are found.
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    const FoundFromStart plain = IntersectFrom(container, c.curve, c.surface, {});
    expectCrossings(plain, c);
    for (const std::vector<double>& start : plain.starts)
      expectCrossings(IntersectFrom(container, c.curve, c.surface, start), c);
  }
}

// Starts on curves lying on a surface still give their confusion: a parallel of a torus, and a curve
// wavering on a plane well within the tolerance, started where it is steepest (its angle with the plane
// alone would have it leave the tolerance within a few tolerances).
TEST(KORIntersectionCrvSurConfusionTest, AdmissibleStartsOnLyingCurvesGiveConfusions)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const double tolerance = container.Resolution();
  KORTorus* torus = TorusAboutZ(factory);
  KORCircle* parallel = factory->CreateCircle(
    2.0, KORMathPlane(KORMathPoint(0., 0., 1.), KORMathVector(1., 0., 0.), KORMathVector(0., 1., 0.)), 0.5, 2.5);
  // Cubic poles alternating +-0.5 tolerance every 0.25 in x: the curve wavers by a third of that.
  std::vector<KORMathPoint> poles;
  for (int k = 0; k <= 40; ++k)
    poles.emplace_back(0.25 * k, 0., (k % 2 ? 0.5 : -0.5) * tolerance);
  KORCurve* wavering = KORTestNurbsThrough(factory, 3, poles);
  // Halfway between two knots the curve crosses z = 0 at its steepest.
  const KORMathPoint steepest = wavering->EvalPoint(wavering->CreateParam(19.5));
  ASSERT_LT(std::fabs(steepest.GetZ()), 0.01 * tolerance);
  const KORMathVector slope = wavering->EvalFirstDeriv(wavering->CreateParam(19.5));
  ASSERT_GT(std::fabs(slope.GetZ()) / slope.Norm(), 0.001);
  struct Case
  {
    const char* name;
    KORCurve* curve;
    KORSurface* surface;
    KORMathPoint from;
  };
  const Case cases[] = {
    {"parallel of a torus", parallel, torus, parallel->EvalPoint(parallel->CreateParam(1.5))},
    {"curve wavering on a plane", wavering, container.PlaneZ0(), steepest},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    const std::vector<double> start = AdmissibleStartAt(factory, c.curve, c.surface, c.from);
    EXPECT_EQ(IntersectFrom(container, c.curve, c.surface, start).curves, 1);
  }
}

TEST(KORIntersectionCrvSurConfusionTest, CurvesLyingOnSurfacesAreConfusions)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  // A ruling and a coaxial circle of a cylinder, a meridian of a sphere.
  KORCylinder* cylinder = container.Cylinder(KORMathAxis(), 1.0);
  const KORMathPoint foot(std::cos(1.0), std::sin(1.0), 0.0);
  KORLine* ruling = factory->CreateLine(foot + KORMathVector(0., 0., -2.), foot + KORMathVector(0., 0., 3.));
  KORCircle* coaxial = factory->CreateCircle(
    1.0, KORMathPlane(KORMathPoint(0., 0., 1.), KORMathVector(1., 0., 0.), KORMathVector(0., 1., 0.)), 0.5, 2.5);
  KORSphere* sphere = container.Sphere(KORMathPoint(0., 0., 0.), 2.0);
  KORCircle* meridian = factory->CreateCircle(
    2.0, KORMathPlane(KORMathPoint(0., 0., 0.), KORMathVector(0.6, 0.8, 0.), KORMathVector(0., 0., 1.)), -1.2, 1.3);
  for (const auto& [curve, surface] : {std::pair<KORCurve*, KORSurface*>{ruling, cylinder}, {coaxial, cylinder},
                                       {meridian, sphere}})
  {
    const Counts counts = Intersect(container, curve, surface);
    EXPECT_EQ(counts.curves, 1);
    EXPECT_EQ(counts.points, 0);
  }
  // A winding NURBS curve in the plane z = 0.
  KORCurve* planar = KORTestNurbsThrough(factory, 3,
                                         {KORMathPoint(0., 0., 0.), KORMathPoint(1., 2., 0.), KORMathPoint(2., -1., 0.),
                                          KORMathPoint(3., 1., 0.), KORMathPoint(4., 0., 0.)});
  const Counts inPlane = Intersect(container, planar, container.PlaneZ0());
  EXPECT_EQ(inPlane.curves, 1);
  EXPECT_EQ(inPlane.points, 0);
  // An iso-parametric curve of a bicubic surface.
  KORNurbsSurface* dome = BicubicDome(factory);
  KORCurve* iso = dome->ExtractIsoParametricCurve(KORIsoParameter(1), dome->CreateParam(0.4, 0.5), factory);
  const Counts onDome = Intersect(container, iso, dome);
  EXPECT_EQ(onDome.curves, 1);
  EXPECT_EQ(onDome.points, 0);
}

// Curves ending tangent to a surface: the confusion search from the touching end marches into the
// curve, never past its end. The one result is the touching end, a point or the stretch from the
// place where the curve leaves the tolerance of the surface (from its closed-form gap) to that end.
TEST(KORIntersectionCrvSurConfusionTest, CurvesEndingTangentToASurfaceStayWithinTheirLimits)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const double tolerance = container.Resolution();
  const KORMathPlane vertical(KORMathPoint(0., 0., 1.), KORMathVector(1., 0., 0.), KORMathVector(0., 0., 1.));
  struct Case
  {
    const char* name;
    KORCurve* curve;
    KORSurface* surface;
    std::function<double(const KORMathPoint&)> gap;
    KORMathPoint touch;
  };
  const Case cases[] = {
    {"cubic on a plane, z = (1 - t)^2",
     KORTestNurbsThrough(factory, 3, {KORMathPoint(0., 0., 1.), KORMathPoint(1. / 3., 0., 1. / 3.),
                                      KORMathPoint(2. / 3., 0., 0.), KORMathPoint(1., 0., 0.)}),
     container.PlaneZ0(), [](const KORMathPoint& p) { return std::fabs(p.GetZ()); }, KORMathPoint(1., 0., 0.)},
    {"quarter circle down to a plane", factory->CreateCircle(1.0, vertical, std::numbers::pi, 1.5 * std::numbers::pi),
     container.PlaneZ0(), [](const KORMathPoint& p) { return std::fabs(p.GetZ()); }, KORMathPoint(0., 0., 0.)},
    {"helix touching the plane x = 2",
     factory->CreateHelix(KORMathLine(KORMathPoint(0., 0., 0.), KORMathVector(0., 0., 1.)), KORMathPoint(2., 0., 0.),
                          -0.5 * std::numbers::pi, 0., 3., 1, 0.),
     container.Plane(KORMathPoint(2., 0., 0.), KORMathVector(1., 0., 0.)),
     [](const KORMathPoint& p) { return std::fabs(p.GetX() - 2.); }, KORMathPoint(2., 0., 0.)},
    {"cubic outside a cylinder",
     KORTestNurbsThrough(factory, 3, {KORMathPoint(-1., 1.6, 0.2), KORMathPoint(-0.6, 1.3, 0.1),
                                      KORMathPoint(-0.3, 1., 0.), KORMathPoint(0., 1., 0.)}),
     container.Cylinder(KORMathAxis(), 1.0),
     [](const KORMathPoint& p) { return std::hypot(p.GetX(), p.GetY()) - 1.; }, KORMathPoint(0., 1., 0.)},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    double low = 0.0, high = 0.0;
    c.curve->GetLimits().GetExtremities(low, high);
    const auto pointAt = [&](double iW) { return c.curve->EvalPoint(c.curve->CreateParam(iW)); };
    ASSERT_LT(pointAt(high).DistanceTo(c.touch), 1e-12);
    // Where the gap, growing away from the touch, reaches the tolerance.
    double inside = high, outside = low;
    for (int k = 0; k < 80; ++k)
      (c.gap(pointAt(0.5 * (inside + outside))) < tolerance ? inside : outside) = 0.5 * (inside + outside);
    const double bandEnd = 0.5 * (inside + outside);

    KORIntersectionCrvSur* intersection = CreateIntersection(factory, c.curve, c.surface, BASIC);
    EXPECT_EQ(intersection->GetNumberOfPoints() + intersection->GetNumberOfCurves(), 1);
    std::vector<std::vector<double>> ends;
    intersection->BeginningPoint();
    while (intersection->NextPoint())
    {
      KORCrvParam onCurve;
      intersection->GetCurveParam(onCurve);
      KORSurParam onSurface;
      intersection->GetSurfaceParam(onSurface);
      ends.push_back({onCurve.GetParam(), onSurface.GetParamU(), onSurface.GetParamV()});
    }
    intersection->BeginningCurve();
    while (intersection->NextCurve())
    {
      const KORMathSetOfPointsND* set = intersection->GetSetOfPoints();
      for (long k = 0; k < set->GetNumberOfPoints(); ++k)
        ends.emplace_back(set->GetPoint(k), set->GetPoint(k) + 3);
      EXPECT_NEAR(set->GetPoint(0)[0], bandEnd, 1e-6) << "the stretch starts where the curve leaves the tolerance";
    }
    Remove(intersection);
    for (const std::vector<double>& x : ends)
    {
      EXPECT_GE(x[0], low - 1e-12);
      EXPECT_LE(x[0], high + 1e-12);
      const KORMathPoint onSurface = c.surface->EvalPoint(c.surface->CreateParam(x[1], x[2]));
      EXPECT_LT(pointAt(x[0]).DistanceTo(onSurface), tolerance * (1. + 1e-9));
    }
    ASSERT_FALSE(ends.empty());
    EXPECT_NEAR(ends.back()[0], high, 1e-9) << "the touching end";
    EXPECT_LT(c.surface->EvalPoint(c.surface->CreateParam(ends.back()[1], ends.back()[2])).DistanceTo(c.touch), 1e-9);
  }
}

TEST(KORIntersectionCrvSurConfusionTest, SeamsOfClosedSurfacesDoubleTheirResults)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  // A line along the seam of a full cylinder about z: one confusion on each side of the seam.
  KORCylinder* cylinder = container.Cylinder(KORMathAxis(), 1.0);
  KORSurParam seam = cylinder->CreateParam(0.0, 0.0);
  const KORMathPoint onSeam = cylinder->EvalPoint(seam);
  KORLine* ruling = factory->CreateLine(onSeam + KORMathVector(0., 0., -2.), onSeam + KORMathVector(0., 0., 2.));
  const Counts alongSeam = Intersect(container, ruling, cylinder);
  EXPECT_EQ(alongSeam.curves, 2);
  EXPECT_EQ(alongSeam.points, 0);
  // A coaxial circle starting a quarter turn before the seam: the stretch is cut there, no point.
  const KORMathVector toSeam(onSeam.GetX(), onSeam.GetY(), 0.);
  const KORMathVector beforeSeam = KORMathVector(0., 0., 1.) ^ toSeam;
  KORCircle* coaxial =
    factory->CreateCircle(1.0, KORMathPlane(KORMathPoint(0., 0., 0.5), -beforeSeam, toSeam), 0., 2. * std::numbers::pi);
  const Counts acrossSeam = Intersect(container, coaxial, cylinder);
  EXPECT_EQ(acrossSeam.curves, 2);
  EXPECT_EQ(acrossSeam.points, 0);
  // A segment crossing the cylinder only on its seam: a point on each side, at one curve parameter.
  KORLine* across = factory->CreateLine(onSeam + KORMathVector(-0.1, 0., -0.05), onSeam + KORMathVector(0.1, 0., 0.05));
  KORIntersectionCrvSur* intersection = CreateIntersection(factory, across, cylinder, BASIC);
  ASSERT_EQ(intersection->GetNumberOfPoints(), 2);
  std::vector<double> parameters;
  intersection->BeginningPoint();
  while (intersection->NextPoint())
  {
    KORCrvParam param;
    intersection->GetCurveParam(param);
    parameters.push_back(param.GetParam());
  }
  EXPECT_NEAR(parameters[0], parameters[1], 1e-9);
  Remove(intersection);
}

TEST(KORIntersectionCrvSurConfusionTest, CirclesAgainstSweptSurfacesAtClosedFormPoints)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const double tolerance = container.Resolution();
  // The paraboloid z = x^2 + y^2 and the circle of radius 1 about (0.5, 0, 1) at height 1: they meet
  // where the parallel of radius 1 does, at x = 0.25.
  KORRevolutionSurface* paraboloid = factory->CreateRevolutionSurface(Parabola(factory), KORMathAxis(), 0.0,
                                                                      2.0 * std::numbers::pi);
  KORCircle* offCentre = factory->CreateCircle(
    1.0, KORMathPlane(KORMathPoint(0.5, 0., 1.), KORMathVector(1., 0., 0.), KORMathVector(0., 1., 0.)));
  const auto [around, tabulated] = CircleAroundAParabolicCylinder(factory);
  struct Case
  {
    KORCurve* curve;
    KORSurface* surface;
    std::vector<KORMathPoint> expected;
  };
  const double y = std::sqrt(1.0 - 0.0625);
  for (const Case& c : {Case{offCentre, paraboloid, {KORMathPoint(0.25, -y, 1.), KORMathPoint(0.25, y, 1.)}},
                        Case{around, tabulated, {KORMathPoint(1., 1., 1.), KORMathPoint(-1., 1., 1.)}}})
  {
    KORIntersectionCrvSur* intersection = CreateIntersection(factory, c.curve, c.surface, BASIC);
    EXPECT_EQ(intersection->GetNumberOfCurves(), 0);
    ASSERT_EQ(intersection->GetNumberOfPoints(), static_cast<long>(c.expected.size()));
    intersection->BeginningPoint();
    while (intersection->NextPoint())
    {
      KORSurParam param;
      intersection->GetSurfaceParam(param);
      const KORMathPoint point = c.surface->EvalPoint(param);
      double nearest = HUGE_VAL;
      for (const KORMathPoint& expected : c.expected)
        nearest = std::min(nearest, point.DistanceTo(expected));
      EXPECT_LT(nearest, tolerance);
    }
    Remove(intersection);
  }
}

// The search along a confusion and the swept cases use the output-parameter forms: no warning about
// forms that must no longer be called (each is written once per process, hence the child).
TEST(KORIntersectionCrvSurConfusionTest, ConfusionsWriteNoDeprecationWarning)
{
  const KORChildRun run = KORRunInChildProcess([] {
    KOROperatorTestContainer container;
    KORGeoFactory* factory = container.Factory();
    KORNurbsSurface* dome = BicubicDome(factory);
    KORSurParam isoParam;
    dome->CreateParam(0.4, 0.5, isoParam);
    KORCurve* iso = dome->ExtractIsoParametricCurve(KORIsoParameter(1), isoParam, factory);
    KORCylinder* cylinder = container.Cylinder(KORMathAxis(), 1.0);
    KORCircle* coaxial = factory->CreateCircle(
      1.0, KORMathPlane(KORMathPoint(0., 0., 1.), KORMathVector(1., 0., 0.), KORMathVector(0., 1., 0.)), 0.5, 2.5);
    const auto [around, tabulated] = CircleAroundAParabolicCylinder(factory);
    struct Case
    {
      KORCurve* curve;
      KORSurface* surface;
      long points;
      long curves;
    };
    for (const Case& c : {Case{iso, dome, 0, 1}, Case{coaxial, cylinder, 0, 1}, Case{around, tabulated, 2, 0}})
    {
      KORIntersectionCrvSur* intersection = CreateIntersection(factory, c.curve, c.surface, BASIC);
      EXPECT_EQ(intersection->GetNumberOfPoints(), c.points);
      EXPECT_EQ(intersection->GetNumberOfCurves(), c.curves);
      intersection->BeginningCurve();
      while (intersection->NextCurve())
      {
        EXPECT_NE(intersection->GetPCurve(), nullptr);
        EXPECT_NE(intersection->GetEdgeCurve(), nullptr);
      }
      Remove(intersection);
    }
  });
  EXPECT_TRUE(run.Passed()) << run.Report();
  EXPECT_EQ(run.out.find("Ne plus"), std::string::npos) << run.out;
  EXPECT_EQ(run.err.find("Ne plus"), std::string::npos) << run.err;
}
