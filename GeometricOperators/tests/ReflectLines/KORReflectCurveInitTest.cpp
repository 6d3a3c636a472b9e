#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KOREdgeCurve.h"
#include "KORMergedCurve.h"
#include "KORMathVector.h"
#include "KORPLine.h"
#include "KORPointOnEdgeCurve.h"
#include "KORReflectCurveInit.h"
#include "KORSphere.h"
#include "KORSurLimits.h"
#include "Support/KOROperatorTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

namespace
{
// An edge curve along the parallel of latitude p of a sphere centred at the origin, for longitudes t in
// [t0, t1]: two equal p-lines merged, with its points at any longitude.
struct ReflectParallelEdge
{
  ReflectParallelEdge(KOROperatorTestContainer& ioContainer, double iRadius, double iLatitude, double iT0, double iT1)
    : factory(ioContainer.Factory()), sphere(ioContainer.Sphere(KORMathPoint(0., 0., 0.), iRadius))
  {
    sphere->GetLimits(domain);
    const KORSurParam from = At(iT0, iLatitude), to = At(iT1, iLatitude);
    first = factory->CreatePLine(from, to, sphere);
    second = factory->CreatePLine(from, to, sphere);
    KORCrvLimits limits1, limits2;
    first->GetLimits(limits1);
    second->GetLimits(limits2);
    edge = factory->CreateMergedCurve(first, limits1, second, limits2);
    t0 = iT0;
    t1 = iT1;
  }
  // The sphere's parameter at longitude t and latitude p.
  KORSurParam At(double iT, double iP) const
  {
    double uMin, vMin, uMax, vMax;
    domain.GetExtremities(uMin, vMin, uMax, vMax);
    return KORTestSurParamAt(sphere, uMin + (uMax - uMin) * iT / (2. * M_PI),
                             vMin + (vMax - vMin) * (iP + 0.5 * M_PI) / M_PI);
  }
  // The point of the edge curve at longitude t.
  KORPointOnEdgeCurve* PointAt(double iT) const
  {
    KORCrvLimits limits;
    first->GetLimits(limits);
    KORCrvParam on1, on2;
    on1.SetParam((iT - t0) / (t1 - t0), limits);
    second->CreateParam(on1.GetParam(), on2);
    return factory->CreatePointOnEdgeCurve(first, on1, second, on2, edge);
  }

  KORGeoFactory* factory;
  KORSphere* sphere;
  KORSurLimits domain;
  KORPLine* first = nullptr;
  KORPLine* second = nullptr;
  KOREdgeCurve* edge = nullptr;
  double t0 = 0., t1 = 0.;
};

std::vector<KORMathPoint> InitPlaces(KORReflectCurveInit& ioInit)
{
  std::vector<KORMathPoint> places;
  ioInit.BeginningPoint();
  while (ioInit.NextPoint())
  {
    KORPointOnEdgeCurve* point = ioInit.GetPointOnEdgeCurve();
    EXPECT_EQ(ioInit.GetPointOnEdgeCurve(), point);
    places.push_back(KORTestPlaceOf(point));
  }
  EXPECT_EQ(ioInit.GetPointOnEdgeCurve(), nullptr);
  return places;
}
} // namespace

// On the parallel of latitude p, the normal makes the angle a with D = x where R cos a = x: at the
// longitudes +-acos(cos a / cos p). The edge given from its end to its start returns them the other way;
// an angle whose root is the start point's gives that point.
TEST(KORReflectCurveInit, ParallelOfASphereInClosedForm)
{
  KOROperatorTestContainer container;
  const double radius = 2., latitude = 0.4, first = 0.3, last = 6.;
  ReflectParallelEdge parallel(container, radius, latitude, first, last);
  KORPointOnEdgeCurve* start = parallel.PointAt(first);
  KORPointOnEdgeCurve* end = parallel.PointAt(last);
  for (const double angle : {1.1, std::acos(std::cos(latitude) * std::cos(first))})
  {
    const double x = radius * std::cos(angle);
    const double z = radius * std::sin(latitude);
    const double y = std::sqrt(radius * radius - x * x - z * z);
    const std::vector<KORMathPoint> forward{KORMathPoint(x, y, z), KORMathPoint(x, -y, z)};
    for (const bool reversed : {false, true})
    {
      SCOPED_TRACE(angle);
      SCOPED_TRACE(reversed);
      KORReflectCurveInit init(parallel.factory, parallel.edge, reversed ? end : start, reversed ? start : end,
                               parallel.sphere, KORMathVector(1., 0., 0.), angle);
      EXPECT_EQ(init.GetPointOnEdgeCurve(), nullptr);
      init.Run();
      const std::vector<KORMathPoint> places = InitPlaces(init);
      ASSERT_EQ(places.size(), 2u);
      for (int k = 0; k < 2; ++k)
        EXPECT_LT(places[k].DistanceTo(forward[reversed ? 1 - k : k]), 1e-6);
    }
  }
}

// A surface the edge curve has no p-curve on gives no points, and so do missing inputs.
TEST(KORReflectCurveInit, NoPCurveOnTheSurface)
{
  KOROperatorTestContainer container;
  ReflectParallelEdge parallel(container, 2., 0.4, 0.3, 6.);
  KORSphere* other = container.Sphere(KORMathPoint(0., 0., 0.), 2.);
  KORReflectCurveInit init(parallel.factory, parallel.edge, parallel.PointAt(0.3), parallel.PointAt(6.), other,
                           KORMathVector(1., 0., 0.), 1.1);
  init.Run();
  EXPECT_EQ(init.GetNumberOfPoints(), 0);
  init.BeginningPoint();
  EXPECT_FALSE(init.NextPoint());
  KORReflectCurveInit nothing(parallel.factory, nullptr, nullptr, nullptr, nullptr, KORMathVector(1., 0., 0.), 1.1);
  nothing.Run();
  EXPECT_EQ(nothing.GetNumberOfPoints(), 0);
}
