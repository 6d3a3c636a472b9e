#include "Frame/KOROperatorMaker.h"
#include "Frame/KORSurfaceEvaluation.h"
#include "KORCreateIntersection.h"
#include "KORCylinder.h"
#include "KORMathPoint2D.h"
#include "KORMathTransformation2D.h"
#include "KORPlane.h"
#include "KORSurLimits.h"
#include "Support/KOROperatorTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
using IdenticalOperator = KOROwnedOperator<KORIdenticalSurSur>;

KORSurLimits LimitsOn(const KORSurface* iSurface, double iUMin, double iVMin, double iUMax, double iVMax)
{
  KORSurLimits limits;
  limits.SetExtremities(iUMin, iVMin, iUMax, iVMax, iSurface->GetParamReference());
  return limits;
}

KORMathPoint PointAtUV(const KORSurface* iSurface, const KORMathPoint2D& iUV)
{
  return KORSurfacePointAt(*iSurface, KORSurParamAt(*iSurface, iUV.GetX(), iUV.GetY()));
}

// The map and its inverse carry points of one surface onto the same points of the other.
void ExpectSamePoints(const KORSurface* iFirst, const KORSurface* iSecond, KORIdenticalSurSur& ioIdentical)
{
  const KORMathTransformation2D* map = nullptr;
  const KORMathTransformation2D* inverse = nullptr;
  ioIdentical.GetTransformation(map);
  ioIdentical.GetInverseTransformation(inverse);
  ASSERT_NE(map, nullptr);
  ASSERT_NE(inverse, nullptr);
  for (const KORMathPoint2D uv : {KORMathPoint2D(0., 0.), KORMathPoint2D(0.7, -1.2), KORMathPoint2D(2.5, 0.4)})
  {
    EXPECT_LT(PointAtUV(iFirst, uv).DistanceTo(PointAtUV(iSecond, map->Apply(uv))), 1e-9);
    EXPECT_LT(PointAtUV(iSecond, uv).DistanceTo(PointAtUV(iFirst, inverse->Apply(uv))), 1e-9);
  }
}
} // namespace

// Planes of one geometry recorded with other origins and axes: the orientation is the handedness of the
// change of parameters, which maps points onto the same points; a parallel plane is not identical.
TEST(KORIdenticalSurSur, PlanesOfOneGeometry)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const KORMathPoint origin(1., 2., 3.);
  const KORMathVector x(1., 0., 0.);
  const KORMathVector y(0., 1., 0.);
  KORPlane* plane = factory->CreatePlane(KORMathPlane(origin, x, y));
  struct Case
  {
    const char* name;
    KORPlane* other;
    long orientation;
  };
  const Case cases[] = {
    {"another record", factory->CreatePlane(KORMathPlane(origin, x, y)), 1},
    {"reversed", factory->CreatePlane(KORMathPlane(origin, -1. * x, y)), -1},
    {"moved in its parameters", factory->CreatePlane(KORMathPlane(origin + 3. * x - y, 2. * x + y, 3. * y)), 1},
    {"swapped and moved", factory->CreatePlane(KORMathPlane(origin - 2. * y, y + x, 0.5 * x)), -1},
    {"parallel", factory->CreatePlane(KORMathPlane(origin + KORMathVector(0., 0., 0.1), x, y)), 0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    IdenticalOperator identical(CreateIdentical(factory, plane, c.other));
    EXPECT_EQ(identical->GetOrientation(), c.orientation);
    EXPECT_EQ(identical->IsIdentical(), c.orientation != 0);
    if (c.orientation == 0)
      continue;
    ExpectSamePoints(plane, c.other, *identical);
    // Whatever the change of parameters, it answers as a similitude of its area scale and handedness.
    const KORMathTransformation2D* map = nullptr;
    identical->GetTransformation(map);
    double ratio = 0.;
    ASSERT_TRUE(map->IsSimilitude(ratio));
    EXPECT_NEAR(ratio, c.orientation * std::sqrt(std::fabs(map->Determinant())), 1e-12);
  }
  IdenticalOperator copy(CreateIdentical(factory, plane, cases[0].other));
  const KORMathTransformation2D* map = nullptr;
  copy->GetTransformation(map);
  EXPECT_TRUE(map->IsIdentity());
}

// Limits on either surface must map into the other's maximal limits, modulo the periods of a closed one.
TEST(KORIdenticalSurSur, LimitsMapIntoTheOtherSurface)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORPlane* plane = container.PlaneZ0();
  KORPlane* copy = container.PlaneZ0();
  KORSurLimits maxLimits;
  copy->GetMaxLimits(maxLimits);
  double uMin = 0.;
  double vMin = 0.;
  double uMax = 0.;
  double vMax = 0.;
  maxLimits.GetExtremities(uMin, vMin, uMax, vMax);
  const KORSurLimits inside = LimitsOn(plane, 0., 0., 1., 1.);
  const KORSurLimits beyond = LimitsOn(plane, uMax + 1., 0., uMax + 2., 1.);

  // The cylinder's axis turned by one radian: its parameter u runs one ahead, past the seam for
  // limits near 2 pi.
  const KORMathVector z(0., 0., 1.);
  KORCylinder* cylinder = container.Cylinder(KORMathAxis(KORMathPoint(0., 0., 0.),
                                                         KORMathVector(std::cos(1.), std::sin(1.), 0.),
                                                         KORMathVector(-std::sin(1.), std::cos(1.), 0.), z),
                                             1.);
  KORCylinder* turned = container.Cylinder(KORMathAxis(KORMathPoint(0., 0., 0.), KORMathVector(1., 0., 0.),
                                                       KORMathVector(0., 1., 0.), z),
                                           1.);
  const KORSurLimits acrossSeam = LimitsOn(cylinder, 5.5, 0., 6.2, 1.);
  const KORSurLimits widerThanATurn = LimitsOn(cylinder, 0., 0., 7., 1.);

  struct Case
  {
    const char* name;
    KORSurface* first;
    KORSurface* second;
    const KORSurLimits* limits1;
    const KORSurLimits* limits2;
    bool identical;
  };
  const Case cases[] = {
    {"inside", plane, copy, &inside, nullptr, true},
    {"first beyond the second", plane, copy, &beyond, nullptr, false},
    {"second beyond the first", copy, plane, &inside, &beyond, false},
    {"second alone beyond the first", copy, plane, nullptr, &beyond, false},
    {"across the seam", cylinder, turned, &acrossSeam, nullptr, true},
    {"wider than a turn", cylinder, turned, &widerThanATurn, nullptr, false},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    IdenticalOperator identical(CreateIdentical(factory, c.first, c.second, ADVANCED));
    EXPECT_FALSE(identical->IsIdentical()) << "not run yet";
    identical->SetLimits(c.limits1, c.limits2);
    identical->Run();
    EXPECT_EQ(identical->IsIdentical(), c.identical);
    if (c.identical)
      ExpectSamePoints(c.first, c.second, *identical);
  }
}
