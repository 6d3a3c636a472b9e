#include "KORCircle.h"
#include "KORComputeDu2Dv2.h"
#include "KORCrvEvalCommand.h"
#include "KORCrvLimits.h"
#include "KORCurve.h"
#include "KORExpectNear.h"
#include "KORLine.h"
#include "KORHelix.h"
#include "KORKnotVector.h"
#include "KORLocalAnalysis1D.h"
#include "KORLocalAnalysis2D.h"
#include "KORMathGridOfPoints.h"
#include "KORMathLine.h"
#include "KORMathSetOfPoints.h"
#include "KORNurbsCurve.h"
#include "KORNurbsSurface.h"
#include "Support/KOROperatorTestSupport.h"
#include "KORParameterizationOption.h"
#include "KORSurLimits.h"
#include "KORSurface.h"
#include "KORTorus.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// The unit normal Su x Sv of a surface at a parameter, and the point there.
KORMathVector UnitNormal(const KORSurface* iSurface, const KORSurParam& iParam)
{
  KORMathVector su, sv;
  iSurface->EvalFirstDeriv(iParam, su, sv);
  const KORMathVector normal = su ^ sv;
  return normal / normal.Norm();
}

KORMathPoint PointAt(const KORSurface* iSurface, const KORSurParam& iParam)
{
  KORMathPoint point;
  iSurface->EvalPoint(iParam, point);
  return point;
}

// A single-patch Bezier surface of degrees 3 x 3 on [0, 1] x [0, 1].
KORMathPoint BezierPole(int iI, int iJ)
{
  return KORMathPoint(iI + 0.3 * iJ, iJ - 0.2 * iI * iJ, 0.5 * iI * iI - 0.4 * iJ * iJ + 0.1 * iI * iJ * iJ);
}

KORNurbsSurface* BezierSurface(KORGeoFactory* iFactory, const double* iWeights)
{
  const double knots[2] = {0.0, 1.0};
  const long multiplicities[2] = {4, 4};
  const KORKnotVector vector(3, 0, 2, knots, multiplicities);
  KORMathGridOfPoints poles(4, 4);
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j)
      poles.SetPoint(BezierPole(i, j), i, j);
  return iFactory->CreateNurbsSurface(vector, vector, iWeights ? 1 : 0, poles, iWeights, KORParameterizationAsGiven);
}

// d2/dv2 of S_uu at (u, v) by a central difference of the surface's own second derivatives.
KORMathVector SecondDerivDifferenceAlongV(const KORSurface* iSurface, double iU, double iV, double iStep)
{
  KORMathVector above, below, middle, unused1, unused2;
  iSurface->EvalSecondDeriv(iSurface->CreateParam(iU, iV + iStep), above, unused1, unused2);
  iSurface->EvalSecondDeriv(iSurface->CreateParam(iU, iV - iStep), below, unused1, unused2);
  iSurface->EvalSecondDeriv(iSurface->CreateParam(iU, iV), middle, unused1, unused2);
  return (above + below - 2.0 * middle) / (iStep * iStep);
}

// Second derivatives of the cubic Bernstein polynomials.
double BernsteinSecond(int iI, double iT)
{
  const double values[4] = {6.0 * (1.0 - iT), 18.0 * iT - 12.0, 6.0 - 18.0 * iT, 6.0 * iT};
  return values[iI];
}
} // namespace

TEST(KORLocalAnalysis1D, CircleHasCurvatureOneOverRadiusAndNormalToTheCentre)
{
  KOROperatorTestContainer container;
  const KORMathPoint centre(1.0, -2.0, 3.0);
  for (double radius : {0.5, 7.0, 250.0})
  {
    KORCurve* circle = container.Factory()->CreateCircle(radius, KORMathPlane(centre, KORMathVector(0.0, 0.0, 1.0)),
                                                         0.0, 5.0);
    KORCrvLimits limits;
    circle->GetLimits(limits);
    const KORCrvParam param(0.3, limits);
    KORLocalAnalysis1D analysis(circle, param);
    EXPECT_NEAR(analysis.GetCurvature(), 1.0 / radius, 1e-12 / radius);
    EXPECT_NEAR(analysis.GetTorsion(), 0.0, 1e-12);
    EXPECT_NE(analysis.IsARegularParam(), 0);
    KORMathPoint point;
    circle->Eval(param, KORCrvEvalCommand::EvalPoint, &point, nullptr, nullptr, nullptr);
    KORExpectNearVector(analysis.GetMainNormal(), (centre - point) / radius, 1e-12);
    KORExpectNearVector(analysis.GetBiNormal(), KORMathVector(0.0, 0.0, 1.0), 1e-12);
  }
}

TEST(KORLocalAnalysis1D, HelixHasTheClosedFormCurvatureAndTorsion)
{
  KOROperatorTestContainer container;
  const double radius = 3.0, pitch = 2.0;
  const double climb = pitch / (2.0 * M_PI);
  const double square = radius * radius + climb * climb;
  for (long orientation : {1L, -1L})
  {
    KORCurve* helix = container.Factory()->CreateHelix(
      KORMathLine(KORMathPoint(0.0, 0.0, 0.0), KORMathVector(0.0, 0.0, 1.0)), KORMathPoint(radius, 0.0, 0.0), 0.0,
      4.0 * M_PI, pitch, orientation, 0.0);
    KORCrvLimits limits;
    helix->GetLimits(limits);
    KORLocalAnalysis1D analysis(helix, KORCrvParam(0.37, limits));
    EXPECT_NEAR(analysis.GetCurvature(), radius / square, 1e-12);
    // Right-handed (counterclockwise while climbing) has positive torsion.
    EXPECT_NEAR(analysis.GetTorsion(), static_cast<double>(orientation) * climb / square, 1e-12);
  }
}

// The quadratic Bezier (-1, 1), (0, -1), (1, 1) is the parabola y = x^2, x = 2t - 1: curvature
// 2 / (1 + 4x^2)^1.5; a line has none.
TEST(KORLocalAnalysis1D, SetParamGivesTheValuesAtTheNewParameter)
{
  KOROperatorTestContainer container;
  const double knots[2] = {0.0, 1.0};
  const long multiplicities[2] = {3, 3};
  const KORMathPoint poles[3] = {{-1.0, 1.0, 0.0}, {0.0, -1.0, 0.0}, {1.0, 1.0, 0.0}};
  KORCurve* parabola = container.Factory()->CreateNurbsCurve(KORKnotVector(2, 0, 2, knots, multiplicities), 0,
                                                             KORMathSetOfPoints(3, poles), nullptr,
                                                             KORParameterizationAsGiven);
  KORLocalAnalysis1D analysis(parabola, parabola->CreateParam(0.5));
  EXPECT_NEAR(analysis.GetCurvature(), 2.0, 1e-12);
  KORExpectNearVector(analysis.GetMainNormal(), KORMathVector(0.0, 1.0, 0.0), 1e-12);
  KORCrvParam next = parabola->CreateParam(0.75);
  analysis.SetParam(next);
  EXPECT_NEAR(analysis.GetCurvature(), 2.0 / std::pow(2.0, 1.5), 1e-12);
  EXPECT_NEAR(KORLocalAnalysis1D(analysis).GetCurvature(), 2.0 / std::pow(2.0, 1.5), 1e-12);

  KORCurve* line = container.Factory()->CreateLine(KORMathPoint(0.0, 0.0, 0.0), KORMathPoint(1.0, 2.0, 3.0));
  KORLocalAnalysis1D straight(line, line->CreateParam(0.2));
  EXPECT_EQ(straight.GetCurvature(), 0.0);
  EXPECT_TRUE(straight.GetMainNormal().IsNull());
}

TEST(KORLocalAnalysis2D, SphereIsUmbilicAndItsPoleIsNotRegular)
{
  KOROperatorTestContainer container;
  const double radius = 2.5;
  KORSphere* sphere = container.Sphere(KORMathPoint(1.0, 1.0, 1.0), radius);
  KORSurLimits limits;
  sphere->GetLimits(limits);
  const KORSurParam param(0.3, 0.4, limits);
  KORLocalAnalysis2D analysis(sphere, param);
  EXPECT_NEAR(analysis.GetGaussianCurvature(), 1.0 / (radius * radius), 1e-12);
  const double mean = analysis.GetMeanCurvature();
  EXPECT_NEAR(std::fabs(mean), 1.0 / radius, 1e-12);
  double kMin = 0.0, kMax = 0.0;
  analysis.GetMinMaxCurvature(kMin, kMax);
  EXPECT_NEAR(kMin, mean, 1e-6);
  EXPECT_NEAR(kMax, mean, 1e-6);
  for (const auto& [du, dv] : {std::pair{1.0, 0.0}, {0.0, 1.0}, {0.7, -0.4}})
    EXPECT_NEAR(analysis.GetCurvatureAlongDirection(du, dv), mean, 1e-12);

  // A tangent vector 2 Su - 3 Sv plus a normal part projects to (2, -3).
  KORMathVector su, sv;
  sphere->EvalFirstDeriv(param, su, sv);
  KORMathVector vector = 2.0 * su - 3.0 * sv + 5.0 * UnitNormal(sphere, param);
  double du = 0.0, dv = 0.0;
  EXPECT_NE(analysis.ProjectVector(vector, du, dv), 0);
  EXPECT_NEAR(du, 2.0, 1e-12);
  EXPECT_NEAR(dv, -3.0, 1e-12);

  // The pole, where the parallels collapse.
  KORSurParam pole;
  ASSERT_NE(sphere->GetParam(KORMathPoint(1.0, 1.0, 1.0 + radius), pole), KORSurface::KORNoSolution);
  analysis.SetParam(pole);
  EXPECT_EQ(analysis.IsARegularParam(), 0);
  du = dv = 1.0;
  EXPECT_EQ(analysis.ProjectVector(vector, du, dv), 0);
  EXPECT_EQ(du, 0.0);
  EXPECT_EQ(dv, 0.0);
}

// The principal curvatures of a torus at its outer equator are 1/r and 1/(R + r), and the mean
// curvature of a cylinder is 1/(2R), both with the sign of Su x Sv (negative when it points outwards).
TEST(KORLocalAnalysis2D, TorusAndCylinderCurvaturesTakeTheSignOfTheNormal)
{
  KOROperatorTestContainer container;
  const double major = 5.0, minor = 1.5;
  const KORMathAxis axis = KOROperatorTestContainer::TiltedAxis(KORMathPoint(0.0, 0.0, 0.0), 0.3);
  KORTorus* torus = container.Factory()->CreateTorus(axis, major, 0.0, 2.0 * M_PI, minor, 0.0, 2.0 * M_PI);
  const KORMathVector outwards = axis.GetFirstDirection();
  KORSurParam equator;
  ASSERT_NE(torus->GetParam(KORMathPoint(0.0, 0.0, 0.0) + (major + minor) * outwards, equator),
            KORSurface::KORNoSolution);
  const double sign = UnitNormal(torus, equator) * outwards;
  ASSERT_NEAR(std::fabs(sign), 1.0, 1e-12);
  double kMin = 0.0, kMax = 0.0;
  KORLocalAnalysis2D(torus, equator).GetMinMaxCurvature(kMin, kMax);
  const double tube = -sign / minor, outer = -sign / (major + minor);
  EXPECT_NEAR(kMin, std::fmin(tube, outer), 1e-9);
  EXPECT_NEAR(kMax, std::fmax(tube, outer), 1e-9);

  const double radius = 4.0;
  KORCylinder* cylinder = container.Cylinder(axis, radius);
  KORSurLimits limits;
  cylinder->GetLimits(limits);
  const KORSurParam param(0.6, 0.2, limits);
  const KORMathPoint point = PointAt(cylinder, param);
  const KORMathVector radial = (point - KORMathPoint(0.0, 0.0, 0.0)) -
                               ((point - KORMathPoint(0.0, 0.0, 0.0)) * axis.GetThirdDirection()) * axis.GetThirdDirection();
  const double side = UnitNormal(cylinder, param) * (radial / radial.Norm());
  EXPECT_NEAR(KORLocalAnalysis2D(cylinder, param).GetMeanCurvature(), -side / (2.0 * radius), 1e-12);
}

TEST(KORComputeDu2Dv2, PolynomialPatchesAreExactAndRulesFollowTheKind)
{
  KOROperatorTestContainer container;
  KORNurbsSurface* bezier = BezierSurface(container.Factory(), nullptr);
  const double u = 0.3, v = 0.8;
  KORMathVector expected;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j)
      expected += (BernsteinSecond(i, u) * BernsteinSecond(j, v)) * (BezierPole(i, j) - KORMathPoint(0.0, 0.0, 0.0));
  const KORSurParam param = bezier->CreateParam(u, v);
  KORMathVector result;
  KORComputeDu2Dv2(bezier, &param, result, 0, 0);
  KORExpectNearVector(result, expected, 1e-11);

  // A rational patch: against differences of the surface's own second derivatives along v.
  const double weights[16] = {1.0, 1.2, 0.8, 1.0, 0.9, 1.5, 1.1, 1.0, 1.0, 0.7, 1.3, 1.2, 1.0, 1.1, 0.9, 1.0};
  KORNurbsSurface* rational = BezierSurface(container.Factory(), weights);
  const KORSurParam rationalParam = rational->CreateParam(u, v);
  KORComputeDu2Dv2(rational, &rationalParam, result, 0, 0);
  KORExpectNearVector(result, SecondDerivDifferenceAlongV(rational, u, v, 1e-3), 1e-4 * (1.0 + result.Norm()));

  // Planes and cylinders have none; nothing is evaluated.
  KORPlane* plane = container.PlaneZ0();
  const KORSurParam planeParam = plane->CreateParam(0.1, 0.2);
  result = KORMathVector(1.0, 1.0, 1.0);
  KORComputeDu2Dv2(plane, &planeParam, result, 0, 0);
  EXPECT_TRUE(result.IsNull());
}

// A sphere's patch equations are neither polynomials nor fractions: differences of step 1e-4 around
// the point, or shifted by whole steps.
TEST(KORComputeDu2Dv2, OtherEquationsGoByDifferences)
{
  KOROperatorTestContainer container;
  const double radius = 2.0;
  KORSphere* sphere = container.Sphere(KORMathPoint(0.0, 0.0, 0.0), radius);
  KORSurLimits limits;
  sphere->GetLimits(limits);
  const KORSurParam param(0.4, 0.6, limits);
  // S_uuvv = d2/dv2 of S_uu; against differences of the evaluator's second derivative of step 1e-3.
  const KORMathVector expected = SecondDerivDifferenceAlongV(sphere, param.GetParamU(), param.GetParamV(), 1e-3);
  for (const auto& [shiftU, shiftV] : {std::pair{0L, 0L}, {2L, 0L}, {0L, -2L}, {1L, 1L}})
  {
    KORMathVector result;
    KORComputeDu2Dv2(sphere, &param, result, shiftU, shiftV);
    KORExpectNearVector(result, expected, 2e-3 * radius);
  }
}
