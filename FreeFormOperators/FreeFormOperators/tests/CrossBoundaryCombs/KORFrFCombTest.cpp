#include "KORFrFComb.h"

#include "KORConstantLaw.h"
#include "KORCrvEvalCommand.h"
#include "KORCrvParam.h"
#include "KORCylinder.h"
#include "KORFrFOpeInputError.h"
#include "KORGeoFactory.h"
#include "KORLinearLaw.h"
#include "KORMathAxis.h"
#include "KORMathDirection.h"
#include "KORMathPlane.h"
#include "KORMathPoint.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathVector.h"
#include "KORPCurve.h"
#include "KORPSpline.h"
#include "KORPlane.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "Support/KORFrFTestContainer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace
{
// An orthonormal frame tilted about two axes.
struct CombFrame
{
  KORMathVector e1, e2, e3;
  CombFrame()
  {
    const double a = 0.6, b = 0.35;
    e1 = KORMathVector(std::cos(a), std::sin(a) * std::cos(b), std::sin(a) * std::sin(b));
    const KORMathVector other(-0.2, 0.9, -0.4);
    e2 = other - (other * e1) * e1;
    e2.Normalize();
    e3 = e1 ^ e2;
  }
};

// A p-spline through a wavy row of parameter points inside [u0, u1] x [v0, v1] of a surface, run
// at an uneven speed.
KORPCurve* CombWave(KORGeoFactory* iFactory, KORSurface* iSurface)
{
  KORSurLimits limits;
  iSurface->GetLimits(limits);
  double u0 = 0, v0 = 0, u1 = 0, v1 = 0;
  limits.GetExtremities(u0, v0, u1, v1);
  KORMathSetOfPointsND points(2, 9);
  for (int k = 0; k <= 8; ++k)
  {
    const double r = (k + 0.3 * k * k / 8.0) / 11.0;
    const double uv[2] = {u0 + (0.1 + 0.8 * r) * (u1 - u0), v0 + (0.5 + 0.3 * std::sin(5.0 * r)) * (v1 - v0)};
    points.AddPoint(uv);
  }
  return iFactory->CreatePSpline(&points, 0, 1, nullptr, iSurface);
}

double CombParamAt(const KORPCurve* iCurve, int iK, int iCount)
{
  const KORCrvLimits limits = KORFrFLimitsOf(iCurve);
  return limits.GetLowParam() + (limits.GetHighParam() - limits.GetLowParam()) * iK / iCount;
}

KORMathVector CombUnitTangent(const KORPCurve* iCurve, const KORCrvParam& iParam)
{
  KORMathVector d1;
  iCurve->Eval(iParam, KORCrvEvalCommand::EvalFirstDerivative, nullptr, &d1, nullptr, nullptr);
  d1.Normalize();
  return d1;
}

void CombExpectEqual(const KORMathVector& iA, const KORMathVector& iB, double iTolerance, int iK)
{
  EXPECT_NEAR((iA - iB).Norm(), 0.0, iTolerance) << "at " << iK << ": " << iA.GetX() << " " << iA.GetY() << " "
                                                 << iA.GetZ() << " vs " << iB.GetX() << " " << iB.GetY() << " "
                                                 << iB.GetZ();
}

// A cylinder of radius 2 about a tilted axis off the origin.
struct CombCylinder
{
  KORFrFTestContainer container;
  CombFrame frame;
  KORMathPoint origin{1.0, 2.0, -1.0};
  double radius = 2.0;
  KORSurface* cylinder = nullptr;
  CombCylinder()
  {
    const KORMathAxis axis(origin, frame.e1, frame.e2, frame.e3);
    cylinder = container.Factory()->CreateCylinder(axis, radius, -1.5, 2.0, 0.2, 2.5);
  }
  // The unit vector from a point of the cylinder towards its axis.
  KORMathVector Inward(const KORMathPoint& iPoint) const
  {
    const KORMathVector gap = iPoint - origin;
    KORMathVector radial = gap - (gap * frame.e3) * frame.e3;
    radial.Normalize();
    return -1.0 * radial;
  }
};
} // namespace

// Without laws on a plane: the direction is T ^ N, the normal -N, and the G2 vector k1^2 k2 D with
// the norm laws set.
TEST(KORFrFComb, PlaneFrameAndG2WithoutCurvature)
{
  KORFrFTestContainer container;
  const CombFrame frame;
  KORPlane* plane = container.Factory()->CreatePlane(KORMathPlane(KORMathPoint(-3, 1, 4), frame.e1, frame.e2));
  KORPCurve* wave = CombWave(container.Factory(), plane);
  const KORCrvLimits limits = KORFrFLimitsOf(wave);
  const double low = limits.GetLowParam(), high = limits.GetHighParam();
  KORLaw* k1 = container.Factory()->CreateLinearLaw(low, 1.5, high, 2.5);
  KORLaw* k2 = container.Factory()->CreateLinearLaw(low, 0.7, high, 1.3);
  KORFrFComb bare(container.Factory(), wave, nullptr);
  KORFrFComb scaled(container.Factory(), wave, nullptr);
  scaled.SetNormG1Law(k1);
  scaled.SetNormG2Law(k2);
  for (int k = 0; k <= 200; ++k)
  {
    KORCrvParam param;
    wave->CreateParam(CombParamAt(wave, k, 200), param);
    const KORMathVector t = CombUnitTangent(wave, param);
    KORMathVector dir, g2;
    bare.EvalFirstDerivatives(param, nullptr, &dir);
    CombExpectEqual(dir, t ^ frame.e3, 1e-12, k);
    KORMathDirection normal;
    bare.EvalNormal(param, normal);
    CombExpectEqual(normal, -1.0 * frame.e3, 1e-12, k);
    scaled.EvalFirstDerivatives(param, nullptr, &dir);
    scaled.EvalSecondDerivatives(param, nullptr, nullptr, &g2);
    const double a = k1->Eval(param.GetParam()), b = k2->Eval(param.GetParam());
    CombExpectEqual(dir, a * (t ^ frame.e3), 1e-12, k);
    CombExpectEqual(g2, a * a * b * dir, 1e-11, k);
  }
}

// A direction law of pi/2 turns the direction onto k1 T, a deformation law of pi/2 onto k1 N; the
// orientation flips B.
TEST(KORFrFComb, AngleLawsTurnTheDirection)
{
  KORFrFTestContainer container;
  const CombFrame frame;
  KORPlane* plane = container.Factory()->CreatePlane(KORMathPlane(KORMathPoint(2, -1, 0.5), frame.e1, frame.e2));
  KORPCurve* wave = CombWave(container.Factory(), plane);
  const KORCrvLimits limits = KORFrFLimitsOf(wave);
  const double low = limits.GetLowParam(), high = limits.GetHighParam();
  const double half = 0.5 * std::numbers::pi;
  KORLaw* quarter = container.Factory()->CreateConstantLaw(low, high, half);
  KORLaw* k1 = container.Factory()->CreateConstantLaw(low, high, 1.7);
  KORLaw* slant = container.Factory()->CreateConstantLaw(low, high, 0.4);
  struct Case
  {
    KORLaw *direction, *deformation;
    long orientation;
    // Coefficients of B = T ^ N, T and N in the expected direction (before k1).
    double b, t, n;
  };
  const Case cases[] = {{quarter, nullptr, 1, 0.0, 1.0, 0.0},
                        {nullptr, quarter, 1, 0.0, 0.0, 1.0},
                        {nullptr, nullptr, -1, -1.0, 0.0, 0.0},
                        {slant, nullptr, -1, -std::cos(0.4), std::sin(0.4), 0.0},
                        {slant, slant, 1, std::cos(0.4) * std::cos(0.4), std::cos(0.4) * std::sin(0.4), std::sin(0.4)}};
  for (const Case& c : cases)
  {
    KORFrFComb comb(container.Factory(), wave, nullptr);
    comb.SetDirectionLaw(c.direction);
    comb.SetDeformationLaw(c.deformation);
    comb.SetNormG1Law(k1);
    comb.SetOrientation(c.orientation);
    for (int k = 0; k <= 200; ++k)
    {
      KORCrvParam param;
      wave->CreateParam(CombParamAt(wave, k, 200), param);
      const KORMathVector t = CombUnitTangent(wave, param);
      KORMathVector dir;
      comb.EvalFirstDerivatives(param, nullptr, &dir);
      CombExpectEqual(dir, 1.7 * (c.b * (t ^ frame.e3) + c.t * t + c.n * frame.e3), 1e-12, k);
    }
  }
}

// The derivative of the direction is the derivative along the curve's own parameter, on a curved
// support and a curve run at an uneven speed, with every law varying.
TEST(KORFrFComb, DirectionDerivativeMatchesItsValues)
{
  CombCylinder scene;
  KORGeoFactory* factory = scene.container.Factory();
  KORPCurve* wave = CombWave(factory, scene.cylinder);
  const KORCrvLimits limits = KORFrFLimitsOf(wave);
  const double low = limits.GetLowParam(), high = limits.GetHighParam();
  KORFrFComb comb(factory, wave, nullptr);
  comb.SetDirectionLaw(factory->CreateLinearLaw(low, -0.3, high, 0.8));
  comb.SetDeformationLaw(factory->CreateLinearLaw(low, 0.2, high, -0.5));
  comb.SetNormG1Law(factory->CreateLinearLaw(low, 0.6, high, 1.9));
  for (long orientation : {1L, -1L})
  {
    comb.SetOrientation(orientation);
    for (int k = 1; k < 100; ++k)
    {
      const double t = CombParamAt(wave, k, 100), h = 1e-6 * (high - low);
      KORCrvParam at, after, before;
      wave->CreateParam(t, at);
      wave->CreateParam(t + h, after);
      wave->CreateParam(t - h, before);
      KORMathVector dDir, a, b;
      comb.EvalSecondDerivatives(at, nullptr, &dDir, nullptr);
      comb.EvalFirstDerivatives(after, nullptr, &a);
      comb.EvalFirstDerivatives(before, nullptr, &b);
      CombExpectEqual(dDir, (1.0 / (2.0 * h)) * (a - b), 1e-5 * (1.0 + dDir.Norm()), k);
    }
  }
}

// On a cylinder of radius R the curvature term is the bending of the support along the direction:
// cos(alpha)^2 / R towards the axis for a curve along the axis, whatever the orientation.
TEST(KORFrFComb, G2BendsWithTheSupport)
{
  CombCylinder scene;
  KORGeoFactory* factory = scene.container.Factory();
  KORPCurve* wave = CombWave(factory, scene.cylinder);
  const KORCrvLimits limits = KORFrFLimitsOf(wave);
  const double low = limits.GetLowParam(), high = limits.GetHighParam();
  KORLaw* alpha = factory->CreateLinearLaw(low, -0.4, high, 0.9);
  KORLaw* k1 = factory->CreateConstantLaw(low, high, 1.3);
  KORLaw* k2 = factory->CreateConstantLaw(low, high, 0.8);
  for (long orientation : {1L, -1L})
  {
    KORFrFComb comb(factory, wave, nullptr);
    comb.SetDirectionLaw(alpha);
    comb.SetNormG1Law(k1);
    comb.SetNormG2Law(k2);
    comb.SetOrientation(orientation);
    for (int k = 0; k <= 200; ++k)
    {
      KORCrvParam param;
      wave->CreateParam(CombParamAt(wave, k, 200), param);
      KORMathPoint point;
      comb.EvalPoint(param, point);
      KORMathVector dir, g2;
      comb.EvalFirstDerivatives(param, nullptr, &dir);
      comb.EvalSecondDerivatives(param, nullptr, nullptr, &g2);
      KORMathVector unit = dir;
      unit.Normalize();
      // Normal curvature of the cylinder along a unit tangent w: (1 - (w . axis)^2) / R.
      const double along = unit * scene.frame.e3;
      const double bend = (1.0 - along * along) / scene.radius;
      CombExpectEqual(g2 - (1.3 * 1.3 * 0.8) * dir, (1.3 * 1.3 * bend) * scene.Inward(point), 1e-9, k);
    }
  }
}

TEST(KORFrFComb, BadInputRaises)
{
  KORFrFTestContainer container;
  KORPCurve* ruling = KORFrFCylinderRuling(container.Factory());
  EXPECT_EQ(KORFrFDiagnosticOf([&] { KORFrFComb(nullptr, ruling, nullptr); }),
            KORFrFDiagnosticOf([] { KORFrFRaise(0x20003, __FILE__, __LINE__, "KORFrFComb", "KORGeoFactory"); }));
  EXPECT_EQ(KORFrFDiagnosticOf([&] { KORFrFComb(container.Factory(), nullptr, nullptr); }),
            KORFrFDiagnosticOf([] { KORFrFRaise(0x20003, __FILE__, __LINE__, "KORFrFComb", "KORPCurve"); }));
  KORFrFComb comb(container.Factory(), ruling, nullptr);
  for (long orientation : {0L, 2L, -3L})
    EXPECT_EQ(KORFrFDiagnosticOf([&] { comb.SetOrientation(orientation); }),
              KORFrFDiagnosticOf([] { KORFrFRaise(0x20008, __FILE__, __LINE__, "Orientation"); }));
  // The comb keeps its orientation after a refusal.
  KORCrvParam param;
  ruling->CreateParam(CombParamAt(ruling, 1, 2), param);
  KORMathVector dir;
  comb.EvalFirstDerivatives(param, nullptr, &dir);
  KORMathDirection normal;
  comb.EvalNormal(param, normal);
  EXPECT_GT(((CombUnitTangent(ruling, param) ^ dir) * normal), 0.99);
}

// A p-curve that stays at one point has no tangent: the comb answers finite vectors, never NaN.
TEST(KORFrFComb, StillCurveGivesFiniteVectors)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORPlane* plane = factory->CreatePlane(KORMathPlane(KORMathPoint(1, 1, 1), KORMathVector(0, 1, 0),
                                                      KORMathVector(0, 0, 1)));
  KORSurParam at;
  plane->CreateParam(0.5, 0.5, at);
  KORPCurve* still = factory->CreatePLine(at, at, plane);
  KORLaw* quarter = factory->CreateConstantLaw(-10.0, 10.0, 0.5 * std::numbers::pi);
  for (KORLaw* direction : {static_cast<KORLaw*>(nullptr), quarter})
  {
    KORFrFComb comb(factory, still, nullptr);
    comb.SetDirectionLaw(direction);
    KORCrvParam param;
    still->CreateParam(CombParamAt(still, 1, 2), param);
    KORMathVector dc, dir, d2c, dDir, g2;
    KORMathDirection normal;
    comb.EvalFirstDerivatives(param, &dc, &dir);
    comb.EvalSecondDerivatives(param, &d2c, &dDir, &g2);
    comb.EvalNormal(param, normal);
    for (const KORMathVector& v : {dir, dDir, g2, KORMathVector(normal)})
      EXPECT_TRUE(std::isfinite(v.GetX()) && std::isfinite(v.GetY()) && std::isfinite(v.GetZ()));
  }
}
