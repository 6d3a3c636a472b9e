#include "Support/KORQuadricTestSupport.h"

#include "Curves/KORCurveServices.h"

#include "KORCircle.h"
#include "KORCloneManager.h"
#include "KORLine.h"
#include "KORMathAxis.h"
#include "KORMathBox.h"
#include "KORMathConstants.h"
#include "KORMathFunctionXY.h"
#include "KORMathGridOfPoints.h"
#include "KORMathGridOfVectors.h"
#include "KORMathIntervalND.h"
#include "KORMathLine.h"
#include "KORMathPlane.h"
#include "KORMathTransformation.h"
#include "KORMathTransformation1D.h"
#include "KORRevolutionSurface.h"
#include "KORRevolutionSurfaceTOV.h"
#include "KORSurEvalCommand.h"
#include "KORSurEvalLocal.h"
#include "KORTransfoManager.h"
#include "FreeFormSurfaces/KORRevolutionSurfaceTOVFunctionXY.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>

namespace
{
// A tilted right-handed frame at (1, 2, 3): D3 = D1 ^ D2.
const KORMathAxis kRevolutionFrame(KORMathPoint(1.0, 2.0, 3.0), KORMathVector(1.0, 1.0, 0.0),
                                   KORMathVector(-1.0, 1.0, 1.0), KORMathVector(1.0, -1.0, 2.0));

// Distance of a point from the frame's axis line, its height along D3 and its angle about D3 from D1.
struct KORRevolutionCoords
{
  double distance = 0.0;
  double height = 0.0;
  double angle = 0.0;
};
KORRevolutionCoords KORRevolutionCoordsOf(const KORMathPoint& iPoint, const KORMathAxis& iFrame = kRevolutionFrame)
{
  const KORMathVector d = iPoint - iFrame.GetOrigin();
  KORRevolutionCoords c;
  c.height = d * iFrame.GetThirdDirection();
  const KORMathVector radial = d - c.height * iFrame.GetThirdDirection();
  c.distance = radial.Norm();
  c.angle = std::atan2(radial * iFrame.GetSecondDirection(), radial * iFrame.GetFirstDirection());
  return c;
}

// The frame point at radius r, angle phi and height h.
KORMathPoint KORRevolutionFramePoint(double iR, double iPhi, double iH)
{
  return kRevolutionFrame.GetOrigin() + iR * std::cos(iPhi) * kRevolutionFrame.GetFirstDirection() +
         iR * std::sin(iPhi) * kRevolutionFrame.GetSecondDirection() + iH * kRevolutionFrame.GetThirdDirection();
}

class KORRevolutionSurfaceTOVTest : public KORQuadricTest
{
protected:
  KORRevolutionSurface* Create(KORCurve* iProfile, const KORCrvLimits& iLimits, double iStart, double iEnd,
                               KORGeoFactory* iFactory = nullptr)
  {
    unsigned char reversed = 0;
    return (iFactory ? iFactory : Factory())
      ->CreateRevolutionSurface(iProfile, iLimits, kRevolutionFrame, iStart, iEnd, reversed);
  }
  // A segment parallel to the axis at distance iRadius and angle 0, heights [-1, 3].
  KORCurve* AxialLine(double iRadius, KORCrvLimits& oLimits, KORGeoFactory* iFactory = nullptr)
  {
    return (iFactory ? iFactory : Factory())
      ->CreateLine(KORRevolutionFramePoint(iRadius, 0.0, -1.0), KORRevolutionFramePoint(iRadius, 0.0, 3.0), oLimits);
  }
  // The cylinder of radius 2 over [0, pi / 2].
  KORRevolutionSurface* Cylinder(KORGeoFactory* iFactory = nullptr)
  {
    KORCrvLimits limits;
    KORCurve* line = AxialLine(2.0, limits, iFactory);
    return Create(line, limits, 0.0, 0.5 * KORPI, iFactory);
  }
  // A torus-like surface: a half circle of radius 1 centred at distance 3, in the half-plane of
  // angle 0, turned over [-pi / 3, 3 pi / 4].
  KORRevolutionSurface* Torus()
  {
    const KORMathPlane meridian(KORRevolutionFramePoint(3.0, 0.0, 0.5), kRevolutionFrame.GetFirstDirection(),
                                kRevolutionFrame.GetThirdDirection());
    KORCircle* circle = Factory()->CreateCircle(1.0, meridian, 0.3, 2.8);
    KORCrvLimits limits;
    circle->GetLimits(limits);
    return Create(circle, limits, -KORPI / 3.0, 0.75 * KORPI);
  }
  static KORRevolutionSurfaceTOV* Impl(const KORRevolutionSurface* iSurface)
  {
    return KORImplOf<KORRevolutionSurfaceTOV>(iSurface);
  }
  // Global parameters at ratios of the current limits.
  static std::vector<std::pair<double, double>> Inside(const KORSurface* iSurface)
  {
    KORSurLimits limits;
    iSurface->GetLimits(limits);
    double uMin = 0.0;
    double vMin = 0.0;
    double uMax = 0.0;
    double vMax = 0.0;
    limits.GetExtremities(uMin, vMin, uMax, vMax);
    std::vector<std::pair<double, double>> params;
    for (const auto& [ru, rv] : {std::pair{0.1, 0.2}, {0.5, 0.5}, {0.8, 0.1}, {0.35, 0.9}, {0.97, 0.65}})
      params.emplace_back(uMin + ru * (uMax - uMin), vMin + rv * (vMax - vMin));
    return params;
  }
};
} // namespace

TEST_F(KORRevolutionSurfaceTOVTest, ALineParallelToTheAxisGivesACylinderMeasuredInArcLengths)
{
  KORRevolutionSurface* surface = Cylinder();
  const KORRevolutionSurfaceTOV* impl = Impl(surface);
  // The radius is a mean of computed distances, exact to rounding.
  const double radius = impl->GetData().radius;
  EXPECT_NEAR(radius, 2.0, 1e-10);
  EXPECT_DOUBLE_EQ(surface->GetStart(), 0.0);
  EXPECT_DOUBLE_EQ(surface->GetEnd(), 0.5 * KORPI);
  EXPECT_DOUBLE_EQ(impl->GetData().end, radius * 0.5 * KORPI);
  KORMathTransformation1D mappingV;
  surface->GetMappingV(mappingV);
  EXPECT_DOUBLE_EQ(mappingV.GetMatrix1D(), 1.0 / radius);
  EXPECT_DOUBLE_EQ(mappingV.GetVector1D(), 0.0);
  EXPECT_TRUE(surface->IsClosedV());
  EXPECT_EQ(surface->IsCircular(), 1);

  KORCurve* profile = surface->GetProfile();
  for (const auto& [u, v] : Inside(surface))
  {
    const KORRevolutionCoords point = KORRevolutionCoordsOf(KORQuadricPointAt(surface, u, v));
    const KORRevolutionCoords onProfile = KORRevolutionCoordsOf(KORPointAt(*profile, KORCrvParam(u, profile->GetParamReference())));
    EXPECT_NEAR(point.distance, 2.0, 1e-12);
    EXPECT_NEAR(point.height, onProfile.height, 1e-12);
    // V is an arc length on the radius: the angle is v / 2.
    EXPECT_NEAR(point.angle, v / radius, 1e-12);
  }
}

TEST_F(KORRevolutionSurfaceTOVTest, DerivativesAgreeWithFiniteDifferencesAndTheRotationField)
{
  KORRevolutionSurface* surface = Torus();
  const double a = Impl(surface)->GetMatrices().a;
  for (const auto& [u, v] : Inside(surface))
    KORQuadricExpectDerivatives(surface, u, v, 1e-4, 1e-4, 1e-6);
  // At v = 0 the point is the profile point, Su its tangent and Sv = a D3 ^ (P - O).
  KORCurve* profile = surface->GetProfile();
  KORCrvLimits limits;
  profile->GetLimits(limits);
  const double u = 0.5 * (limits.GetLowParam() + limits.GetHighParam());
  const KORCrvParam t(u, profile->GetParamReference());
  const KORSurfaceSample s = KORSurfaceEvalAt(surface, u, 0.0);
  const KORMathPoint p = KORPointAt(*profile, t);
  KORExpectNearPoint(s.point, p, 1e-12);
  KORExpectNearVector(s.du, profile->EvalFirstDeriv(t), 1e-12);
  KORExpectNearVector(s.dv, a * (KORMathVector(kRevolutionFrame.GetThirdDirection()) ^ (p - kRevolutionFrame.GetOrigin())),
                      1e-12);
  EXPECT_NEAR(s.dv.Norm(), a * KORRevolutionCoordsOf(p).distance, 1e-12);
}

TEST_F(KORRevolutionSurfaceTOVTest, LocalEvaluationMatchesTheEvaluatorsAndFallsBackOnTheAxis)
{
  KORRevolutionSurface* surface = Torus();
  const auto [u, v] = Inside(surface)[1];
  KORSurParam param;
  surface->CreateParam(u, v, param);
  const KORSurfaceSample s = KORSurfaceEvalAt(surface, param);
  KORSurEvalCommand all;
  all.OrderEvalPoint();
  all.OrderEvalFirstDeriv();
  all.OrderEvalNormal();
  all.OrderEvalSecondDeriv();
  all.OrderEvalThirdDeriv();
  KORSurEvalLocal local;
  surface->EvalLocal(param, all, local);
  KORMathPoint point;
  local.GetPoint(point);
  KORExpectNearPoint(point, s.point, 1e-14);
  const std::vector<std::pair<void (KORSurEvalLocal::*)(KORMathVector&) const, KORMathVector>> vectors = {
    {&KORSurEvalLocal::GetFirstDerivU, s.du},       {&KORSurEvalLocal::GetFirstDerivV, s.dv},
    {&KORSurEvalLocal::GetNormal, s.normal},        {&KORSurEvalLocal::GetSecondDerivUV, s.duv},
    {&KORSurEvalLocal::GetSecondDerivV2, s.dvv},    {&KORSurEvalLocal::GetThirdDerivU2V, s.duuv},
    {&KORSurEvalLocal::GetThirdDerivV3, s.dvvv}};
  for (const auto& [getter, expected] : vectors)
  {
    KORMathVector vector;
    (local.*getter)(vector);
    KORExpectNearVector(vector, expected, 1e-12);
  }

  // A profile from the axis outwards: Sv vanishes on the axis and the base gives the normal.
  KORCrvLimits limits;
  KORCurve* spoke = Factory()->CreateLine(KORRevolutionFramePoint(0.0, 0.0, 1.0), KORRevolutionFramePoint(2.0, 0.0, 2.0),
                                          limits);
  KORRevolutionSurface* cone = Create(spoke, limits, 0.0, KORPI);
  KORSurParam apex;
  cone->GetStartLimit(apex);
  apex.SetParamV(0.3);
  KORSurEvalLocal normalOnly;
  KORSurEvalCommand normalCommand;
  normalCommand.Reset();
  normalCommand.OrderEvalNormal();
  cone->EvalLocal(apex, normalCommand, normalOnly);
  KORMathDirection expected;
  cone->EvalNormal(apex, expected);
  KORMathVector normal;
  normalOnly.GetNormal(normal);
  KORExpectNearVector(normal, expected, 1e-12);
  EXPECT_NEAR(normal.Norm(), 1.0, 1e-12);
}

TEST_F(KORRevolutionSurfaceTOVTest, EquationsAndGridsAgreeWithTheEvaluators)
{
  KORRevolutionSurface* surface = Torus();
  const std::vector<std::pair<double, double>> inside = Inside(surface);
  surface->Lock();
  const KORMathFunctionXY* f[3] = {};
  surface->GetEquation(1, 1, f[0], f[1], f[2]);
  ASSERT_TRUE(f[0] && f[1] && f[2]);
  const KORMathFunctionXY* g[3] = {};
  surface->GetGlobalEquation(g[0], g[1], g[2]);
  ASSERT_TRUE(g[0] && g[1] && g[2]);
  for (const auto& [u, v] : inside)
  {
    KORSurParam param;
    surface->CreateParam(u, v, param);
    const KORSurfaceSample s = KORSurfaceEvalAt(surface, param);
    double value[3];
    double du[3];
    double dv[3];
    double duu[3];
    double duv[3];
    double dvv[3];
    for (int k = 0; k < 3; ++k)
    {
      f[k]->Eval(param.GetLocalParamU(), v, 7, &value[k], &du[k], &dv[k], &duu[k], &duv[k], &dvv[k]);
      EXPECT_NEAR(g[k]->Eval(u, v), value[k], 1e-12);
      double dvvv[3];
      double duuv[3];
      s.dvvv.GetCoord(dvvv);
      s.duuv.GetCoord(duuv);
      EXPECT_NEAR(f[k]->EvalThirdDerivY3(param.GetLocalParamU(), v), dvvv[k], 1e-12);
      EXPECT_NEAR(f[k]->EvalThirdDerivX2Y(param.GetLocalParamU(), v), duuv[k], 1e-12);
      // The interval forms enclose the point values.
      const KORMathInterval enclosure = f[k]->Eval(KORMathInterval(param.GetLocalParamU() - 0.01, param.GetLocalParamU() + 0.01),
                                                   KORMathInterval(v - 0.01, v + 0.01));
      EXPECT_LE(enclosure.GetLow(), value[k]);
      EXPECT_GE(enclosure.GetHigh(), value[k]);
    }
    KORExpectNearPoint(KORMathPoint(value[0], value[1], value[2]), s.point, 1e-12);
    KORExpectNearVector(KORMathVector(du[0], du[1], du[2]), s.du, 1e-12);
    KORExpectNearVector(KORMathVector(dv[0], dv[1], dv[2]), s.dv, 1e-12);
    KORExpectNearVector(KORMathVector(duu[0], duu[1], duu[2]), s.duu, 1e-12);
    KORExpectNearVector(KORMathVector(duv[0], duv[1], duv[2]), s.duv, 1e-12);
    KORExpectNearVector(KORMathVector(dvv[0], dvv[1], dvv[2]), s.dvv, 1e-12);
  }

  // The coordinate function keeps the sine and cosine of its last v; its grid ends exactly on the
  // last node; 2 X + 1 combines formally.
  const auto* x = dynamic_cast<const KORRevolutionSurfaceTOVFunctionXY*>(f[0]);
  ASSERT_NE(x, nullptr);
  x->Eval(0.2, 0.7);
  const long trig = x->GetTrigonometricEvaluations();
  x->Eval(0.4, 0.7);
  x->EvalFirstDerivY(0.1, 0.7);
  EXPECT_EQ(x->GetTrigonometricEvaluations(), trig);
  const double mins[2] = {0.1, -0.4};
  const double maxs[2] = {0.9, 1.3};
  const long counts[2] = {15, 7};
  double grid[15 * 7];
  double gridDv[15 * 7];
  x->Eval(KORMathIntervalND(2, mins, maxs), counts, 3, grid, nullptr, gridDv, nullptr, nullptr, nullptr);
  EXPECT_EQ(grid[14 * 7 + 6], x->Eval(0.9, 1.3));
  EXPECT_NEAR(grid[3 * 7 + 2], x->Eval(0.1 + 3 * 0.8 / 14, -0.4 + 2 * 1.7 / 6), 1e-12);
  EXPECT_NEAR(gridDv[5 * 7 + 4], x->EvalFirstDerivY(0.1 + 5 * 0.8 / 14, -0.4 + 4 * 1.7 / 6), 1e-12);
  const double two = 2.0;
  const std::unique_ptr<KORMathFunctionXY> combined(x->FormalCombination(1, f, &two, 1.0));
  ASSERT_NE(combined, nullptr);
  EXPECT_NEAR(combined->Eval(0.3, 0.2), 2.0 * x->Eval(0.3, 0.2) + 1.0, 1e-12);
  const KORMathFunctionXY* mixed[2] = {f[0], g[1]};
  const double weights[2] = {1.0, 1.0};
  EXPECT_EQ(x->FormalCombination(2, mixed, weights, 0.0), nullptr) << "other profile functions";
  surface->Unlock();

  // The grid evaluation: points, then (Su, Sv) per node, V nodes outside and U inside.
  KORQuadricExpectGrid(surface, 4, 5);
  KORSurLimits limits;
  surface->GetLimits(limits);
  double uMin = 0.0;
  double vMin = 0.0;
  double uMax = 0.0;
  double vMax = 0.0;
  limits.GetExtremities(uMin, vMin, uMax, vMax);
  KORMathGridOfVectors first(3, 8);
  KORMathGridOfVectors second(3, 12);
  surface->Eval(limits, 6, nullptr, &first, &second);
  const auto nodeSample = [&](long iU, long iV) {
    return KORSurfaceEvalAt(surface, uMin + iU * (uMax - uMin) / 2.0, vMin + iV * (vMax - vMin) / 3.0);
  };
  // Running index 2 (i + 3 j) for node (i, j); (1, 2) is node 7.
  KORExpectNearVector(first.GetVector(14 / 8, 14 % 8), nodeSample(1, 2).du, 1e-12);
  KORExpectNearVector(first.GetVector(15 / 8, 15 % 8), nodeSample(1, 2).dv, 1e-12);
  KORExpectNearVector(second.GetVector(22 / 12, 22 % 12), nodeSample(1, 2).duv, 1e-12);
  KORMathGridOfPoints row(1, 4);
  EXPECT_EQ(KORRaisedBy([&] { surface->Eval(limits, 1, &row, nullptr, nullptr); }).id, 0x20005u);
  KORMathGridOfPoints points(3, 3);
  EXPECT_EQ(KORRaisedBy([&] { surface->Eval(limits, 9, &points, nullptr, nullptr); }).id, 0x20006u);
}

TEST_F(KORRevolutionSurfaceTOVTest, InversionAndBoxesHoldTheSampledPoints)
{
  KORRevolutionSurface* torus = Torus();
  KORQuadricExpectInversion(torus, Inside(torus), 1e-9);
  KORQuadricExpectBoxes(torus, Inside(torus));
  KORRevolutionSurface* cylinder = Cylinder();
  KORQuadricExpectInversion(cylinder, Inside(cylinder), 1e-9);
  KORQuadricExpectBoxes(cylinder, Inside(cylinder));
  // A point off the surface gets the parameter of its nearest point.
  KORSurParam found;
  ASSERT_EQ(cylinder->GetParam(KORRevolutionFramePoint(5.0, 0.5, 1.0), found), KORSurface::KOROneSolution);
  KORExpectNearPoint(KORSurfaceEvalAt(cylinder, found).point, KORRevolutionFramePoint(2.0, 0.5, 1.0), 1e-9);
  // Outside the angular range: no solution.
  EXPECT_EQ(cylinder->GetParam(KORRevolutionFramePoint(2.0, -1.0, 1.0), found), KORSurface::KORNoSolution);
}

TEST_F(KORRevolutionSurfaceTOVTest, MaximumLimitsAreOneTurnAboutTheRange)
{
  // Radius 1: a = 1, so that V values are angles.
  KORCrvLimits lineLimits;
  KORCurve* line = AxialLine(1.0, lineLimits);
  KORRevolutionSurface* surface = Create(line, lineLimits, 0.0, 0.5 * KORPI);
  KORSurLimits limits;
  surface->GetMaxLimits(limits);
  double uMin = 0.0;
  double vMin = 0.0;
  double uMax = 0.0;
  double vMax = 0.0;
  limits.GetExtremities(uMin, vMin, uMax, vMax);
  const double a = Impl(surface)->GetMatrices().a;
  EXPECT_NEAR(a, 1.0, 1e-10);
  EXPECT_NEAR(vMin, (0.25 * KORPI - KORPI) / a, 1e-14);
  EXPECT_NEAR(vMax, (0.25 * KORPI + KORPI) / a, 1e-14);
  KORCrvLimits lineMax;
  line->GetMaxLimits(lineMax);
  EXPECT_DOUBLE_EQ(uMin, lineMax.GetLowParam());
  EXPECT_DOUBLE_EQ(uMax, lineMax.GetHighParam());

  surface->SetStart(-0.25 * KORPI);
  EXPECT_DOUBLE_EQ(surface->GetStart(), -0.25 * KORPI);
  surface->SetEnd(1.75 * KORPI);
  surface->GetMaxLimits(limits);
  limits.GetExtremities(uMin, vMin, uMax, vMax);
  EXPECT_DOUBLE_EQ(vMin, -0.25 * KORPI / a);
  EXPECT_DOUBLE_EQ(vMax, 1.75 * KORPI / a);
  EXPECT_TRUE(surface->IsClosedV());

  KORSurLimits patch;
  EXPECT_EQ(KORRaisedBy([&] { surface->GetInternalMaxLimits(1, 2, patch); }).id, 0x20006u);
  // Limits whose profile length is below the resolution are refused and change nothing.
  KORSurParam low;
  KORSurParam high;
  surface->GetStartLimit(low);
  surface->CreateParam(low.GetParamU() + 1e-9, 1.0, high);
  EXPECT_EQ(KORRaisedBy([&] { surface->SetLimits(KORSurLimits(low, high, KORVerifyOrder)); }).id, 0x20008u);
  EXPECT_DOUBLE_EQ(surface->GetEnd(), 1.75 * KORPI);
}

TEST_F(KORRevolutionSurfaceTOVTest, AProfileTwiceAsFarDoublesRadiusAndUnitAndKeepsTheAngles)
{
  KORRevolutionSurface* surface = Cylinder();
  const KORRevolutionSurfaceTOV* impl = Impl(surface);
  const double angleBefore = KORRevolutionCoordsOf(KORQuadricPointAt(surface, 0.5, 1.2)).angle;
  KORCurve* same = surface->GetProfile();
  surface->SetProfile(same);
  const double radius = impl->GetData().radius;
  KORMathTransformation1D before;
  surface->GetMappingV(before);
  KORCrvLimits limits;
  surface->SetProfile(AxialLine(4.0, limits));
  EXPECT_NEAR(impl->GetData().radius, 2.0 * radius, 1e-10);
  EXPECT_NEAR(impl->GetData().unit, 2.0, 1e-10);
  KORMathTransformation1D mappingV;
  surface->GetMappingV(mappingV);
  EXPECT_NEAR(mappingV.GetMatrix1D(), before.GetMatrix1D(), 1e-15);
  const KORRevolutionCoords after = KORRevolutionCoordsOf(KORQuadricPointAt(surface, 0.5, 1.2));
  EXPECT_NEAR(after.angle, angleBefore, 1e-12);
  EXPECT_NEAR(after.distance, 4.0, 1e-12);
}

TEST_F(KORRevolutionSurfaceTOVTest, AnAxisThatCrossesTheProfileIsRefusedAndTheOldOneStays)
{
  KORRevolutionSurface* surface = Cylinder();
  const KORMathPoint before = KORQuadricPointAt(surface, 1.0, 1.0);
  // The new axis passes through the profile point of height 1, across the profile.
  const KORMathAxis crossing(KORRevolutionFramePoint(2.0, 0.0, 1.0), kRevolutionFrame.GetSecondDirection(),
                             kRevolutionFrame.GetThirdDirection(), kRevolutionFrame.GetFirstDirection());
  const KORRaised raised = KORRaisedBy([&] { surface->SetAxis(crossing); });
  EXPECT_EQ(raised.id, 0x20014u);
  EXPECT_EQ(KORQuadricPointAt(surface, 1.0, 1.0), before);
  // A valid axis is taken.
  const KORMathAxis shifted(KORMathPoint(0.0, 0.0, 0.0), KORMathVector(1.0, 0.0, 0.0), KORMathVector(0.0, 1.0, 0.0),
                            KORMathVector(0.0, 0.0, 1.0));
  surface->SetAxis(shifted);
  KORMathAxis axis;
  surface->GetAxis(axis);
  EXPECT_EQ(axis.GetOrigin(), KORMathPoint(0.0, 0.0, 0.0));
}

// Angles beyond the model are refused where they come in, before anything changes: the record's reader
// refuses them (a stream gave the range [5.5e303, 1]), so a surface made with them could not be read
// back.
TEST_F(KORRevolutionSurfaceTOVTest, AnglesBeyondTheModelAreRefusedBeforeAnyChange)
{
  KORRevolutionSurface* surface = Cylinder();
  const long before = _working->GetObjectsCount();
  KORCrvLimits limits;
  KORCurve* line = AxialLine(2.0, limits);
  const long withLine = _working->GetObjectsCount();
  for (double far : {1e300, -5.5e303})
  {
    EXPECT_EQ(KORRaisedBy([&] { Create(line, limits, far, 1.0); }).key, "GeoObIntInvalidParameterValue") << far;
    EXPECT_EQ(KORRaisedBy([&] { Create(line, limits, 0.0, far); }).key, "GeoObIntInvalidParameterValue") << far;
    EXPECT_EQ(KORRaisedBy([&] { surface->SetStart(far); }).key, "GeoObIntInvalidParameterValue") << far;
    EXPECT_EQ(KORRaisedBy([&] { surface->SetEnd(far); }).key, "GeoObIntInvalidParameterValue") << far;
  }
  EXPECT_EQ(_working->GetObjectsCount(), withLine);
  EXPECT_GT(withLine, before);
  EXPECT_DOUBLE_EQ(surface->GetStart(), 0.0);
  EXPECT_DOUBLE_EQ(surface->GetEnd(), 0.5 * KORPI);
}

TEST_F(KORRevolutionSurfaceTOVTest, IsoCurvesAreCirclesAndRotatedProfiles)
{
  // Profile at angle pi / 2 in the frame, radius 1 (a = 1), surface over [0, pi].
  KORCrvLimits limits;
  KORCurve* line = Factory()->CreateLine(KORRevolutionFramePoint(1.0, 0.5 * KORPI, -1.0),
                                         KORRevolutionFramePoint(1.0, 0.5 * KORPI, 3.0), limits);
  KORRevolutionSurface* surface = Create(line, limits, 0.0, KORPI);
  const double u = 0.5 * (limits.GetLowParam() + limits.GetHighParam());
  KORSurParam param;
  surface->CreateParam(u, 0.4, param);
  auto* circle = dynamic_cast<KORCircle*>(surface->ExtractIsoParametricCurve(static_cast<KORIsoParameter>(1), param, Factory()));
  ASSERT_NE(circle, nullptr);
  EXPECT_NEAR(circle->GetStartAngle(), 0.5 * KORPI, 1e-12);
  EXPECT_NEAR(circle->GetEndAngle(), 1.5 * KORPI, 1e-12);
  KORCrvLimits circleLimits;
  circle->GetLimits(circleLimits);
  KORExpectNearPoint(KORPointAt(*circle, circleLimits.GetStartParam()), KORQuadricPointAt(surface, u, 0.0), 1e-10);
  KORExpectNearPoint(KORPointAt(*circle, circleLimits.GetEndParam()), KORQuadricPointAt(surface, u, KORPI), 1e-10);

  // Iso-v: the profile turned by a v, over the U range, made explicit.
  surface->CreateParam(u, 0.7, param);
  KORCurve* turned = surface->ExtractIsoParametricCurve(static_cast<KORIsoParameter>(2), param, Factory());
  ASSERT_NE(turned, nullptr);
  EXPECT_TRUE(turned->IsExplicit());
  KORCrvLimits turnedLimits;
  turned->GetLimits(turnedLimits);
  KORExpectNearPoint(KORPointAt(*turned, turnedLimits.GetStartParam()),
                     KORQuadricPointAt(surface, limits.GetLowParam(), 0.7), 1e-12);
  KORExpectNearPoint(KORPointAt(*turned, turnedLimits.GetEndParam()),
                     KORQuadricPointAt(surface, limits.GetHighParam(), 0.7), 1e-12);
  EXPECT_EQ(surface->ExtractIsoParametricCurve(static_cast<KORIsoParameter>(3), param, Factory()), nullptr);
}

TEST_F(KORRevolutionSurfaceTOVTest, ASimilitudeMovesThePointsScalesRadiusAndUnitAndKeepsTheAngles)
{
  KORRevolutionSurface* surface = Torus();
  const std::vector<std::pair<double, double>> inside = Inside(surface);
  const std::vector<KORMathPoint> before = KORQuadricPoints(surface, inside);
  const double radius = Impl(surface)->GetData().radius;
  const KORMathTransformation similitude =
    KORMathTransformation(KORMathPoint(1.0, 0.0, 0.0), 2.0) *
    KORMathTransformation(0.7, KORMathLine(KORMathPoint(0.0, 1.0, 0.0), KORMathVector(1.0, 2.0, 3.0)));
  KORTransfoManager manager(similitude, Factory(), KORTransfoManager::KORTransfoReplaceAll);
  manager.Add(surface, nullptr);
  manager.Run();
  EXPECT_NEAR(Impl(surface)->GetData().radius, 2.0 * radius, 1e-12);
  EXPECT_NEAR(Impl(surface)->GetData().unit, 2.0, 1e-15);
  KORQuadricExpectMoved(surface, similitude, nullptr, inside, before, 1e-11);

  // A moved copy leaves the source (a rigid move: a scaled line profile would leave the model's
  // bounds); a stretch gives a linear-transformation surface.
  KORRevolutionSurface* source = Cylinder();
  const std::vector<KORMathPoint> sourcePoints = KORQuadricPoints(source, Inside(source));
  const KORMathTransformation rigid(0.7, KORMathLine(KORMathPoint(0.0, 1.0, 0.0), KORMathVector(1.0, 2.0, 3.0)));
  KORTransfoManager copying(rigid, Factory(), KORTransfoManager::KORTransfoDuplicateAll);
  copying.Add(source, nullptr);
  copying.Run();
  KORSurface* image = nullptr;
  KORMathTransformation2D* map = nullptr;
  copying.ComputeUV(source, image, map);
  ASSERT_NE(image, nullptr);
  ASSERT_NE(image, static_cast<KORSurface*>(source));
  KORQuadricExpectMoved(image, rigid, map, Inside(source), sourcePoints, 1e-11);
  KORQuadricExpectMoved(source, KORMathTransformation(), nullptr, Inside(source), sourcePoints, 1e-15);
  const KORMathTransformation stretch(2.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0);
  KORTransfoManager stretching(stretch, Factory(), KORTransfoManager::KORTransfoReplaceAll);
  const KORRaised raised = KORRaisedBy([&] { Impl(source)->Move3D(stretching); });
  EXPECT_EQ(raised.id, 0x20008u);
  EXPECT_EQ(raised.text, "KORRevolutionSurfaceTOV::Move3D");
  KORGeometry* stretched = Impl(source)->CloneAndMove3D(stretching);
  ASSERT_NE(stretched, nullptr);
  EXPECT_TRUE(stretched->IsATypeOf(0x06000002u));
  EXPECT_FALSE(stretched->IsATypeOf(0x060A0004u));
}

TEST_F(KORRevolutionSurfaceTOVTest, ARecordReadsBackAsTheSameSurface)
{
  KORRevolutionSurface* surface = Cylinder();
  surface->SetStart(0.1);
  KORSurface* read = ReadBack(surface);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(KORSurfaceDumpOf(read), KORSurfaceDumpOf(surface));
  for (const auto& [u, v] : Inside(surface))
    EXPECT_EQ(KORQuadricPointAt(read, u, v), KORQuadricPointAt(surface, u, v));

  // The surface's record (type 211, after its 21-byte header): count, tag, 16 doubles, 2 longs,
  // 4 doubles, 1 long. A value that is not finite or a null direction is refused.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (const std::vector<std::pair<std::size_t, double>>& fields :
       {std::vector<std::pair<std::size_t, double>>{{8, nan}}, {{32, 0.0}, {40, 0.0}, {48, 0.0}}, {{160, nan}}})
  {
    KORRootContainerTOV* source = Root();
    Cylinder(source->GetFactory());
    KORTOVBytes bytes = KORTOVWriteRoot(source);
    const KORTOVStreamLayout layout(bytes);
    std::size_t record = 0;
    for (unsigned long start : layout.records)
      if (bytes[start + 4] == 211 && bytes[start + 5] == 0)
        record = start;
    ASSERT_NE(record, 0u);
    EXPECT_EQ(KORTOVReadU32(bytes, record + 12), 4u + 4u + 16u * 8u + 2u * 4u + 4u * 8u + 4u);
    for (const auto& [offset, value] : fields)
      std::memcpy(&bytes[record + 21 + offset], &value, 8);
    KORRootContainerTOV* copy = Root();
    EXPECT_EQ(KORRaisedBy([&] { KORTOVReadError(copy, bytes); }).key, "GeoObIntInvalidParameterValue");
  }
}

TEST_F(KORRevolutionSurfaceTOVTest, TheDumpListsTheFrameRadiusAndProfileRange)
{
  KORRevolutionSurface* surface = Cylinder();
  const std::string dump = KORSurfaceDumpOf(surface);
  for (const char* line : {" Dump RevolutionSurface values : \n", " ------------------------------- \n",
                           " Origin           : ", " First  Direction : ", " Third  Direction : ",
                           " Parametrization unit is 1\n", " Medium Radius to Revol Axis is 2\n",
                           " Scale on U Parameter is 1\n", " Shift on U Parameter is 0\n", " Refers to Curve ",
                           "IndexOffsetU  : 0\n"})
    EXPECT_NE(dump.find(line), std::string::npos) << line << "\n" << dump;
  long counts[2] = {0, 0};
  surface->GetNumberOfComponent(counts[0], counts[1]);
  EXPECT_EQ(counts[0], 1);
  EXPECT_EQ(counts[1], 1);
}

TEST_F(KORRevolutionSurfaceTOVTest, AMissingProfileIsRefusedAndChangesNothing)
{
  const long before = ObjectCount();
  KORCrvLimits limits;
  EXPECT_EQ(KORRaisedBy([&] { Create(nullptr, limits, 0.0, 1.0); }).id, 0x20001u);
  EXPECT_EQ(ObjectCount(), before);
  KORRevolutionSurface* surface = Cylinder();
  const KORMathPoint point = KORQuadricPointAt(surface, 1.0, 1.0);
  EXPECT_EQ(KORRaisedBy([&] { Impl(surface)->Set(nullptr, limits, kRevolutionFrame, 0.0, 1.0); }).id, 0x20001u);
  EXPECT_EQ(KORQuadricPointAt(surface, 1.0, 1.0), point);
}

TEST_F(KORRevolutionSurfaceTOVTest, AnExtendedProfileKeepsTheCachedPatchFunctionsOfItsArcs)
{
  KORTestPolylineTOV* polyline = NewPolyline({KORRevolutionFramePoint(2.0, 0.0, 0.0), KORRevolutionFramePoint(3.0, 0.0, 1.0),
                                              KORRevolutionFramePoint(2.5, 0.0, 2.0)});
  KORRevolutionSurface* surface = Create(polyline->Interface(), polyline->GetLimits(), 0.0, KORPI);
  const KORRevolutionSurfaceTOV* impl = Impl(surface);
  surface->Lock();
  const KORMathFunctionXY* f[3] = {};
  surface->GetEquation(1, 1, f[0], f[1], f[2]);
  surface->GetEquation(2, 1, f[0], f[1], f[2]);

  // One arc added in front: the old arcs keep their numbers, the new one is arc 0.
  polyline->AddArcs({KORRevolutionFramePoint(1.5, 0.0, -1.0)}, true);
  surface->Extrapolation(2, 1);
  EXPECT_EQ(impl->GetData().uIndexOffset, 1);
  EXPECT_TRUE(impl->IsEquationComputed(1, 1));
  EXPECT_TRUE(impl->IsEquationComputed(2, 1));
  long counts[2] = {0, 0};
  surface->GetNumberOfComponent(counts[0], counts[1]);
  EXPECT_EQ(counts[0], 3);
  for (long patch : {0L, 1L, 2L})
  {
    surface->GetEquation(patch, 1, f[0], f[1], f[2]);
    ASSERT_TRUE(f[0] && f[1] && f[2]);
    KORSurParam param;
    surface->CreateParam(0.4, patch, 1.3, 1, param);
    KORMathPoint expected;
    surface->EvalPoint(param, expected);
    KORExpectNearPoint(KORMathPoint(f[0]->Eval(0.4, 1.3), f[1]->Eval(0.4, 1.3), f[2]->Eval(0.4, 1.3)), expected, 1e-12);
  }
  surface->Unlock();
}

TEST_F(KORRevolutionSurfaceTOVTest, ACloneEvaluatesAsTheSourceOnTheProfileImage)
{
  KORRevolutionSurface* surface = Torus();
  KORCloneManager manager(Factory(), KORCloneManager::KORCloneDuplicateAll);
  manager.Add(surface, nullptr);
  manager.Run();
  auto* copy = dynamic_cast<KORRevolutionSurface*>(manager.ReadImage(surface));
  ASSERT_NE(copy, nullptr);
  ASSERT_NE(copy, surface);
  EXPECT_NE(copy->GetProfile(), surface->GetProfile());
  for (const auto& [u, v] : Inside(surface))
    EXPECT_EQ(KORQuadricPointAt(copy, u, v), KORQuadricPointAt(surface, u, v));

  // Iso-u with a negative first angle: both angles move up by one turn.
  KORSurParam param;
  surface->CreateParam(Inside(surface)[1].first, 0.0, param);
  auto* circle = dynamic_cast<KORCircle*>(surface->ExtractIsoParametricCurve(static_cast<KORIsoParameter>(1), param,
                                                                            Factory()));
  ASSERT_NE(circle, nullptr);
  EXPECT_NEAR(circle->GetStartAngle(), 2.0 * KORPI - KORPI / 3.0, 1e-12);
  EXPECT_NEAR(circle->GetEndAngle() - circle->GetStartAngle(), KORPI / 3.0 + 0.75 * KORPI, 1e-12);
}

TEST_F(KORRevolutionSurfaceTOVTest, ShorterRecordsOfEarlierVersionsReadWithDefaults)
{
  // Records ending after the arcs (144 bytes of data), after beta (176), and a full one whose
  // radius is 0 (not recorded): the unit, alpha and beta take their defaults, the radius is
  // computed again and the index offset is the profile's.
  const struct
  {
    const char* name;
    std::size_t length;
    bool zeroRadius;
  } cases[] = {{"after the arcs", 144, false}, {"after beta", 176, false}, {"radius 0", 180, true}};
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    KORRootContainerTOV* source = Root();
    KORRevolutionSurface* surface = Cylinder(source->GetFactory());
    KORTOVBytes bytes = KORTOVWriteRoot(source);
    const KORTOVStreamLayout layout(bytes);
    std::size_t record = 0;
    for (unsigned long start : layout.records)
      if (bytes[start + 4] == 211 && bytes[start + 5] == 0)
        record = start;
    ASSERT_NE(record, 0u);
    const uint32_t full = KORTOVReadU32(bytes, record + 12);
    ASSERT_EQ(full, 180u);
    if (c.zeroRadius)
    {
      const double zero = 0.0;
      std::memcpy(&bytes[record + 21 + 144], &zero, 8);
    }
    const auto removed = static_cast<uint32_t>(full - c.length);
    bytes.erase(bytes.begin() + static_cast<long>(record + 21 + c.length), bytes.begin() + static_cast<long>(record + 21 + full));
    for (unsigned long field : {record + 8, record + 12})
      if (KORTOVReadU32(bytes, field) == full)
        KORTOVPatchU32(bytes, field, static_cast<uint32_t>(c.length));
    KORTOVPatchU32(bytes, layout.container + 8, KORTOVReadU32(bytes, layout.container + 8) - removed);
    KORRootContainerTOV* copy = Root();
    ASSERT_EQ(KORTOVReadError(copy, bytes), 0u);
    auto* read = dynamic_cast<KORRevolutionSurface*>(
      copy->GetImplicitContainer()->GetFactory()->FindObjectFromTag(surface->GetPersistentTag()));
    ASSERT_NE(read, nullptr);
    const KORRevolutionSurfaceTOVData& data = Impl(read)->GetData();
    EXPECT_EQ(data.unit, 1.0);
    EXPECT_EQ(data.uScale, 1.0);
    EXPECT_EQ(data.uShift, 0.0);
    EXPECT_EQ(data.radius, Impl(surface)->GetData().radius);
    EXPECT_EQ(data.uIndexOffset, 0);
    for (const auto& [u, v] : Inside(surface))
      EXPECT_EQ(KORQuadricPointAt(read, u, v), KORQuadricPointAt(surface, u, v));
  }
}
