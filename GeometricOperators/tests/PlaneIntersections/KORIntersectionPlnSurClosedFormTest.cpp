#include "KORCone.h"
#include "KORCreateIntersection.h"
#include "KORMathConstants.h"
#include "KORPointOnSurface.h"
#include "KORTabulatedCylinder.h"
#include "PlaneIntersections/KORPlnSurTestSupport.h"
#include "Support/KOROperatorTestSupport.h"
#include "Support/KORTestCurves.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
// The parabola y = x^2 / 4, x in [-2, 2], of z = 0, swept along (0, iDy, iDz) over v in [-5, 5]: a point lies
// on it when its shadow along the direction on z = 0 lies on the parabola.
struct KORSweptParabola
{
  KORSweptParabola(KOROperatorTestContainer& ioContainer, double iDy, double iDz)
    : dy(iDy), dz(iDz)
  {
    const std::vector<KORMathPoint> poles = {KORMathPoint(-2., 1., 0.), KORMathPoint(0., -1., 0.),
                                             KORMathPoint(2., 1., 0.)};
    KORCurve* profile = KORTestNurbsThrough(ioContainer.Factory(), 2, poles);
    surface = ioContainer.Factory()->CreateTabulatedCylinder(profile, KORMathDirection(0., iDy, iDz), -5., 5.);
  }
  KORPlnSurOnSurface OnSurface() const
  {
    return [this](const KORMathPoint& iPoint) {
      const double y = iPoint.GetY() - dy / dz * iPoint.GetZ();
      const double x = iPoint.GetX();
      return std::fabs(y - 0.25 * x * x) / std::sqrt(1. + 0.25 * x * x);
    };
  }
  double dy;
  double dz;
  KORTabulatedCylinder* surface = nullptr;
};
} // namespace

TEST(KORIntersectionPlnSurClosedFormTest, PlanesAcrossASweptProfileGiveItsClosedFormImage)
{
  // Planes not holding the direction: one curve over the whole profile, from x = -2 to x = 2.
  struct Case
  {
    const char* name;
    double dy;
    double dz;
    KORMathPoint through;
    KORMathVector normal;
  };
  const Case cases[] = {
    {"oblique plane, straight sweep", 0., 1., KORMathPoint(0., 0., 0.3), KORMathVector(-0.5, 0., 1.)},
    {"plane across a slanted sweep", 0.6, 0.8, KORMathPoint(0., 0., 1.), KORMathVector(0., 0., 1.)},
    {"steep plane, slanted sweep", 0.6, 0.8, KORMathPoint(0., 2., 0.), KORMathVector(0., 1., 0.2)},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    KOROperatorTestContainer container;
    const KORSweptParabola swept(container, c.dy, c.dz);
    KORPlane* plane = container.Plane(c.through, c.normal);
    KORPlnSurOwned run{CreateIntersectionPlnSur(container.Factory(), plane, swept.surface, ADVANCED)};
    run.op->Run();
    EXPECT_EQ(run.op->GetNumberOfPoints(), 0);
    ASSERT_EQ(run.op->GetNumberOfCurves(), 1);
    KORPlnSurExpectClosedForms(*run.op);
    const KORPlnSurCurveSamples samples =
      KORPlnSurCheckCurvesOnBoth(*run.op, plane, swept.surface, swept.OnSurface(), container.Resolution());
    const std::vector<KORMathPoint>& curve = samples.curves[0];
    EXPECT_NEAR(std::fabs(curve.front().GetX()), 2., container.Resolution());
    EXPECT_NEAR(std::fabs(curve.back().GetX()), 2., container.Resolution());
    EXPECT_LT(curve.front().GetX() * curve.back().GetX(), 0.);
  }
}

TEST(KORIntersectionPlnSurClosedFormTest, PlanesAlongTheSweepGiveRulingsOrAConfusedFace)
{
  // Planes y = c hold the direction z: rulings at x = +-2 sqrt(c), of length 10. With c far below the
  // resolution the strip between them is flat within it: a confused face, no curve. Without extrapolation
  // the general search answers the same rulings.
  KOROperatorTestContainer container;
  const double r = container.Resolution();
  struct Case
  {
    double c;
    bool extrapolation;
    long curves;
    long faces;
  };
  const Case cases[] = {{0.25, true, 2, 0}, {1., true, 2, 0}, {1e-3 * r, true, 0, 1}, {0.25, false, 2, 0}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.c);
    SCOPED_TRACE(c.extrapolation);
    const KORSweptParabola swept(container, 0., 1.);
    KORPlane* plane = container.Plane(KORMathPoint(0., c.c, 0.), KORMathVector(0., 1., 0.));
    KORPlnSurOwned run{CreateIntersectionPlnSur(container.Factory(), plane, swept.surface, ADVANCED)};
    run.op->SetExtrapol(c.extrapolation ? 1 : 0);
    run.op->Run();
    EXPECT_EQ(run.op->GetNumberOfPoints(), 0);
    EXPECT_EQ(run.op->GetNumberOfSurfaces(), c.faces);
    ASSERT_EQ(run.op->GetNumberOfCurves(), c.curves);
    const KORPlnSurCurveSamples samples =
      KORPlnSurCheckCurvesOnBoth(*run.op, plane, swept.surface, swept.OnSurface(), r);
    for (const std::vector<KORMathPoint>& ruling : samples.curves)
    {
      EXPECT_NEAR(std::fabs(ruling.front().GetX()), 2. * std::sqrt(c.c), r);
      EXPECT_NEAR(ruling.front().DistanceTo(ruling.back()), 10., r);
    }
  }
}

TEST(KORIntersectionPlnSurClosedFormTest, PlaneTouchingAConesEndCircleGivesThatOnePoint)
{
  // Axis z, radius 1 + l/2 at height l sqrt(3)/2, l in [0, 6], seam along +x. The plane z - z0 = m (x - x0)
  // through a point of an end circle touches the cone there and nowhere else when it is steeper than the
  // rulings at the top rim (m beyond sqrt(3)) or flatter at the bottom one; the touching point on the seam
  // counts once.
  const double top = 3. * std::sqrt(3.);
  struct Case
  {
    const char* name;
    KORMathPoint touching;
    double slope;
  };
  const Case cases[] = {
    {"top rim", KORMathPoint(-4., 0., top), -3.},
    {"top rim on the seam", KORMathPoint(4., 0., top), 3.},
    {"bottom rim", KORMathPoint(-1., 0., 0.), -1.},
  };
  for (const Case& t : cases)
  {
    SCOPED_TRACE(t.name);
    KOROperatorTestContainer container;
    KORCone* cone = container.Factory()->CreateCone(KOROperatorTestContainer::TiltedAxis(KORMathPoint(), 0.), 1.,
                                                    KORPI / 3., 0., 2. * KORPI, 0., 6.);
    KORPlane* plane = container.Plane(t.touching, KORMathVector(-t.slope, 0., 1.));
    KORPlnSurOwned run{CreateIntersectionPlnSur(container.Factory(), plane, cone, ADVANCED)};
    run.op->Run();
    EXPECT_EQ(run.op->GetNumberOfCurves(), 0);
    ASSERT_EQ(run.op->GetNumberOfPoints(), 1);
    ASSERT_TRUE(run.op->NextPoint());
    KORPointOnSurface* onCone = run.op->GetPointOnSurface(cone);
    KORPointOnSurface* onPlane = run.op->GetPointOnSurface(plane);
    ASSERT_NE(onCone, nullptr);
    ASSERT_NE(onPlane, nullptr);
    KORSurParam coneParam;
    KORSurParam planeParam;
    onCone->GetParam(coneParam);
    onPlane->GetParam(planeParam);
    EXPECT_LT(KORSurfacePointAt(*cone, coneParam).DistanceTo(t.touching), container.Resolution());
    EXPECT_LT(KORSurfacePointAt(*plane, planeParam).DistanceTo(t.touching), container.Resolution());
  }
}
