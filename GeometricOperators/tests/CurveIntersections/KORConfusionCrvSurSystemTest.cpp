#include "CurveIntersections/KORConfusionCrvSurInterpol.h"
#include "CurveIntersections/KORConfusionCrvSurToleranceSystem.h"
#include "CurveIntersections/KORCurveSurfaceGap.h"
#include "Support/KORJacobianCheck.h"
#include "Support/KOROperatorTestSupport.h"

#include "Analysis/KOREquationUse.h"
#include "KORCircle.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORCylinder.h"
#include "KORLine.h"
#include "KORMathAttrList.h"
#include "KORMathAttrNames.h"
#include "KORMathAttrString.h"
#include "KORMathFunctionX.h"
#include "KORMathFunctionXY.h"
#include "KORMathHermiteQuintic.h"
#include "KORMathIntervalND.h"
#include "KORMathMxNFullMatrix.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathSetOfPointsNDWithVectors.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORTorus.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace
{
// The global equations of a curve and a surface, open for the scope.
struct CurveOnSurface
{
  CurveOnSurface(const KORCurve* iCurve, const KORSurface* iSurface) : curveUse(iCurve), surfaceUse(iSurface)
  {
    iCurve->GetGlobalEquation(curve[0], curve[1], curve[2]);
    iSurface->GetGlobalEquation(surface[0], surface[1], surface[2]);
  }

  KORMathPoint CurvePoint(double iW) const
  {
    return KORMathPoint(curve[0]->Eval(iW), curve[1]->Eval(iW), curve[2]->Eval(iW));
  }
  KORMathPoint SurfacePoint(double iU, double iV) const
  {
    return KORMathPoint(surface[0]->Eval(iU, iV), surface[1]->Eval(iU, iV), surface[2]->Eval(iU, iV));
  }
  double Gap(const double* iX) const { return CurvePoint(iX[0]).DistanceTo(SurfacePoint(iX[1], iX[2])); }

  KOREquationUse<KORCurve> curveUse;
  KOREquationUse<KORSurface> surfaceUse;
  const KORMathFunctionX* curve[3] = {};
  const KORMathFunctionXY* surface[3] = {};
};

// (w, u, v) with (u, v) the sphere's parameter of the radial projection of C(w).
void FootOnSphere(const CurveOnSurface& iEquations, const KORSurface* iSphere, double iW, double* oX)
{
  const KORMathPoint point = iEquations.CurvePoint(iW);
  KORSurParam param;
  iSphere->GetParam((2.0 / point.DistanceTo(KORMathO)) * point, param);
  oX[0] = iW;
  param.GetParams(oX[1], oX[2]);
}

// (u, v) of the foot of C(w) on a plane, into ioX = (w, u, v).
void FootOnPlane(const CurveOnSurface& iEquations, const KORSurface* iPlane, double* ioX)
{
  const KORMathPoint point = iEquations.CurvePoint(ioX[0]);
  KORSurParam param;
  iPlane->GetParam(KORMathPoint(point.GetX(), point.GetY(), 0.0), param);
  param.GetParams(ioX[1], ioX[2]);
}


class KORConfusionCrvSurSystemTest : public ::testing::Test
{
protected:
  KOROperatorTestContainer _container;
  KORSphere* _sphere = _container.Sphere(KORMathPoint(0., 0., 0.), 2.0);
};
} // namespace

TEST_F(KORConfusionCrvSurSystemTest, FeetOfALineNearASphereAndTheirTolerance)
{
  // Every point of the line is 0.0004 to 0.0014 off the sphere; its foot is the radial projection.
  const double tolerance = 0.001;
  KORLine* line = _container.Factory()->CreateLine(KORMathPoint(2.0004, -0.3, 0.1), KORMathPoint(2.0004, 0.3, -0.1));
  const CurveOnSurface equations(line, _sphere);
  const KORConfusionCrvSurToleranceSystem system(equations.curve, equations.surface, tolerance, 0.1, 0.1, 0.1,
                                                 1e-6);
  double low = 0.0, high = 0.0;
  line->GetLimits().GetExtremities(low, high);
  for (double fraction : {0.0, 0.3, 0.5, 0.9})
  {
    double x[3];
    FootOnSphere(equations, _sphere, low + fraction * (high - low), x);
    double f[2];
    system.Eval(x, f);
    EXPECT_NEAR(f[0], 0.0, 1e-12);
    EXPECT_NEAR(f[1], 0.0, 1e-12);
    KORExpectJacobianMatchesDifferences<KORMathMxNFullMatrix>(system, x, 2, 3, 1e-6);
    const double off[3] = {x[0] + 0.05, x[1] - 0.1, x[2] + 0.07};
    KORExpectJacobianMatchesDifferences<KORMathMxNFullMatrix>(system, off, 2, 3, 1e-6);

    // The constraint is tolerance^2 - gap^2, with no part across the curve on the zero set.
    const double gap = equations.CurvePoint(x[0]).DistanceTo(KORMathO) - 2.0;
    double value = 0.0, gradient[3] = {};
    system.EvalConstraint(x, value, gradient);
    EXPECT_NEAR(value, tolerance * tolerance - gap * gap, 1e-15);
    EXPECT_NEAR(gradient[1], 0.0, 1e-13);
    EXPECT_NEAR(gradient[2], 0.0, 1e-13);
    for (int k = 0; k < 3; ++k)
    {
      const double h = 1e-6;
      double plus[3] = {x[0], x[1], x[2]}, minus[3] = {x[0], x[1], x[2]};
      plus[k] += h;
      minus[k] -= h;
      double valuePlus = 0.0, valueMinus = 0.0;
      system.EvalConstraint(plus, valuePlus);
      system.EvalConstraint(minus, valueMinus);
      EXPECT_NEAR(gradient[k], (valuePlus - valueMinus) / (2 * h), 1e-9) << k;
    }
  }
}

TEST_F(KORConfusionCrvSurSystemTest, StepsFollowTheBoundsAndTheCurvature)
{
  KORPlane* plane = _container.PlaneZ0();
  KORLine* line = _container.Factory()->CreateLine(KORMathPoint(0., 0., 0.), KORMathPoint(1., 1., 0.));
  {
    // A straight curve takes the bound alone: the fixed one, or the largest step keeping each unknown
    // within its maximal step.
    const CurveOnSurface equations(line, plane);
    const double x[3] = {0.5, 0.2, 0.2};
    KORConfusionCrvSurToleranceSystem fixed(equations.curve, equations.surface, 1e-3, 1.0, 1e-6);
    const double unit[3] = {0.6, 0.0, 0.8};
    EXPECT_DOUBLE_EQ(fixed.EvalStep(x, unit), 1.0);
    const double maxSteps[3] = {0.1, 0.2, 0.3};
    KORConfusionCrvSurToleranceSystem bounded(equations.curve, equations.surface, 1e-3, maxSteps[0], maxSteps[1],
                                              maxSteps[2], 1e-6);
    for (const auto& tangent : {std::array<double, 3>{0.6, 0.8, 0.0}, std::array<double, 3>{0.0, 0.6, 0.8},
                                std::array<double, 3>{0.48, 0.6, 0.64}})
    {
      const double step = bounded.EvalStep(x, tangent.data());
      double largest = 0.0;
      for (int k = 0; k < 3; ++k)
      {
        EXPECT_LE(step * std::fabs(tangent[k]), maxSteps[k] * (1 + 1e-12)) << k;
        largest = std::max(largest, step * std::fabs(tangent[k]) / maxSteps[k]);
      }
      EXPECT_NEAR(largest, 1.0, 1e-12);
    }
  }
  // On a circle of radius 10 the step spans a chord whose sag is the chordal deviation (30 x the
  // step tolerance), to first order.
  KORCircle* circle = _container.Factory()->CreateCircle(
    10.0, KORMathPlane(KORMathPoint(0., 0., 0.), KORMathVector(1., 0., 0.), KORMathVector(0., 1., 0.)));
  const CurveOnSurface equations(circle, plane);
  const double stepTolerance = 1e-4;
  KORConfusionCrvSurToleranceSystem system(equations.curve, equations.surface, 1e-3, 100.0, 100.0, 100.0,
                                           stepTolerance);
  double x[3] = {0.3, 0.0, 0.0};
  FootOnPlane(equations, plane, x);
  const double tangent[3] = {0.0, 0.6, 0.8};
  const double chord = system.EvalStep(x, tangent);
  const double sag = 10.0 - std::sqrt(100.0 - 0.25 * chord * chord);
  EXPECT_NEAR(sag, 30.0 * stepTolerance, 0.01 * 30.0 * stepTolerance);
}

TEST_F(KORConfusionCrvSurSystemTest, MarchAndQuinticDataOfACircleOnASphere)
{
  // The parallel at height 1 of the sphere of radius 2, marched over a part of it.
  KORCircle* circle = _container.Factory()->CreateCircle(
    std::sqrt(3.0), KORMathPlane(KORMathPoint(0., 0., 1.), KORMathVector(1., 0., 0.), KORMathVector(0., 1., 0.)));
  const CurveOnSurface equations(circle, _sphere);
  const double tolerance = 1e-3;
  double wLow = 0.0, wHigh = 0.0, uLow = 0.0, vLow = 0.0, uHigh = 0.0, vHigh = 0.0;
  circle->GetLimits().GetExtremities(wLow, wHigh);
  _sphere->GetLimits().GetExtremities(uLow, vLow, uHigh, vHigh);
  const double wEnd = wLow + 0.4 * (wHigh - wLow);
  const double mins[] = {wLow + 0.1 * (wHigh - wLow), uLow, vLow};
  const double maxs[] = {wEnd, uHigh, vHigh};
  const KORMathIntervalND domain(3, mins, maxs);
  KORConfusionCrvSurToleranceSystem system(equations.curve, equations.surface, tolerance, 0.1 * (maxs[0] - mins[0]),
                                           0.1 * (uHigh - uLow), 0.1 * (vHigh - vLow), tolerance);
  double start[3];
  FootOnSphere(equations, _sphere, mins[0] + 0.01, start);
  double tangent[3];
  ASSERT_EQ(system.EvalTangent(start, tangent), 0);
  if (tangent[0] < 0.0)
    for (double& component : tangent)
      component = -component;
  const KORMathAttrString constraint(AttrConstraintOption);
  const KORMathAttrList options(constraint);
  KORMathSetOfPointsNDWithVectors track(3);
  EXPECT_EQ(system.Solve(domain, start, tangent, track, &options), 1);
  ASSERT_GE(track.GetNumberOfPoints(), 3);
  for (long k = 0; k < track.GetNumberOfPoints(); ++k)
    EXPECT_LT(equations.Gap(track.GetPoint(k)), 1e-9) << k;
  EXPECT_NEAR(track.GetPoint(track.GetNumberOfPoints() - 1)[0], wEnd, 1e-9);

  // The quintic spans stay on both: at their nodes and between them.
  KORMathSetOfPointsND parameters(1), points(3), first(3), second(3);
  ASSERT_TRUE(KORComputeConfusionQuinticData(equations.curve, equations.surface, domain, tolerance, track, parameters,
                                             points, first, second));
  const long count = parameters.GetNumberOfPoints();
  ASSERT_GE(count, track.GetNumberOfPoints());
  ASSERT_EQ(points.GetNumberOfPoints(), count);
  ASSERT_EQ(second.GetNumberOfPoints(), count);
  for (long k = 0; k < count; ++k)
  {
    EXPECT_LT(equations.Gap(points.GetPoint(k)), 1e-9) << k;
    if (k == 0)
      continue;
    const double length = parameters.GetPoint(k)[0] - parameters.GetPoint(k - 1)[0];
    ASSERT_GT(length, 0.0);
    double middle[3];
    for (int j = 0; j < 3; ++j)
      middle[j] = KORMathHermiteQuintic(points.GetPoint(k - 1)[j], first.GetPoint(k - 1)[j], second.GetPoint(k - 1)[j],
                                        points.GetPoint(k)[j], first.GetPoint(k)[j], second.GetPoint(k)[j], length)
                    .Eval(0.5 * length);
    EXPECT_LT(equations.Gap(middle), tolerance) << k;
  }
}

TEST_F(KORConfusionCrvSurSystemTest, TheMarchEndsWhereTheCurveLeavesTheTolerance)
{
  // The line rises through the plane z = 0 by 0.004 over its length: within 0.001 of it on a quarter.
  KORPlane* plane = _container.PlaneZ0();
  KORLine* line = _container.Factory()->CreateLine(KORMathPoint(0., 0., -0.002), KORMathPoint(10., 0., 0.002));
  const CurveOnSurface equations(line, plane);
  double wLow = 0.0, wHigh = 0.0;
  line->GetLimits().GetExtremities(wLow, wHigh);
  const double mins[] = {wLow, -20.0, -20.0};
  const double maxs[] = {wHigh, 20.0, 20.0};
  const KORMathIntervalND domain(3, mins, maxs);
  const double tolerance = 0.001;
  KORConfusionCrvSurToleranceSystem system(equations.curve, equations.surface, tolerance, 0.1 * (wHigh - wLow), 4.0,
                                           4.0, 1e-6);
  double start[3] = {0.5 * (wLow + wHigh), 0.0, 0.0};
  FootOnPlane(equations, plane, start);
  double tangent[3];
  ASSERT_EQ(system.EvalTangent(start, tangent), 0);
  const KORMathAttrString constraint(AttrConstraintOption);
  const KORMathAttrList options(constraint);
  KORMathSetOfPointsNDWithVectors track(3);
  EXPECT_EQ(system.Solve(domain, start, tangent, track, &options), 8);
  const double* last = track.GetPoint(track.GetNumberOfPoints() - 1);
  EXPECT_NEAR(equations.Gap(last), tolerance, 1e-9);
}

// The systems read a circle's coordinates from one cosine and sine and a cylinder's, a sphere's or a
// torus' from their shared angles: every jet is bit for bit the one read coordinate by coordinate, in a
// tilted frame off the origin.
TEST_F(KORConfusionCrvSurSystemTest, SharedAnglesReadTheJetsOfTheCoordinatesAlone)
{
  KORGeoFactory* factory = _container.Factory();
  const KORMathAxis axis = KOROperatorTestContainer::TiltedAxis(KORMathPoint(0.4, -1.1, 2.3), 0.7);
  const KORMathPoint origin = axis.GetOrigin();
  KORMathDirection d1, d2, d3;
  axis.GetDirections(d1, d2, d3);
  const KORMathVector first(d1), second(d2), third(d3);
  KORCurve* circle = factory->CreateCircle(1.3, KORMathPlane(origin + 0.5 * third, first, third));
  KORCurve* line = factory->CreateLine(origin - first, origin + 2.0 * second);
  KORSurface* surfaces[] = {factory->CreateSphere(axis, 2.5),
                            factory->CreateTorus(axis, 2.0, 0.0, 2.0 * M_PI, 1.0, 0.0, 2.0 * M_PI),
                            _container.Cylinder(axis, 1.2), _sphere};
  for (KORCurve* curve : {circle, line})
    for (KORSurface* surface : surfaces)
    {
      const CurveOnSurface equations(curve, surface);
      const KORCurveSurfaceCoordinates shared(equations.curve, equations.surface);
      for (int k = 0; k < 50; ++k)
      {
        const double t = -2.0 + 0.17 * k;
        const double u = 0.3 + 0.13 * k;
        const double v = -1.2 + 0.05 * k;
        for (long mask : {0x1L, 0x2L, 0x4L})
        {
          KORCurveJet alone, together;
          alone.Read(equations.curve, t, mask);
          shared.ReadCurve(t, mask, together);
          KORSurfacePointJet aloneS, togetherS;
          aloneS.Read(equations.surface, u, v, mask);
          shared.ReadSurface(u, v, mask, togetherS);
          for (int c = 0; c < 3; ++c)
          {
            ASSERT_EQ(alone.p[c], together.p[c]) << k;
            ASSERT_EQ(alone.d1[c], together.d1[c]) << k;
            ASSERT_EQ(alone.d2[c], together.d2[c]) << k;
            const double* a[6] = {aloneS.p, aloneS.u, aloneS.v, aloneS.uu, aloneS.uv, aloneS.vv};
            const double* b[6] = {togetherS.p, togetherS.u, togetherS.v, togetherS.uu, togetherS.uv, togetherS.vv};
            for (int o = 0; o < 6; ++o)
              ASSERT_EQ(a[o][c], b[o][c]) << k << " " << o;
          }
        }
      }
    }
}
