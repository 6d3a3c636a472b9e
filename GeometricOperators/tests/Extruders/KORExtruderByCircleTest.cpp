#include "Extruders/KORExtruderSupport.h"
#include "Frame/KORSurfaceTypeCodes.h"
#include "KORCartesianPoint.h"
#include "KORCircle.h"
#include "KORLine.h"
#include "KORCone.h"
#include "KORCurvePointAt.h"
#include "KORCylinder.h"
#include "KORExtruderByCircle.h"
#include "KORPCircle.h"
#include "KORPlane.h"
#include "KORPointOnEdgeCurve.h"
#include "KORSphere.h"
#include "KORTorus.h"
#include "Support/KOROperatorErrorCheck.h"
#include "Support/KOROperatorTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace
{
constexpr double kByCirclePiT = std::numbers::pi;

double ByCircleRho(const KORMathPoint& iPoint) { return std::hypot(iPoint.GetX(), iPoint.GetY()); }

class KORExtruderByCircleTest : public ::testing::Test
{
protected:
  KORGeoFactory* Factory() const { return _container.Factory(); }
  KORExtruderTestEdge Segment(const KORMathPoint& iStart, const KORMathPoint& iEnd) const
  {
    return KORExtruderTestEdge(Factory(), Factory()->CreateLine(iStart, iEnd));
  }
  KORExtruderTestEdge Arc(const KORMathPoint& iCentre, const KORMathVector& iFirst, const KORMathVector& iSecond,
                          double iRadius, double iStart, double iEnd) const
  {
    return KORExtruderTestEdge(Factory(),
                               Factory()->CreateCircle(iRadius, KORMathPlane(iCentre, iFirst, iSecond), iStart, iEnd));
  }
  // The parallel surface of a quarter turn about the world z axis.
  KORSurface* Turn(const KORExtruderTestEdge& iProfile, short& oSwap, short& oProfileSense) const
  {
    short linear = 0;
    short centerSense = 0;
    return KORExtruderByCircle::CreateParallelSurface(Factory(), iProfile.edge, iProfile.limits,
                                                      KORExtruderTestWorld(), 0., kByCirclePiT / 2., linear,
                                                      oProfileSense, centerSense, oSwap);
  }

  KOROperatorTestContainer _container;
};
} // namespace

TEST_F(KORExtruderByCircleTest, StraightProfilesGiveTheirCanonicalSurfaces)
{
  struct Case
  {
    KORMathPoint start, end;
    unsigned int type;
    short profileSense;
  };
  const Case cases[] = {
    {KORMathPoint(2., 0., 0.), KORMathPoint(2., 0., 5.), KORSurfaceTypeCode::Cylinder, 1},
    {KORMathPoint(2., 0., 5.), KORMathPoint(2., 0., 0.), KORSurfaceTypeCode::Cylinder, -1},
    {KORMathPoint(1., 0., 0.), KORMathPoint(3., 0., 0.), KORSurfaceTypeCode::Plane, 1},
    {KORMathPoint(1., 0., 0.), KORMathPoint(2., 0., 1.), KORSurfaceTypeCode::Cone, 1},
    {KORMathPoint(2., 0., 1.), KORMathPoint(1., 0., 0.), KORSurfaceTypeCode::Cone, -1},
    {KORMathPoint(1., 0., 0.), KORMathPoint(1., 1., 1.), KORSurfaceTypeCode::Revolution, 1},
  };
  for (const Case& c : cases)
  {
    short swap = 0;
    short profileSense = 0;
    KORSurface* surface = Turn(Segment(c.start, c.end), swap, profileSense);
    ASSERT_TRUE(surface && surface->IsATypeOf(c.type)) << c.start.GetX() << " " << c.end.GetZ();
    EXPECT_EQ(profileSense, c.profileSense) << c.start.GetX() << " " << c.end.GetZ();
    const KORMathVector chord = c.end - c.start;
    // Every point is a segment point turned about z: same height, same distance from the axis.
    EXPECT_LT(KORLargestDeviationOnGrid(surface,
                                              [&](const KORMathPoint& p) {
                                                if (std::fabs(chord.GetZ()) < 1e-12)
                                                  return p.GetZ() - c.start.GetZ();
                                                const double s = (p.GetZ() - c.start.GetZ()) / chord.GetZ();
                                                return ByCircleRho(p) - ByCircleRho(c.start + s * chord);
                                              }),
              1e-7);
  }
  short swap = 0;
  short profileSense = 0;
  auto* cylinder = dynamic_cast<KORCylinder*>(Turn(Segment(KORMathPoint(0., 3., 1.), KORMathPoint(0., 3., 4.)), swap, profileSense));
  ASSERT_NE(cylinder, nullptr);
  EXPECT_NEAR(cylinder->GetRadius(), 3., 1e-12);
  EXPECT_EQ(swap, 1);
  auto* cone = dynamic_cast<KORCone*>(Turn(Segment(KORMathPoint(1., 0., 0.), KORMathPoint(1. + std::sqrt(3.), 0., 1.)),
                                           swap, profileSense));
  ASSERT_NE(cone, nullptr);
  // The tangent makes pi/3 with z: the cone angle is pi/2 - pi/3.
  EXPECT_NEAR(cone->GetConeAngle(), kByCirclePiT / 6., 1e-12);
  EXPECT_EQ(KORKeyRaisedBy([&] { Turn(Segment(KORMathPoint(-1., 0., 0.), KORMathPoint(2., 0., 1.)), swap, profileSense); }),
            "KORGeoObInError GeoObInConeSelfIntersecting_ERR_1100 KORGeometricObjects");
}

TEST_F(KORExtruderByCircleTest, ArcsInAMeridianPlaneGiveATorusOrASphere)
{
  const KORMathVector x(1., 0., 0.);
  const KORMathVector z(0., 0., 1.);
  short swap = 0;
  short profileSense = 0;
  auto* torus = dynamic_cast<KORTorus*>(Turn(Arc(KORMathPoint(3., 0., 0.), x, z, 1., 0., 2. * kByCirclePiT), swap,
                                             profileSense));
  ASSERT_NE(torus, nullptr);
  EXPECT_NEAR(torus->GetMajorRadius(), 3., 1e-12);
  EXPECT_NEAR(torus->GetMinorRadius(), 1., 1e-12);
  EXPECT_LT(KORLargestDeviationOnGrid(torus,
                                            [](const KORMathPoint& p) {
                                              const double rho = ByCircleRho(p) - 3.;
                                              return rho * rho + p.GetZ() * p.GetZ() - 1.;
                                            }),
            1e-9);
  auto* sphere = dynamic_cast<KORSphere*>(
    Turn(Arc(KORMathPoint(0., 0., 3.), x, z, 2., -kByCirclePiT / 2., kByCirclePiT / 2.), swap, profileSense));
  ASSERT_NE(sphere, nullptr);
  EXPECT_EQ(sphere->GetParallelStartAngle(), -kByCirclePiT / 2.);
  EXPECT_EQ(sphere->GetParallelEndAngle(), kByCirclePiT / 2.);
  EXPECT_LT(KORLargestDeviationOnGrid(
              sphere, [](const KORMathPoint& p) { return p.DistanceTo(KORMathPoint(0., 0., 3.)) - 2.; }),
            1e-9);
  // An arc whose middle lies beyond the axis: a general surface of revolution.
  KORSurface* beyond =
    Turn(Arc(KORMathPoint(0.5, 0., 0.), x, z, 1., kByCirclePiT / 2., 3. * kByCirclePiT / 2.), swap, profileSense);
  ASSERT_NE(beyond, nullptr);
  EXPECT_TRUE(beyond->IsATypeOf(KORSurfaceTypeCode::Revolution));
}

TEST_F(KORExtruderByCircleTest, CenterArcAnglesAndParallelCircles)
{
  const double degree = kByCirclePiT / 180.;
  const KORExtruderTestEdge center =
    Arc(KORMathPoint(0., 0., 0.), KORMathVector(1., 0., 0.), KORMathVector(0., 1., 0.), 1., 350. * degree, 370. * degree);
  double start = 0.;
  double end = 0.;
  KORExtruderByCircle::GetParams(KORExtruderTestWorld(), center.edge, center.limits, start, end);
  EXPECT_NEAR(start, 350. * degree, 1e-9);
  EXPECT_NEAR(end, 370. * degree, 1e-9);
  EXPECT_NEAR(KORExtruderByCircle::GetAngleFromPoint(KORExtruderTestWorld(), KORMathPoint(-1., 0., 0.)), kByCirclePiT,
              1e-15);

  KORMathAxis axis = KORExtruderTestWorld();
  KORCrvLimits limits = center.limits;
  KORCircle* circle = KORExtruderByCircle::CreateParallelCurve(Factory(), Factory()->CreateCartesianPoint(2., 0., 1.),
                                                               axis, center.edge, limits);
  ASSERT_NE(circle, nullptr);
  EXPECT_NEAR(circle->GetRadius(), 2., 1e-12);
  KORCrvLimits circleLimits;
  circle->GetLimits(circleLimits);
  for (double f : {0., 0.5, 1.})
  {
    const KORMathPoint p = KORPointAt(circle, KORCrvParam(f, circleLimits));
    EXPECT_NEAR(p.GetZ(), 1., 1e-12);
    EXPECT_NEAR(std::atan2(p.GetY(), p.GetX()), (-10. + 20. * f) * degree, 1e-9);
  }
  KORCircle* none = nullptr;
  EXPECT_EQ(KORRaisedBy([&] {
              none = KORExtruderByCircle::CreateParallelCurve(Factory(), Factory()->CreateCartesianPoint(0., 0., 2.), axis,
                                                              center.edge, limits);
            }),
            KORRaised{});
  EXPECT_EQ(none, nullptr);
}

TEST_F(KORExtruderByCircleTest, ParallelPCircleOnAPlaneNormalToTheAxis)
{
  KORPlane* plane = _container.Plane(KORMathPoint(0., 0., 1.), KORMathVector(0., 0., 1.));
  const KORExtruderTestEdge center =
    Arc(KORMathPoint(0., 0., 0.), KORMathVector(1., 0., 0.), KORMathVector(0., 1., 0.), 1., 0., kByCirclePiT / 2.);
  const KORExtruderTestEdge profile = Segment(KORMathPoint(1., 0., 1.), KORMathPoint(3., 0., 1.));
  KORPointOnEdgeCurve* point =
    Factory()->CreatePointOnEdgeCurve(profile.edge, KORCrvParam(0.5, profile.limits), profile.edge);
  KORCrvLimits limits = center.limits;
  short sense = 0;
  KORPCircle* pcircle = KORExtruderByCircle::CreateParallelPCurve(Factory(), point, KORExtruderTestWorld(), center.edge,
                                                                  limits, plane, sense);
  ASSERT_NE(pcircle, nullptr);
  EXPECT_EQ(sense, 1);
  KORCrvLimits circleLimits;
  pcircle->GetLimits(circleLimits);
  const KORMathPoint a = KORPointAt(pcircle, KORCrvParam(0., circleLimits));
  const KORMathPoint b = KORPointAt(pcircle, KORCrvParam(1., circleLimits));
  EXPECT_NEAR(a.DistanceTo(KORMathPoint(2., 0., 1.)), 0., 1e-9);
  EXPECT_NEAR(b.DistanceTo(KORMathPoint(0., 2., 1.)), 0., 1e-9);
}
