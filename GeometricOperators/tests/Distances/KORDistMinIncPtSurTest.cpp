#include "Distances/KORDistMinIncPtSur.h"

#include "../Support/KOROperatorTestSupport.h"
#include "KORCone.h"
#include "KORCurve.h"
#include "KORDistanceTestGeometry.h"
#include "KORLine.h"
#include "KORRevolutionSurface.h"
#include "KORTorus.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <tuple>
#include <string>

namespace
{
const KORMathAxis kAxisZ = KOROperatorTestContainer::TiltedAxis(KORMathPoint(0, 0, 0), 0.0);
// An axis through (1, -2, 0.5) tilted from z, so that no result leans on world coordinates.
const KORMathAxis kTilted = KOROperatorTestContainer::TiltedAxis(KORMathPoint(1, -2, 0.5), 0.6);

KORMathPoint InFrame(const KORMathAxis& iAxis, double iX, double iY, double iZ)
{
  return iAxis.GetOrigin() + iX * iAxis.GetFirstDirection() + iY * iAxis.GetSecondDirection() +
         iZ * iAxis.GetThirdDirection();
}

struct CanonicCase
{
  std::string name;
  std::function<KORSurface*(KOROperatorTestContainer&)> surface;
  KORMathPoint point;
  double distance;
};

KORSurface* Cylinder5(KOROperatorTestContainer& c) { return c.Cylinder(kTilted, 5.0); }
KORSurface* Sphere2(KOROperatorTestContainer& c) { return c.Factory()->CreateSphere(kTilted, 2.0); }
// Apex at the origin of the axis, half-angle 45 degrees, opening towards the third direction.
KORSurface* Cone45(KOROperatorTestContainer& c)
{
  return c.Factory()->CreateCone(kTilted, 0.0, M_PI / 4, 0.0, 2 * M_PI, 0.0, 8.0);
}
KORSurface* Torus31(KOROperatorTestContainer& c)
{
  return c.Factory()->CreateTorus(kTilted, 3.0, 0.0, 2 * M_PI, 1.0, -M_PI, M_PI);
}
// The profile x = 2 from z = -1 to z = 1 turned about the axis: a cylinder of radius 2.
KORSurface* RevolvedSegment(KOROperatorTestContainer& c)
{
  KORCurve* profile = c.Factory()->CreateLine(InFrame(kTilted, 2, 0, -1), InFrame(kTilted, 2, 0, 1));
  return c.Factory()->CreateRevolutionSurface(profile, kTilted, 0.0, 2 * M_PI);
}
// The profile from the axis at the origin to (2, 0, 2): a cone with its apex on the axis.
KORSurface* RevolvedFromAxis(KOROperatorTestContainer& c)
{
  KORCurve* profile = c.Factory()->CreateLine(InFrame(kTilted, 0, 0, 0), InFrame(kTilted, 2, 0, 2));
  return c.Factory()->CreateRevolutionSurface(profile, kTilted, 0.0, 2 * M_PI);
}

class KORDistMinIncPtSurTest : public ::testing::TestWithParam<CanonicCase>
{
protected:
  KOROperatorTestContainer _container;
};
} // namespace

TEST_P(KORDistMinIncPtSurTest, ClosedFormGivesTheNearestPointOnTheSurface)
{
  const CanonicCase& c = GetParam();
  const KORSurface* surface = c.surface(_container);
  ASSERT_NE(surface, nullptr);
  KORDistMinIncPtSur search(c.point, surface, surface->GetLimits(), 1);
  ASSERT_NE(search.RunCanonic(), 0);
  ASSERT_EQ(search.GetNumberOfPoints(), 1);
  EXPECT_NEAR(search.GetDistance(), c.distance, 1e-9);
  const KORMathPoint foot = surface->EvalPoint(search.GetSurParam());
  EXPECT_NEAR(foot.DistanceTo(c.point), c.distance, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
  Canonic, KORDistMinIncPtSurTest,
  ::testing::Values(CanonicCase{"CylinderOutside", Cylinder5, InFrame(kTilted, 6, 6, 1), std::hypot(6, 6) - 5},
                    CanonicCase{"CylinderInside", Cylinder5, InFrame(kTilted, 1, -2, -3), 5 - std::hypot(1, 2)},
                    CanonicCase{"CylinderAxis", Cylinder5, InFrame(kTilted, 0, 0, 2), 5.0},
                    CanonicCase{"CylinderOn", Cylinder5, InFrame(kTilted, 3, 4, 1), 0.0},
                    CanonicCase{"SphereOutside", Sphere2, InFrame(kTilted, 3, 4, 0), 3.0},
                    CanonicCase{"SphereInside", Sphere2, InFrame(kTilted, 0, 0.5, 0), 1.5},
                    CanonicCase{"SphereCentre", Sphere2, InFrame(kTilted, 0, 0, 0), 2.0},
                    CanonicCase{"SpherePole", Sphere2, InFrame(kTilted, 0, 0, 2.5), 0.5},
                    CanonicCase{"ConeOutside", Cone45, InFrame(kTilted, 3, 0, 1), 2 / std::sqrt(2.0)},
                    CanonicCase{"ConeInside", Cone45, InFrame(kTilted, 0, 0.5, 2), 1.5 / std::sqrt(2.0)},
                    CanonicCase{"ConeAxis", Cone45, InFrame(kTilted, 0, 0, 2), 2 / std::sqrt(2.0)},
                    CanonicCase{"ConeBelowApex", Cone45, InFrame(kTilted, 0.5, 0, -3), std::hypot(0.5, 3)},
                    CanonicCase{"ConeBesideApex", Cone45, InFrame(kTilted, 2, 0, -1), 3 / std::sqrt(2.0)},
                    CanonicCase{"TorusOutside", Torus31, InFrame(kTilted, 0, 5.5, 0), 1.5},
                    CanonicCase{"TorusAbove", Torus31, InFrame(kTilted, -3, 0, 2), 1.0},
                    CanonicCase{"TorusTube", Torus31, InFrame(kTilted, 0.6 * 3, 0.8 * 3, 0.25), 0.75},
                    CanonicCase{"TorusAxis", Torus31, InFrame(kTilted, 0, 0, 4), 4.0},
                    CanonicCase{"TorusCentre", Torus31, InFrame(kTilted, 0, 0, 0), 2.0},
                    CanonicCase{"TorusOn", Torus31, InFrame(kTilted, 0, -3.6, 0.8), 0.0},
                    CanonicCase{"Revolution", RevolvedSegment, InFrame(kTilted, 0, -5, 0.5), 3.0},
                    CanonicCase{"RevolutionInside", RevolvedSegment, InFrame(kTilted, 0.6, 0.8, 0.2), 1.0},
                    CanonicCase{"RevolutionFromAxis", RevolvedFromAxis, InFrame(kTilted, 0, 3, 1), std::sqrt(2.0)}),
  [](const ::testing::TestParamInfo<CanonicCase>& iInfo) { return iInfo.param.name; });

class KORDistMinIncPtSurLimitsTest : public ::testing::Test
{
protected:
  KOROperatorTestContainer _container;

  // The rectangle [0, 1] x [0, 1] of a surface's parameters.
  static KORSurLimits UnitRectangle(const KORSurface* iSurface)
  {
    return KORSurLimits(iSurface->CreateParam(0.0, 0.0), iSurface->CreateParam(1.0, 1.0), KORVerificationMode(1));
  }
};

TEST_F(KORDistMinIncPtSurLimitsTest, PlaneInsideAndBeyondTheRectangle)
{
  const KORSurface* plane = _container.PlaneZ0();
  const KORSurLimits rectangle = UnitRectangle(plane);
  const KORMathVector normal(0, 0, 1);
  // Above a point inside: distance 3; an inclusion of tolerance 1 finds nothing.
  const KORMathPoint above = plane->EvalPoint(plane->CreateParam(0.25, 0.5)) + 3.0 * normal;
  KORDistMinIncPtSur inside(above, plane, rectangle, 0);
  ASSERT_EQ(inside.RunCanonic(), 1);
  EXPECT_EQ(inside.GetNumberOfPoints(), 1);
  EXPECT_NEAR(inside.GetDistance(), 3.0, 1e-12);
  EXPECT_NEAR(inside.GetSurParam().GetParamU(), 0.25, 1e-12);
  KORDistMinIncPtSur included(above, plane, rectangle, 1.0, 0);
  EXPECT_EQ(included.RunCanonic(), 1);
  EXPECT_EQ(included.GetNumberOfPoints(), 0);

  // On the plane, beyond uMax (and then beyond both maxima): only the border search finds the border.
  const KORMathPoint beyondU = plane->EvalPoint(plane->CreateParam(3.0, 0.5));
  const KORMathPoint border = plane->EvalPoint(plane->CreateParam(1.0, 0.5));
  KORDistMinIncPtSur noBorder(beyondU, plane, rectangle, 0);
  EXPECT_EQ(noBorder.RunCanonic(), 1);
  EXPECT_EQ(noBorder.GetNumberOfPoints(), 0);
  KORDistMinIncPtSur withBorder(beyondU, plane, rectangle, 1);
  EXPECT_EQ(withBorder.RunCanonic(), 1);
  EXPECT_EQ(withBorder.GetNumberOfPoints(), 1);
  EXPECT_NEAR(withBorder.GetDistance(), border.DistanceTo(beyondU), 1e-12);
  EXPECT_NEAR(withBorder.GetSurParam().GetParamU(), 1.0, 1e-15);

  const KORMathPoint beyondCorner = plane->EvalPoint(plane->CreateParam(2.0, 3.0)) + 0.5 * normal;
  KORDistMinIncPtSur corner(beyondCorner, plane, rectangle, 1);
  EXPECT_EQ(corner.RunCanonic(), 1);
  EXPECT_NEAR(corner.GetSurParam().GetParamU(), 1.0, 1e-15);
  EXPECT_NEAR(corner.GetSurParam().GetParamV(), 1.0, 1e-15);
  EXPECT_NEAR(corner.GetDistance(), plane->EvalPoint(plane->CreateParam(1.0, 1.0)).DistanceTo(beyondCorner), 1e-12);
}

TEST_F(KORDistMinIncPtSurLimitsTest, CanonicalFootOutsideTheRectangleMovesToTheNearerBorder)
{
  const KORSurface* sphere = _container.Factory()->CreateSphere(kAxisZ, 2.0);
  double uMin, vMin, uMax, vMax;
  sphere->GetLimits().GetExtremities(uMin, vMin, uMax, vMax);
  // A rectangle of a quarter of the longitudes; the point faces a longitude just past its end.
  const KORSurLimits rectangle(sphere->CreateParam(uMin, vMin),
                               sphere->CreateParam(uMin + 0.25 * (uMax - uMin), vMax), KORVerificationMode(1));
  const double uEnd = uMin + 0.25 * (uMax - uMin);
  const double vMid = 0.5 * (vMin + vMax);
  const KORMathPoint outside =
    KORMathPoint(0, 0, 0) + 1.5 * (sphere->EvalPoint(sphere->CreateParam(uEnd + 0.1 * (uMax - uMin), vMid)) -
                                   KORMathPoint(0, 0, 0));
  KORDistMinIncPtSur off(outside, sphere, rectangle, 0);
  EXPECT_EQ(off.RunCanonic(), 1);
  EXPECT_EQ(off.GetNumberOfPoints(), 0);
  KORDistMinIncPtSur on(outside, sphere, rectangle, 1);
  EXPECT_EQ(on.RunCanonic(), 1);
  ASSERT_EQ(on.GetNumberOfPoints(), 1);
  EXPECT_NEAR(on.GetSurParam().GetParamU(), uEnd, 1e-12);
  EXPECT_NEAR(on.GetDistance(), sphere->EvalPoint(on.GetSurParam()).DistanceTo(outside), 1e-12);
  // On the equator the nearest point of the border meridian keeps the latitude.
  EXPECT_NEAR(on.GetDistance(), sphere->EvalPoint(sphere->CreateParam(uEnd, vMid)).DistanceTo(outside), 1e-12);
}

TEST_F(KORDistMinIncPtSurLimitsTest, InclusionTellsTheSideAndTheSeam)
{
  const double tolerance = 1e-3;
  const KORSurface* sphere = _container.Factory()->CreateSphere(kTilted, 2.0);
  const KORSurLimits limits = sphere->GetLimits();
  struct SideCase
  {
    double radius;
    int points;
    int signature;
  } cases[] = {{2.0 + 0.5 * tolerance, 1, 1}, {2.0 - 0.5 * tolerance, 1, -1}, {2.0, 1, 0}, {2.0 + 2 * tolerance, 0, 0}};
  for (const SideCase& c : cases)
  {
    KORDistMinIncPtSur inclusion(InFrame(kTilted, 0.6 * c.radius, 0, 0.8 * c.radius), sphere, limits, tolerance, 0);
    EXPECT_EQ(inclusion.RunCanonic(), 1);
    EXPECT_EQ(inclusion.GetNumberOfPoints(), c.points) << c.radius;
    if (c.points)
    {
      EXPECT_EQ(inclusion.GetSignature(), c.signature) << c.radius;
    }
  }

  const KORSurface* cylinder = _container.Cylinder(kTilted, 5.0);
  double uMin, vMin, uMax, vMax;
  cylinder->GetLimits().GetExtremities(uMin, vMin, uMax, vMax);
  const KORMathPoint onSeam = cylinder->EvalPoint(cylinder->CreateParam(uMin, 0.3));
  KORDistMinIncPtSur seam(onSeam, cylinder, cylinder->GetLimits(), tolerance, 0);
  EXPECT_EQ(seam.RunCanonic(), 1);
  EXPECT_EQ(seam.GetNumberOfPoints(), 1);
  EXPECT_EQ(seam.GetFrontU(), 1);
  EXPECT_EQ(seam.GetFrontV(), 0);
  KORDistMinIncPtSur off(cylinder->EvalPoint(cylinder->CreateParam(0.5 * (uMin + uMax), 0.3)), cylinder,
                         cylinder->GetLimits(), tolerance, 0);
  EXPECT_EQ(off.RunCanonic(), 1);
  EXPECT_EQ(off.GetFrontU(), 0);
}

TEST_F(KORDistMinIncPtSurLimitsTest, FastSearchOnAFreeFormSurface)
{
  const KORSurface* surface = KORWavySurface(_container.Factory(), 6);
  // The search is not canonic.
  KORDistMinIncPtSur none(KORMathPoint(1, 1, 1), surface, surface->GetLimits(), 1);
  EXPECT_EQ(none.RunCanonic(), 0);
  for (const auto& [u, v, h] : {std::tuple{2.3, 4.1, 0.2}, std::tuple{0.4, 0.7, -0.3}, std::tuple{5.5, 2.5, 0.05}})
  {
    const KORSurParam at = surface->CreateParam(u, v);
    const KORMathPoint p = surface->EvalPoint(at) + h * KORMathVector(surface->EvalNormal(at));
    KORDistMinIncPtSur fast(p, surface, surface->GetLimits(), 1);
    ASSERT_EQ(fast.RunFast(), 1);
    EXPECT_EQ(fast.GetNumberOfPoints(), 1);
    EXPECT_NEAR(fast.GetDistance(), KORGridNewtonMinimumDistance(surface, p, 24), 1e-9);
    EXPECT_NEAR(surface->EvalPoint(fast.GetSurParam()).DistanceTo(p), fast.GetDistance(), 1e-12);

    KORDistMinIncPtSur inclusion(p, surface, surface->GetLimits(), 0.5 * std::fabs(h), 1);
    EXPECT_EQ(inclusion.RunFast(), 0);
    KORDistMinIncPtSur included(p, surface, surface->GetLimits(), 2 * std::fabs(h), 1);
    EXPECT_EQ(included.RunFast(), 1);
    EXPECT_EQ(included.GetSignature(), h > 0 ? 1 : -1);
  }
}
