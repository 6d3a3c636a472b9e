#include "Support/KOROperatorTestSupport.h"
#include "CurveIntersections/KORIntersectionCrvSurMk2.h"

#include "KORCircle.h"
#include "KORCreateDistance.h"
#include "KORCrvParam.h"
#include "KORDistanceMinPtCrv.h"
#include "KORDistanceMinPtSur.h"
#include "KORMathCoordinateGroup.h"
#include "KORMathCoordinateTriple.h"
#include "KORMathFunctionXY.h"
#include "KORMathPlane.h"
#include "KORMathSetOfPointsND.h"
#include "KORSphere.h"
#include "KORSurParam.h"
#include "KORTorus.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

// Circles crossing spheres and tori, searched from admissible starts as the surface/surface border step
// does: where the closed form proves the crossing the march is skipped, elsewhere it runs as before;
// and the coordinate triples of spheres and tori sharing their sines and cosines.

namespace
{
// A frame tilted off the world axes and away from the origin, and a point given in it.
struct CrossingFrame
{
  KORMathPoint origin;
  KORMathVector e1;
  KORMathVector e2;
  KORMathVector e3;

  KORMathAxis Axis() const { return KORMathAxis(origin, e1, e2, e3); }
  KORMathPoint At(double iX, double iY, double iZ) const { return origin + iX * e1 + iY * e2 + iZ * e3; }
  KORMathVector Along(double iX, double iY, double iZ) const { return iX * e1 + iY * e2 + iZ * e3; }
};

CrossingFrame TiltedCrossingFrame()
{
  const double c = std::cos(0.6);
  const double s = std::sin(0.6);
  const double a = std::cos(0.3);
  const double b = std::sin(0.3);
  // z turned towards x by 0.6, then the frame turned about the new z by 0.3.
  const KORMathVector x(c, 0., -s);
  const KORMathVector y(0., 1., 0.);
  const KORMathVector z(s, 0., c);
  return {KORMathPoint(1.5, -2., 0.75), a * x + b * y, a * y - b * x, z};
}

// The admissible start (w, u, v) at a point where the curve meets the surface.
std::vector<double> CrossingStartAt(KORGeoFactory* iFactory, KORCurve* iCurve, KORSurface* iSurface,
                                    const KORMathPoint& iPoint)
{
  KORDistanceMinPtCrv* toCurve = CreateDistanceMin(iFactory, iPoint, iCurve);
  const KORCrvParam onCurve = toCurve->GetCrvParam();
  Remove(toCurve);
  KORDistanceMinPtSur* toSurface = CreateDistanceMin(iFactory, iPoint, iSurface, 1);
  const KORSurParam onSurface = toSurface->GetSurParam();
  Remove(toSurface);
  return {onCurve.GetParam(), onSurface.GetParamU(), onSurface.GetParamV()};
}

struct CrossingsFound
{
  std::vector<KORMathPoint> onCurve;
  std::vector<KORMathPoint> onSurface;
  long curves = 0;
};

CrossingsFound IntersectFromCrossings(KORGeoFactory* iFactory, KORCurve* iCurve, KORSurface* iSurface,
                                      const std::vector<KORMathPoint>& iStarts)
{
  KORIntersectionCrvSurMk2 intersection(iFactory, iCurve, iSurface);
  intersection.SetNoPointAtConfusionExtremity();
  KORMathSetOfPointsND starts(3);
  for (const KORMathPoint& point : iStarts)
    starts.AddPoint(CrossingStartAt(iFactory, iCurve, iSurface, point).data());
  intersection.SetAdmissibleInits(starts);
  intersection.Run();
  CrossingsFound found;
  intersection.BeginningPoint();
  while (intersection.NextPoint())
  {
    KORCrvParam onCurve;
    intersection.GetCurveParam(onCurve);
    KORSurParam onSurface;
    intersection.GetSurfaceParam(onSurface);
    found.onCurve.push_back(iCurve->EvalPoint(onCurve));
    found.onSurface.push_back(iSurface->EvalPoint(onSurface));
  }
  found.curves = intersection.GetNumberOfCurves();
  return found;
}

double NearestOf(const KORMathPoint& iPoint, const std::vector<KORMathPoint>& iPoints)
{
  double nearest = HUGE_VAL;
  for (const KORMathPoint& point : iPoints)
    nearest = std::fmin(nearest, point.DistanceTo(iPoint));
  return nearest;
}
} // namespace

// Crossings at a clear angle (the closed form's) and at a shallow one, or where the band could leave
// the surface's domain (the march's), give each exact crossing once, on both inputs.
TEST(KORCircleCrossingClosedFormTest, CrossingsFromAdmissibleStartsAreTheExactOnes)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const CrossingFrame f = TiltedCrossingFrame();
  KORSphere* sphere = factory->CreateSphere(f.Axis(), 2.5);
  KORTorus* torus = factory->CreateTorus(f.Axis(), 2., 0., 2. * M_PI, 1., 0., 2. * M_PI);
  // About the axis at longitude 1, in the plane holding the axis: the tube's circle of radius 1 about
  // 2 meets a circle of radius 1 about 2.5 where the local radius is 2.25.
  const KORMathVector radial = f.Along(std::cos(1.), std::sin(1.), 0.);
  const KORMathVector axis = f.Along(0., 0., 1.);
  const double h = std::sqrt(0.9375);
  // The sphere of radius 2.5 meets the circle of radius 1 about 2 (in a plane holding the axis) where
  // 4 + 1 + 4 cos(t) = 6.25.
  const double c = 0.3125;
  const double s = std::sqrt(1. - c * c);
  // In the plane z = 0 of the sphere a circle of radius 2.5 about (0.125, 0, 0) crosses the equator
  // at 2.9 degrees.
  const double y = std::sqrt(6.25 - 0.0625 * 0.0625);
  struct Case
  {
    const char* name;
    KORCircle* circle;
    KORSurface* surface;
    std::vector<KORMathPoint> crossings;
    double accuracy;
  };
  const Case cases[] = {
    {"steep across a sphere", factory->CreateCircle(1., KORMathPlane(f.origin + 2. * radial, -radial, axis)), sphere,
     {f.origin + (2. + c) * radial + s * axis, f.origin + (2. + c) * radial - s * axis}, 1e-9},
    {"across a torus", factory->CreateCircle(1., KORMathPlane(f.origin + 2.5 * radial, -radial, axis)), torus,
     {f.origin + 2.25 * radial + h * axis, f.origin + 2.25 * radial - h * axis}, 1e-9},
    {"across a torus on its seam", factory->CreateCircle(1., KORMathPlane(f.At(2.5, 0., 0.), -f.e1, f.e3)), torus,
     {f.At(2.25, 0., h), f.At(2.25, 0., -h)}, 1e-9},
    {"across a sphere on its seam", factory->CreateCircle(1., KORMathPlane(f.At(2., 0., 0.), -f.e1, f.e3)), sphere,
     {f.At(2. + c, 0., s), f.At(2. + c, 0., -s)}, 1e-9},
    {"shallow across a sphere", factory->CreateCircle(2.5, KORMathPlane(f.At(0.125, 0., 0.), f.e1, f.e2)), sphere,
     {f.At(0.0625, y, 0.), f.At(0.0625, -y, 0.)}, 1e-6},
  };
  for (const Case& test : cases)
  {
    SCOPED_TRACE(test.name);
    const CrossingsFound found = IntersectFromCrossings(factory, test.circle, test.surface, test.crossings);
    EXPECT_EQ(found.curves, 0);
    ASSERT_GE(found.onCurve.size(), test.crossings.size());
    for (const KORMathPoint& crossing : test.crossings)
      EXPECT_LT(NearestOf(crossing, found.onCurve), test.accuracy);
    // A crossing may be given twice where it lies on the surface's seam, never anything else.
    for (std::size_t k = 0; k < found.onCurve.size(); ++k)
    {
      EXPECT_LT(NearestOf(found.onCurve[k], test.crossings), test.accuracy);
      EXPECT_LT(found.onCurve[k].DistanceTo(found.onSurface[k]), test.accuracy);
    }
  }
}

// A circle lying on the sphere is no crossing: the march follows it, from each start and between them,
// and returns confusions (cut at the seam).
TEST(KORCircleCrossingClosedFormTest, CircleOnTheSurfaceStaysAConfusion)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const CrossingFrame f = TiltedCrossingFrame();
  KORSphere* sphere = factory->CreateSphere(f.Axis(), 2.5);
  const double latitude = 0.4;
  KORCircle* parallel = factory->CreateCircle(
    2.5 * std::cos(latitude), KORMathPlane(f.At(0., 0., 2.5 * std::sin(latitude)), f.e2, -f.e1));
  // Two starts: the search between them finds the circle on the surface halfway.
  const double r = 2.5 * std::cos(latitude);
  const double z = 2.5 * std::sin(latitude);
  const CrossingsFound found = IntersectFromCrossings(factory, parallel, sphere, {f.At(-r, 0., z), f.At(0., -r, z)});
  EXPECT_GE(found.curves, 1);
}

// The coordinates of a sphere or a torus evaluate together with one sine and cosine per angle, bit for
// bit as each alone, on a grid running past the seams; coordinates of different surfaces do not.
TEST(KORCircleCrossingClosedFormTest, SpheresAndToriShareTheirAnglesBitForBit)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const CrossingFrame f = TiltedCrossingFrame();
  KORSurface* surfaces[3] = {factory->CreateSphere(f.Axis(), 2.5),
                             factory->CreateTorus(f.Axis(), 2., 0., 2. * M_PI, 0.7, 0., 2. * M_PI),
                             factory->CreateTorus(f.Axis(), 3., 0., 2. * M_PI, 0.5, 0., 2. * M_PI)};
  const KORMathFunctionXY* xyz[3][3];
  for (int s = 0; s < 3; ++s)
    surfaces[s]->GetGlobalEquation(xyz[s][0], xyz[s][1], xyz[s][2]);
  const auto sharing = [](const KORMathFunctionXY* const* iXYZ)
  {
    const auto* group = dynamic_cast<const KORMathCoordinateGroup*>(iXYZ[0]);
    return group && group->SharesValuesWith(iXYZ);
  };
  const KORMathFunctionXY* mixed[3] = {xyz[1][0], xyz[2][1], xyz[1][2]};
  const KORMathFunctionXY* sphereAndTorus[3] = {xyz[0][0], xyz[0][1], xyz[1][2]};
  EXPECT_TRUE(sharing(xyz[0]));
  EXPECT_TRUE(sharing(xyz[1]));
  EXPECT_FALSE(sharing(mixed));
  EXPECT_FALSE(sharing(sphereAndTorus));
  const KORMathFunctionXY* const* triples[5] = {xyz[0], xyz[1], xyz[2], mixed, sphereAndTorus};
  for (const KORMathFunctionXY* const* functions : triples)
  {
    const KORMathCoordinateTriple triple(functions);
    for (long mask : {1L, 2L, 4L, 3L, 7L})
      for (int i = 0; i <= 12; ++i)
        for (int j = 0; j <= 12; ++j)
        {
          const double u = -1. + 0.7 * i;
          const double v = -1.5 + 0.65 * j;
          double together[6][3] = {};
          triple.Eval(u, v, mask, together[0], together[1], together[2], together[3], together[4], together[5]);
          for (int m = 0; m < 3; ++m)
          {
            double alone[6] = {};
            functions[m]->Eval(u, v, mask, &alone[0], &alone[1], &alone[2], &alone[3], &alone[4], &alone[5]);
            for (int k = 0; k < 6; ++k)
              EXPECT_EQ(together[k][m], alone[k]) << "mask " << mask << " output " << k << " at " << u << " " << v;
          }
        }
  }
}
