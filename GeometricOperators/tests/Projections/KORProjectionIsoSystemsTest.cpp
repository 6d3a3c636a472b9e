#include "Projections/KOREquationsProjectionCrvSur.h"
#include "Projections/KORProjectionGAOptimizer.h"
#include "Projections/KORSystemProjCrvIsoparU.h"
#include "Projections/KORSystemProjCrvIsoparV.h"

#include "KORAdjustParamInSurface.h"
#include "Support/KOROperatorTestSupport.h"
#include "Support/KORProjectionTestEquations.h"

#include "KORCylinder.h"
#include "KORMathInterval2D.h"
#include "KORMathGridNode.h"
#include "KORMathIntervalND.h"
#include "KORMathSetOfPointsND.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace
{
struct Root
{
  double x, t;
};

void ExpectRoots(KORMathSystemXY& ioSystem, const KORMathInterval2D& iBox, const std::vector<Root>& iExpected,
                 const char* iWhat)
{
  KORMathSetOfPointsND roots(2);
  EXPECT_EQ(ioSystem.Solve(iBox, roots), 0) << iWhat;
  ASSERT_EQ(roots.GetNumberOfPoints(), static_cast<long>(iExpected.size())) << iWhat;
  for (const Root& expected : iExpected)
  {
    bool found = false;
    for (long k = 0; k < roots.GetNumberOfPoints(); ++k)
      found = found || (std::fabs(roots.GetPoint(k)[0] - expected.x) < 1e-9 &&
                        std::fabs(roots.GetPoint(k)[1] - expected.t) < 1e-9);
    EXPECT_TRUE(found) << iWhat << ": (" << expected.x << ", " << expected.t << ")";
  }
}

// The first partials against central differences, and the masked and grid forms against the plain ones.
void ExpectConsistentForms(const KORSystemProjCrvIsopar& iSystem, const KORMathInterval2D& iBox)
{
  const double h = 1e-6;
  const long counts[2] = {3, 4};
  KORMathIntervalND box(2);
  box.SetInterval(0, iBox.GetIntervalX());
  box.SetInterval(1, iBox.GetIntervalY());
  double f[12], fx[12], ft[12], g[12], gx[12], gt[12];
  iSystem.EvalF(box, counts, 3, f, fx, ft, nullptr, nullptr, nullptr);
  iSystem.EvalG(box, counts, 3, g, gx, gt, nullptr, nullptr, nullptr);
  for (long i = 0; i < counts[0]; ++i)
    for (long j = 0; j < counts[1]; ++j)
    {
      const double x = KORMathGridNode(iBox.GetIntervalX(), counts[0], i);
      const double t = KORMathGridNode(iBox.GetIntervalY(), counts[1], j);
      const long k = i * counts[1] + j;
      EXPECT_EQ(f[k], iSystem.EvalF(x, t));
      EXPECT_EQ(g[k], iSystem.EvalG(x, t));
      EXPECT_EQ(fx[k], iSystem.EvalFirstDerivFX(x, t));
      EXPECT_EQ(ft[k], iSystem.EvalFirstDerivFY(x, t));
      EXPECT_EQ(gx[k], iSystem.EvalFirstDerivGX(x, t));
      EXPECT_EQ(gt[k], iSystem.EvalFirstDerivGY(x, t));
      EXPECT_NEAR(fx[k], (iSystem.EvalF(x + h, t) - iSystem.EvalF(x - h, t)) / (2 * h), 1e-7);
      EXPECT_NEAR(ft[k], (iSystem.EvalF(x, t + h) - iSystem.EvalF(x, t - h)) / (2 * h), 1e-7);
      EXPECT_NEAR(gx[k], (iSystem.EvalG(x + h, t) - iSystem.EvalG(x - h, t)) / (2 * h), 1e-7);
      EXPECT_NEAR(gt[k], (iSystem.EvalG(x, t + h) - iSystem.EvalG(x, t - h)) / (2 * h), 1e-7);
    }
  // A grid of one node is its low corner.
  const long single[2] = {1, 1};
  double corner = 0.0;
  iSystem.EvalF(box, single, 1, &corner, nullptr, nullptr, nullptr, nullptr, nullptr);
  EXPECT_EQ(corner, iSystem.EvalF(iBox.GetIntervalX().GetLow(), iBox.GetIntervalY().GetLow()));
}
} // namespace

// The roots of the iso-parametric systems are where the projected curve crosses the iso-parametric line:
// on the plane, where 1 + 2 cos t = w (u = w) or -1 + 2 cos 0.6 sin t = w (v = w); on the cylinder, where
// the line's foot has the angle w (u = w, t = 1 + 2 tan w) or the height w (v = w, t = 2 (w - 0.3)), the
// latter also on the far side of the axis.
TEST(KORProjectionIsoSystemsTest, RootsWhereTheProjectedCurveCrossesTheLine)
{
  const KORTestCircleOverPlane plane;
  const KORTestLineAroundCylinder cylinder;
  const double c6 = std::cos(0.6);
  const double tAcross = std::asin(1 / (2 * c6));

  KORSystemProjCrvIsoparU planeU(plane.surface, plane.curve, 2.0);
  ExpectRoots(planeU, KORMathInterval2D(-4, 4, -3, 3),
              {{-1 + 2 * c6 * std::sin(std::numbers::pi / 3), std::numbers::pi / 3}, {-1 - 2 * c6 * std::sin(std::numbers::pi / 3), -std::numbers::pi / 3}}, "plane, u");
  KORSystemProjCrvIsoparV planeV(plane.surface, plane.curve, 0.0);
  ExpectRoots(planeV, KORMathInterval2D(-4, 4, -1, 3.5),
              {{1 + 2 * std::cos(tAcross), tAcross}, {1 + 2 * std::cos(std::numbers::pi - tAcross), std::numbers::pi - tAcross}}, "plane, v");

  const double w = 0.5;
  KORSystemProjCrvIsoparU cylinderU(cylinder.surface, cylinder.curve, w);
  const double tAt = 1 + 2 * std::tan(w);
  ExpectRoots(cylinderU, KORMathInterval2D(-5, 5, -3, 5), {{0.5 * tAt + 0.3, tAt}}, "cylinder, u");
  KORSystemProjCrvIsoparV cylinderV(cylinder.surface, cylinder.curve, 1.3);
  ExpectRoots(cylinderV, KORMathInterval2D(-3, 3, -3, 5), {{std::atan(0.5), 2.0}, {std::atan(0.5) - std::numbers::pi, 2.0}},
              "cylinder, v");

  EXPECT_STREQ(planeU.IsA(), "KORSystemProjCrvIsoparU");
  EXPECT_STREQ(planeV.IsA(), "KORSystemProjCrvIsoparV");
  EXPECT_TRUE(planeU.IsOption(3));
  EXPECT_FALSE(planeU.IsOption(7));
  EXPECT_FALSE(planeV.IsOption(0x10));
  EXPECT_EQ(cylinderV.GetIsoValue(), 1.3);
}

TEST(KORProjectionIsoSystemsTest, PartialsAndGridsAgreeWithThePointForms)
{
  const KORTestLineAroundCylinder cylinder;
  const KORSystemProjCrvIsoparU alongV(cylinder.surface, cylinder.curve, 0.4);
  const KORSystemProjCrvIsoparV alongU(cylinder.surface, cylinder.curve, -0.7);
  ExpectConsistentForms(alongV, KORMathInterval2D(-1, 2, -0.5, 1.5));
  ExpectConsistentForms(alongU, KORMathInterval2D(-2, 1, 0.2, 2.2));
}

// The genetic search with the close projection's settings lands on the projected curve: (u, v) is the
// foot of the curve point of t found.
TEST(KORProjectionIsoSystemsTest, GeneticSearchFindsAPointOfTheProjectedCurve)
{
  const KORTestCircleOverPlane plane;
  const KOREquationsProjectionCrvSur system(plane.surface, plane.curve);
  KORProjectionGAOptimizer optimizer(system);
  const double mins[3] = {-2, -3, 0}, maxs[3] = {4, 1, 1.5};
  optimizer.SetIdemFitnessCount(25);
  optimizer.SetNumParams(3);
  optimizer.SetParamValLimits(mins, maxs);
  optimizer.SetFitnessReference(1e-20);
  optimizer.SetProcess(3);
  optimizer.SetCrossValue(0.9);
  optimizer.SetMutatValue(1.0);
  optimizer.SetMaxNumber(200);
  optimizer.SetPopulationSize(20);
  optimizer.SetRefresh(2);
  EXPECT_EQ(optimizer.Minimize(), 0);
  const double* best = optimizer.GetOptimumParams();
  double f[2];
  system.Eval(best, f);
  EXPECT_EQ(optimizer.GetOptimumFitness(), f[0] * f[0] + f[1] * f[1]);
  EXPECT_LT(optimizer.GetOptimumFitness(), 1e-8);
  EXPECT_NEAR(best[0], plane.cx.Eval(best[2]), 1e-4);
  EXPECT_NEAR(best[1], plane.cy.Eval(best[2]), 1e-4);
}

// Parameters inside the limits stay; outside by less than the tolerance in space they are clamped onto
// the limits; farther out they are refused and left as they are.
TEST(KORProjectionIsoSystemsTest, AdjustParamInSurfaceClampsWithinTheTolerance)
{
  KOROperatorTestContainer container;
  KORPlane* plane = container.PlaneZ0();
  const double r = container.Resolution();
  KORSurLimits limits;
  limits.SetExtremities(0., 0., 10., 10., plane->GetParamReference());
  struct Case
  {
    const char* what;
    double u, v, tolerance;
    long result;
    double adjustedU, adjustedV;
  };
  const Case cases[] = {
    {"inside", 5., 5., 0., 1, 5., 5.},
    {"on a corner", 10., 0., 0., 1, 10., 0.},
    {"just beyond u", 10. + 0.5 * r, 5., 0., 1, 10., 5.},
    {"just beyond a corner", -0.3 * r, 10. + 0.3 * r, 0., 1, 0., 10.},
    {"beyond the resolution", 10. + 2. * r, 5., 0., 0, 10. + 2. * r, 5.},
    {"within a given tolerance", 10. + 2. * r, 5., 3. * r, 1, 10., 5.},
  };
  for (const Case& k : cases)
  {
    const KORSurParam param(k.u, k.v, plane->GetParamReference());
    KORSurParam adjusted;
    EXPECT_EQ(AdjustParamInSurface(container.Factory(), plane, param, adjusted, &limits, k.tolerance), k.result)
      << k.what;
    EXPECT_EQ(adjusted.GetParamU(), k.adjustedU) << k.what;
    EXPECT_EQ(adjusted.GetParamV(), k.adjustedV) << k.what;
  }
  // Without limits, the surface's largest.
  KORCylinder* cylinder = container.Cylinder(KOROperatorTestContainer::TiltedAxis(KORMathO, 0.), 2.);
  KORSurLimits largest;
  cylinder->GetMaxLimits(largest);
  double uMin = 0., vMin = 0., uMax = 0., vMax = 0.;
  largest.GetExtremities(uMin, vMin, uMax, vMax);
  KORSurParam adjusted;
  const KORSurParam beyond(0.5 * (uMin + uMax), vMax + 0.1 * r, cylinder->GetParamReference());
  EXPECT_EQ(AdjustParamInSurface(container.Factory(), cylinder, beyond, adjusted), 1);
  EXPECT_EQ(adjusted.GetParamV(), vMax);
}
