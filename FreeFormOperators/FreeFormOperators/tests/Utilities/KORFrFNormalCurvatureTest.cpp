#include "KORCylinder.h"
#include "KORFrFNormalCurvature.h"
#include "KORMathAxis.h"
#include "KORMathDirection.h"
#include "KORMathFunctionXY.h"
#include "KORRaisedId.h"
#include "KORSphere.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "Support/KORFrFTestContainer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace
{
KORSurParam FrFMiddleOf(const KORSurface* iSurface, double iRatioU, double iRatioV)
{
  KORSurLimits limits;
  iSurface->GetLimits(limits);
  double u0 = 0, v0 = 0, u1 = 0, v1 = 0;
  limits.GetExtremities(u0, v0, u1, v1);
  KORSurParam param;
  iSurface->CreateParam(u0 + iRatioU * (u1 - u0), v0 + iRatioV * (v1 - v0), param);
  return param;
}
} // namespace

TEST(KORFrFNormalCurvature, SpheresAndCylindersGiveTheirClosedForms)
{
  KORFrFTestContainer container;
  const KORMathAxis axis(KORMathPoint(1, 2, 3), KORMathVector(1, 0, 0), KORMathVector(0, 1, 0),
                         KORMathVector(0, 0, 1));
  KORSurface* sphere = container.Factory()->CreateSphere(axis, 2.0);
  const KORSurParam param = FrFMiddleOf(sphere, 0.3, 0.6);
  KORMathVector su, sv;
  sphere->EvalFirstDeriv(param, su, sv);
  const KORMathDirection e1(su);
  const KORMathDirection e2(KORMathDirection(su ^ sv) ^ e1);
  const KORMathFunctionXY *x = nullptr, *y = nullptr, *z = nullptr;
  sphere->Lock();
  sphere->GetGlobalEquation(x, y, z);
  double u = 0, v = 0;
  param.GetParams(u, v);
  for (int k = 0; k < 12; ++k)
  {
    const double angle = k * std::numbers::pi / 6;
    KORMathDirection dir(std::cos(angle) * e1 + std::sin(angle) * e2);
    EXPECT_NEAR(std::fabs(EvalNormalCurvature(sphere, param, &dir)), 0.5, 1e-12) << k;
    EXPECT_NEAR(std::fabs(FastEvalNormalCurvature(x, y, z, u, v, dir)), 0.5, 1e-12) << k;
  }
  KORMathDirection normal;
  sphere->EvalNormal(param, normal);
  EXPECT_EQ(KORRaisedId([&] { EvalNormalCurvature(sphere, param, &normal); }), 0x2000fu);
  EXPECT_EQ(KORRaisedId([&] { FastEvalNormalCurvature(x, y, z, u, v, normal); }), 0x2000fu);
  EXPECT_EQ(KORRaisedId([&] { FastEvalNormalCurvature(x, y, z, u, v, KORMathVector(0, 0, 0)); }), 0x20011u);
  EXPECT_EQ(KORRaisedId([&] { EvalNormalCurvature(nullptr, param, &normal); }), 0x20003u);
  EXPECT_EQ(KORRaisedId([&] { EvalNormalCurvature(sphere, param, nullptr); }), 0x20003u);
  // A pole of the sphere is degenerate: somewhere on the border of the domain Su ^ Sv vanishes.
  bool poleFound = false;
  for (double ratioU : {0.0, 0.5, 1.0})
  {
    for (double ratioV : {0.0, 0.5, 1.0})
    {
      const KORSurParam corner = FrFMiddleOf(sphere, ratioU, ratioV);
      sphere->EvalFirstDeriv(corner, su, sv);
      if ((su ^ sv).Norm() >= 1e-14 || poleFound)
        continue;
      poleFound = true;
      double uc = 0, vc = 0;
      corner.GetParams(uc, vc);
      EXPECT_EQ(KORRaisedId([&] { FastEvalNormalCurvature(x, y, z, uc, vc, KORMathVector(1, 0, 0)); }), 0x20010u);
    }
  }
  EXPECT_TRUE(poleFound);
  sphere->Unlock();

  KORSurface* cylinder = container.Factory()->CreateCylinder(axis, 0.5, -5., 5., 0., 2. * std::numbers::pi);
  const KORSurParam onCylinder = FrFMiddleOf(cylinder, 0.4, 0.4);
  KORMathDirection cylinderNormal;
  cylinder->EvalNormal(onCylinder, cylinderNormal);
  KORMathDirection along(0, 0, 1);
  KORMathDirection across(cylinderNormal ^ along);
  EXPECT_NEAR(std::fabs(EvalNormalCurvature(cylinder, onCylinder, &across)), 2.0, 1e-12);
  EXPECT_NEAR(EvalNormalCurvature(cylinder, onCylinder, &along), 0.0, 1e-12);
}
