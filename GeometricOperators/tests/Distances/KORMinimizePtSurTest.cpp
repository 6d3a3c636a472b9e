#include "Distances/KOREquationDistancePtSur.h"
#include "Distances/KORMinimizePtSur.h"

#include "../Support/KOROperatorTestSupport.h"
#include "KORMathAttrList.h"
#include "KORMathAttrNames.h"
#include "KORMathAttrString.h"
#include "KORMathInterval.h"
#include "KORMathInterval2D.h"
#include "KORMathLinearXY.h"
#include "KORMathPoint.h"
#include "KORMathPolynomXY.h"
#include "KORMathSetOfPointsND.h"
#include "KORSphere.h"
#include "KORSurLimits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
// A bicubic patch in power form over [0, 1]^2: a saddle-like sheet with a bump.
struct BicubicPatch
{
  // Coefficients of u^k v^l, l fastest.
  const double x[16] = {0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0.2, 0, 0, 0};
  const double y[16] = {0, 1, 0, -0.3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  const double z[16] = {0, 0.5, -1.2, 0.4, 0.3, 1.5, 0, 0, -0.9, 0, 0.6, 0, 0.4, 0, 0, -0.7};
  KORMathPolynomXY fx{3, 3, x};
  KORMathPolynomXY fy{3, 3, y};
  KORMathPolynomXY fz{3, 3, z};
};

// Records what the coordinate-wise search step answers on the whole rectangle.
class RecordingMinimizer : public KORMinimizePtSur
{
public:
  using KORMinimizePtSur::KORMinimizePtSur;
  KORMathDiagnostic FMinimize(const KORMathInterval2D& iBox, KORMathSetOfPointsND& ioSolutions, long iFlags,
                              double& ioBest, long iSamplesX, long iSamplesY) override
  {
    ++calls;
    return KORMinimizePtSur::FMinimize(iBox, ioSolutions, iFlags, ioBest, iSamplesX, iSamplesY);
  }
  int calls = 0;
};

double SquareDistance(const KORMathFunctionXY* const iS[3], const double* iP, double iU, double iV)
{
  double sum = 0.0;
  for (int k = 0; k < 3; ++k)
    sum += (iS[k]->Eval(iU, iV) - iP[k]) * (iS[k]->Eval(iU, iV) - iP[k]);
  return sum;
}

// Each minimum is a foot: P - S normal to the patch inside, or the slope across a side pointing out;
// the lowest is not above any point of a fine grid.
void ExpectFeet(const KORMathFunctionXY* const iS[3], const double* iP, const KORMathInterval2D& iDomain,
                const KORMathSetOfPointsND& iMinima, double iTolerance)
{
  ASSERT_GT(iMinima.GetNumberOfPoints(), 0);
  const KORMathInterval& du = iDomain.GetIntervalX();
  const KORMathInterval& dv = iDomain.GetIntervalY();
  for (long i = 0; i < iMinima.GetNumberOfPoints(); ++i)
  {
    const double u = iMinima.GetPoint(i)[0];
    const double v = iMinima.GetPoint(i)[1];
    double gu = 0.0, gv = 0.0;
    for (int k = 0; k < 3; ++k)
    {
      const double gap = iS[k]->Eval(u, v) - iP[k];
      gu += gap * iS[k]->EvalFirstDerivX(u, v);
      gv += gap * iS[k]->EvalFirstDerivY(u, v);
    }
    const bool uLow = std::fabs(u - du.GetLow()) < 1e-9, uHigh = std::fabs(u - du.GetHigh()) < 1e-9;
    const bool vLow = std::fabs(v - dv.GetLow()) < 1e-9, vHigh = std::fabs(v - dv.GetHigh()) < 1e-9;
    EXPECT_TRUE(std::fabs(gu) < iTolerance || (uLow && gu > 0) || (uHigh && gu < 0)) << u << " " << v << " " << gu;
    EXPECT_TRUE(std::fabs(gv) < iTolerance || (vLow && gv > 0) || (vHigh && gv < 0)) << u << " " << v << " " << gv;
  }
  const double lowest = SquareDistance(iS, iP, iMinima.GetPoint(0)[0], iMinima.GetPoint(0)[1]);
  const int n = 120;
  for (int i = 0; i <= n; ++i)
    for (int j = 0; j <= n; ++j)
      ASSERT_GE(SquareDistance(iS, iP, du.GetLow() + du.Width() * i / n, dv.GetLow() + dv.Width() * j / n),
                lowest - 1e-12);
}
} // namespace

TEST(KORMinimizePtSurTest, BicubicPatchMinimaAreFeetAndNoGridPointIsNearer)
{
  const BicubicPatch patch;
  const KORMathFunctionXY* const s[3] = {&patch.fx, &patch.fy, &patch.fz};
  const KORMathInterval2D domain(0.0, 1.0, 0.0, 1.0);
  // Above the sheet, below it, beyond a side and beyond a corner.
  const double points[][3] = {{0.4, 0.5, 1.2}, {0.6, 0.3, -1.0}, {1.8, 0.5, 0.3}, {-0.7, 1.6, 0.9}};
  for (const auto& p : points)
  {
    const KOREquationDistancePtSur f(KORMathPoint(p[0], p[1], p[2]), s[0], s[1], s[2]);
    ASSERT_TRUE(f.IsOption(0x70));
    RecordingMinimizer minimizer(&f, p[0], p[1], p[2], s[0], s[1], s[2]);
    KORMathSetOfPointsND minima(2);
    EXPECT_EQ(minimizer.Minimize(domain, minima), 0);
    EXPECT_EQ(minimizer.calls, 1);
    ExpectFeet(s, p, domain, minima, 1e-9);

    // The function's own Minimize goes through the same minimiser.
    KORMathSetOfPointsND same(2);
    EXPECT_EQ(f.Minimize(domain, same), 0);
    ASSERT_EQ(same.GetNumberOfPoints(), minima.GetNumberOfPoints());
    EXPECT_NEAR(same.GetPoint(0)[0], minima.GetPoint(0)[0], 1e-12);
    EXPECT_NEAR(same.GetPoint(0)[1], minima.GetPoint(0)[1], 1e-12);
  }
}

TEST(KORMinimizePtSurTest, SphereFootIsTheRadialPoint)
{
  KOROperatorTestContainer container;
  const KORMathPoint centre(1.0, -2.0, 0.5);
  const double radius = 2.0;
  KORSphere* sphere = container.Sphere(centre, radius);
  sphere->Lock();
  const KORMathFunctionXY *x, *y, *z;
  sphere->GetGlobalEquation(x, y, z);
  const KORMathFunctionXY* const s[3] = {x, y, z};
  double uMin, vMin, uMax, vMax;
  sphere->GetLimits().GetExtremities(uMin, vMin, uMax, vMax);
  const KORMathInterval2D domain(uMin, uMax, vMin, vMax);
  const KORMathAttrString absolute(AttrAbsoluteExtremum);
  const KORMathAttrList options(absolute);
  // Outside, inside and off the equator, each on a radial line clear of the poles and the seam.
  const double points[][3] = {{4.0, 0.5, 1.5}, {0.2, -1.5, 0.9}, {-1.0, -4.5, 2.0}};
  for (const auto& p : points)
  {
    const KORMathPoint point(p[0], p[1], p[2]);
    const KOREquationDistancePtSur f(point, x, y, z);
    KORMathSetOfPointsND minima(2);
    EXPECT_EQ(f.Minimize(domain, minima, &options), 0);
    ASSERT_EQ(minima.GetNumberOfPoints(), 1);
    const double u = minima.GetPoint(0)[0];
    const double v = minima.GetPoint(0)[1];
    const KORMathPoint foot(x->Eval(u, v), y->Eval(u, v), z->Eval(u, v));
    const double gap = point.DistanceTo(centre);
    const KORMathPoint expected = centre + (radius / gap) * (point - centre);
    EXPECT_NEAR(foot.DistanceTo(expected), 0.0, 1e-9);
    EXPECT_NEAR(std::sqrt(f.Eval(u, v)), std::fabs(gap - radius), 1e-9);
    ExpectFeet(s, p, domain, minima, 1e-8);
  }
  sphere->Unlock();
}

TEST(KORMinimizePtSurTest, BoxesThatCannotHoldABetterMinimumAreDropped)
{
  // The plane (u, v, 0) and P = (0.5, 0.5, 1): the only minimum is at (0.5, 0.5), value 1.
  const KORMathLinearXY x(1, 0, 0), y(0, 1, 0), z(0, 0, 0);
  const KOREquationDistancePtSur f(KORMathPoint(0.5, 0.5, 1.0), &x, &y, &z);
  KORMinimizePtSur minimizer(&f, 0.5, 0.5, 1.0, &x, &y, &z);
  struct Case
  {
    double u0, u1, v0, v1, best;
  };
  const Case cases[] = {{0.8, 1.0, 0.8, 1.0, 1.01},        // nearest corner 1.18 above the best
                        {0.8, 1.0, 0.0, 1.0, INFINITY},     // slope in u positive all over
                        {0.0, 1.0, 0.0, 0.3, INFINITY},     // slope in v negative all over
                        {0.4, 0.6, 0.4, 0.6, 0.99}};        // the minimum itself is above the best
  for (const Case& c : cases)
  {
    KORMathSetOfPointsND found(2);
    double best = c.best;
    EXPECT_EQ(minimizer.RFMinimize(KORMathInterval(c.u0, c.u1), KORMathInterval(c.v0, c.v1), found, 0x2, best, 0), 0);
    EXPECT_EQ(found.GetNumberOfPoints(), 0);
    EXPECT_EQ(best, c.best);
  }
}
