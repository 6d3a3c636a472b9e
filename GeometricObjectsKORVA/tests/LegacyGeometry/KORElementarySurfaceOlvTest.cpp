#include "KORCone.h"
#include "KORConeOlv.h"
#include "KORCylinder.h"
#include "KORCylinderOlv.h"
#include "KORElementarySurface.h"
#include "KORMathAxis.h"
#include "KORMathConstants.h"
#include "KORMathDirection.h"
#include "KORMathGridOfPoints.h"
#include "KORMathGridOfVectors.h"
#include "KORMathPlane.h"
#include "KORMathSetOfLongs.h"
#include "KORMathBox.h"
#include "KOROlvCodes.h"
#include "KORImplementationKORVA.h"
#include "KOROlvModel.h"
#include "KOROlvRoutines.h"
#include "KOROlvSurfaceTestSupport.h"
#include "KORPlane.h"
#include "KORSphere.h"
#include "KORSphereOlv.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <iterator>
#include <limits>

using namespace KOROlvSurfaceTest;

namespace
{
// Cylinder or cone block 51 with two trailing words that no reader uses (kept by the writers).
std::vector<double> AxisBlock(int iKind, Xyz iP0, Xyz iP1, double iR0, double iR1, Xyz iReference)
{
  return {static_cast<double>(iKind), iP0[0], iP0[1], iP0[2], iP1[0], iP1[1], iP1[2], iR0, iR1,
          iReference[0], iReference[1], iReference[2], 71.0, 72.0};
}

void ExpectLimits(const KORSurLimits& iLimits, double iU0, double iV0, double iU1, double iV1)
{
  double u0 = 0, v0 = 0, u1 = 0, v1 = 0;
  iLimits.GetExtremities(u0, v0, u1, v1);
  EXPECT_NEAR(u0, iU0, 1e-12);
  EXPECT_NEAR(v0, iV0, 1e-12);
  EXPECT_NEAR(u1, iU1, 1e-12);
  EXPECT_NEAR(v1, iV1, 1e-12);
}
} // namespace

TEST(KORElementarySurfaceOlv, CylinderOnATiltedAxisMatchesItsClosedFormAcrossTheSeam)
{
  KOROlvModelBuilder builder;
  const Frame f;
  const Xyz p0{4.0, -3.0, 2.5};
  const Xyz p1 = Add(p0, Scale(6.0, f.a));
  const double r = 1.5;
  const int element = AddCanonical(builder, AxisBlock(7, p0, p1, r, 0.0, f.d), {0.0, KOR2PI});
  Served<KORCylinder> cylinder(element, "KORCylinder");
  ASSERT_NE(cylinder.it, nullptr);

  // Points, derivatives and normals on a grid running past the seam at u = 2 pi.
  for (int i = 0; i <= 24; ++i)
    for (int j = 0; j <= 6; ++j)
    {
      const double u = -0.3 + (KOR2PI + 0.6) * i / 24.0, v = -0.5 + 7.0 * j / 6.0;
      const Xyz w = Add(Scale(std::cos(u), f.d), Scale(std::sin(u), f.e));
      const Xyz wu = Add(Scale(-std::sin(u), f.d), Scale(std::cos(u), f.e));
      const KORSurParam param = cylinder->CreateParam(u, v);
      EXPECT_LT(Gap(cylinder->EvalPoint(param), Add(Add(p0, Scale(v, f.a)), Scale(r, w))), 1e-12) << u << " " << v;
      KORMathVector du, dv, duu, duv, dvv;
      cylinder->EvalFirstDeriv(param, du, dv);
      cylinder->EvalSecondDeriv(param, duu, duv, dvv);
      EXPECT_LT(Gap(du, Scale(r, wu)), 1e-12);
      EXPECT_LT(Gap(dv, f.a), 1e-12);
      EXPECT_LT(Gap(duu, Scale(-r, w)), 1e-12);
      EXPECT_LT(Gap(duv, {0, 0, 0}), 1e-12);
      EXPECT_LT(Gap(dvv, {0, 0, 0}), 1e-12);
      EXPECT_LT(Gap(cylinder->EvalNormal(param), Unit(Cross(wu, f.a))), 1e-12);
    }

  const KORMathAxis axis = cylinder->GetAxis();
  EXPECT_LT(Gap(axis.GetOrigin(), p0), 1e-12);
  EXPECT_LT(Gap(axis.GetFirstDirection(), f.d), 1e-12);
  EXPECT_LT(Gap(axis.GetSecondDirection(), f.e), 1e-12);
  EXPECT_LT(Gap(axis.GetThirdDirection(), f.a), 1e-12);
  EXPECT_EQ(cylinder->GetRadius(), r);
  EXPECT_NEAR(cylinder->GetEndLength(), 6.0, 1e-12);
  ExpectLimits(cylinder->GetMaxLimits(), 0.0, 0.0, KOR2PI, 6.0);
  ExpectLimits(cylinder->GetLimits(), 0.0, 0.0, KOR2PI, 6.0);
  EXPECT_TRUE(cylinder->IsClosedU());
  EXPECT_FALSE(cylinder->IsClosedV());
  // The forms into an argument leave it as it was.
  KORSurParam untouched = cylinder->CreateParam(0.25, 0.5);
  cylinder->GetStartLimit(untouched);
  EXPECT_EQ(untouched.GetParamU(), 0.25);
  EXPECT_EQ(untouched.GetParamV(), 0.5);

  // Each end moves along the axis by its own offset; the words no reader uses are kept.
  cylinder->SetLength(1.0, 2.0);
  EXPECT_NEAR(cylinder->GetEndLength(), 7.0, 1e-12);
  EXPECT_LT(Gap(cylinder->GetAxis().GetOrigin(), Add(p0, f.a)), 1e-12);
  EXPECT_LT(Gap(cylinder->EvalPoint(cylinder->CreateParam(0.0, 7.0)), Add(Add(p1, Scale(2.0, f.a)), Scale(r, f.d))),
            1e-12);
  EXPECT_EQ(builder.Element(element).blocks[51].size(), 14u);
  EXPECT_EQ(builder.Element(element).blocks[51][13], 72.0);
  // Sizes that cannot be are refused before anything is written.
  for (double bad : {-1.0, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()})
  {
    EXPECT_EQ(LegacyCodeOf([&] { cylinder->SetRadius(bad); }), 4812) << bad;
    EXPECT_EQ(cylinder->GetRadius(), r);
  }
  EXPECT_EQ(LegacyCodeOf([&] { cylinder->SetLength(std::numeric_limits<double>::quiet_NaN(), 0.0); }), 4812);
  EXPECT_NEAR(cylinder->GetEndLength(), 7.0, 1e-12);
  cylinder->SetRadius(2.5);
  EXPECT_EQ(cylinder->GetRadius(), 2.5);
  EXPECT_NEAR(Gap(cylinder->EvalPoint(cylinder->CreateParam(0.0, 0.0)), Add(p0, f.a)), 2.5, 1e-12);
  EXPECT_EQ(LegacyCodeOf([&] { cylinder->SetAngle(0.0, 1.0); }), 4818);

  // An erased element is refused, never answered from a stale copy.
  int code = -1;
  gieras(builder.Model(), element, code);
  ASSERT_EQ(code, 0);
  EXPECT_EQ(LegacyCodeOf([&] { cylinder->GetRadius(); }), KOROlvCode::UnknownElement);
  EXPECT_EQ(LegacyCodeOf([&] { cylinder->EvalPoint(cylinder->CreateParam(0.0, 0.0)); }), KOROlvCode::UnknownElement);
}

TEST(KORElementarySurfaceOlv, ConesAnswerTheirAnglesRuleLengthsAndApexes)
{
  KOROlvModelBuilder builder;
  const Frame f;
  const Xyz p0{-2.0, 5.0, 1.0};
  struct Case
  {
    double r0, r1, h;
    double semiAngle, ruleLength;
    // Apex along the axis from P0.
    double apexAt;
  };
  const Case cases[] = {
    {2.0, 1.0, 1.0, KORPI / 4.0, std::sqrt(2.0), 2.0},
    {1.0, 3.0, 4.0, std::atan(0.5), std::sqrt(20.0), -2.0},
    {1.5, 1.5, 3.0, 0.0, 3.0, 3.0 - 5000.0},
  };
  for (const Case& c : cases)
  {
    const Xyz p1 = Add(p0, Scale(c.h, f.a));
    const int element = AddCanonical(builder, AxisBlock(9, p0, p1, c.r0, c.r1, f.d), {0.5, 5.5});
    Served<KORCone> cone(element, "KORCone");
    ASSERT_NE(cone.it, nullptr);
    EXPECT_EQ(cone->GetStartRadius(), c.r0);
    EXPECT_NEAR(cone->GetSemiAngle(), c.semiAngle, 1e-14) << c.r0 << " " << c.r1;
    EXPECT_NEAR(cone->GetEndRuleLength(), c.ruleLength, 1e-12);
    EXPECT_LT(Gap(cone->GetApex(), Add(p0, Scale(c.apexAt, f.a))), 1e-9);
    ExpectLimits(cone->GetMaxLimits(), 0.0, 0.0, KOR2PI, c.h);
    ExpectLimits(cone->GetLimits(), 0.5, 0.0, 5.5, c.h);
    EXPECT_FALSE(cone->IsClosedU());
    for (int i = 0; i <= 8; ++i)
    {
      const double u = 0.5 + 5.0 * i / 8.0, v = c.h * i / 8.0;
      const Xyz w = Add(Scale(std::cos(u), f.d), Scale(std::sin(u), f.e));
      const double radius = c.r0 + (c.r1 - c.r0) * v / c.h;
      EXPECT_LT(Gap(cone->EvalPoint(cone->CreateParam(u, v)), Add(Add(p0, Scale(v, f.a)), Scale(radius, w))), 1e-12);
    }
  }
}

TEST(KORElementarySurfaceOlv, SphereReadsAndWritesItsCentreAndRadius)
{
  KOROlvModelBuilder builder;
  const Frame f;
  const Xyz c{1.0, 2.0, -7.0};
  const int element =
    AddCanonical(builder,
                 {5.0, c[0], c[1], c[2], 2.5, 0.0, f.a[0], f.a[1], f.a[2], f.d[0], f.d[1], f.d[2], 0.0, 0.0, 0.0, 81.0},
                 {0.2, 5.0, -0.4, 1.1});
  Served<KORSphere> sphere(element, "KORSphere");
  ASSERT_NE(sphere.it, nullptr);
  EXPECT_EQ(sphere->GetRadius(), 2.5);
  EXPECT_NEAR(sphere->GetMeridianStartAngle(), 0.2, 1e-15);
  EXPECT_NEAR(sphere->GetMeridianEndAngle(), 5.0, 1e-15);
  EXPECT_NEAR(sphere->GetParallelStartAngle(), -0.4 - KORPI / 2.0, 1e-15);
  EXPECT_NEAR(sphere->GetParallelEndAngle(), 1.1 - KORPI / 2.0, 1e-15);
  ExpectLimits(sphere->GetMaxLimits(), 0.0, 0.0, KOR2PI, KORPI);
  const KORMathAxis axis = sphere->GetAxis();
  EXPECT_LT(Gap(axis.GetOrigin(), c), 1e-15);
  EXPECT_LT(Gap(axis.GetThirdDirection(), f.a), 1e-12);
  EXPECT_LT(Gap(axis.GetFirstDirection(), f.d), 1e-12);

  sphere->SetRadius(3.0);
  sphere->SetOrigin(KORMathPoint(-1.0, 0.5, 4.0));
  const std::vector<double>& block = builder.Element(element).blocks[51];
  EXPECT_EQ(block[4], 3.0);
  EXPECT_EQ(block[5], 3.0);
  EXPECT_EQ(block[15], 81.0);
  EXPECT_EQ(LegacyCodeOf([&] { sphere->SetRadius(-0.5); }), 4812);
  EXPECT_EQ(sphere->GetRadius(), 3.0);
  for (int i = 0; i <= 10; ++i)
  {
    const double u = 0.2 + 4.8 * i / 10.0, v = -0.4 + 1.5 * i / 10.0;
    const Xyz w = Add(Scale(std::cos(u), f.d), Scale(std::sin(u), f.e));
    // v from the south pole: the latitude is v - pi / 2.
    const Xyz expected = Add(Add({-1.0, 0.5, 4.0}, Scale(3.0 * std::sin(v), w)), Scale(-3.0 * std::cos(v), f.a));
    EXPECT_LT(Gap(sphere->EvalPoint(sphere->CreateParam(u, v)), expected), 1e-12);
  }
}

TEST(KORElementarySurfaceOlv, GridEvaluationWalksTheLimitsAndFillsEachGridAtItsIndex)
{
  KOROlvModelBuilder builder;
  const Frame f;
  const Xyz p0{4.0, -3.0, 2.5};
  const int element =
    AddCanonical(builder, AxisBlock(7, p0, Add(p0, Scale(6.0, f.a)), 1.5, 0.0, f.d), {-1.0, 4.0});
  Served<KORCylinder> cylinder(element, "KORCylinder");
  ASSERT_NE(cylinder.it, nullptr);
  const KORSurLimits limits(cylinder->CreateParam(-0.5, 1.0), cylinder->CreateParam(3.5, 5.0), KORVerifyOrder);
  KORMathGridOfPoints points(3, 2);
  KORMathGridOfVectors first(12, 1), second(18, 1);
  cylinder->Eval(limits, 7, &points, &first, &second);
  for (long j = 0; j < 2; ++j)
    for (long i = 0; i < 3; ++i)
    {
      const KORSurParam param = cylinder->CreateParam(-0.5 + 2.0 * i, 1.0 + 4.0 * j);
      const long k = j * 3 + i;
      KORMathVector du, dv, duu, duv, dvv;
      cylinder->EvalFirstDeriv(param, du, dv);
      cylinder->EvalSecondDeriv(param, duu, duv, dvv);
      const KORMathPoint p = cylinder->EvalPoint(param);
      EXPECT_LT(Gap(points.GetPoint(i, j), {p.GetX(), p.GetY(), p.GetZ()}), 1e-12) << i << " " << j;
      EXPECT_LT(Gap(first.GetVector(2 * k, 0), {du.GetX(), du.GetY(), du.GetZ()}), 1e-12);
      EXPECT_LT(Gap(first.GetVector(2 * k + 1, 0), {dv.GetX(), dv.GetY(), dv.GetZ()}), 1e-12);
      EXPECT_LT(Gap(second.GetVector(3 * k, 0), {duu.GetX(), duu.GetY(), duu.GetZ()}), 1e-12);
    }
  // Grids too small for the samples are filled where they reach, never beyond.
  KORMathGridOfVectors shortFirst(3, 1);
  cylinder->Eval(limits, 2, &points, &shortFirst, nullptr);
  // The mask alone decides what is computed; without a points grid there is nothing to size from.
  EXPECT_NO_THROW(cylinder->Eval(limits, 7, nullptr, &first, &second));
}

TEST(KORElementarySurfaceOlv, OperationsLegacySurfacesDoNotOfferRaise4818)
{
  KOROlvModelBuilder builder;
  const Frame f;
  const int element =
    AddCanonical(builder, AxisBlock(7, {0, 0, 1}, Add({0, 0, 1}, Scale(2.0, f.a)), 1.0, 0.0, f.d), {0.0, 1.0});
  Served<KORElementarySurface> surface(element, "KORElementarySurface");
  ASSERT_NE(surface.it, nullptr);
  const KORSurParam param = surface->CreateParam(0.5, 0.5);
  const KORSurLimits limits = surface->GetLimits();
  KORMathPoint point;
  KORMathDirection normal;
  KORSurParam found;
  KORSurLimits outLimits;
  KORMathBox box;
  const KORMathFunctionXY *fx = nullptr, *fy = nullptr, *fz = nullptr;
  const std::function<void()> calls[] = {
    [&] { surface->SetOrientation(-1); },
    [&] { surface->SetLimits(limits); },
    [&] { surface->GetInternalMaxLimits(1, 1); },
    [&] { surface->OpenEquation(); },
    [&] { surface->GetEquation(1, 1, fx, fy, fz); },
    [&] { surface->GetGlobalEquation(fx, fy, fz); },
    [&] { surface->HasImplicitEquation(); },
    [&] { surface->GetInternalBoundingBox(1, 1); },
    [&] { surface->GetParam(point, found); },
    [&] { surface->GetParam(point, found, limits); },
    [&] { surface->Compare(param, param); },
    [&] { surface->GetBox(limits, box); },
    [&] { surface->Lock(); },
    [&] { surface->EvalPoint(param, point); },
    [&] { surface->EvalNormal(param, normal); },
    [&] { surface->GetMaxLimits(outLimits); },
  };
  for (size_t k = 0; k < std::size(calls); ++k)
    EXPECT_EQ(LegacyCodeOf(calls[k]), 4818) << "call " << k;
  EXPECT_EQ(surface->GetOrientation(), 1);
  EXPECT_EQ(surface->GetImplicitEquation(), nullptr);
  EXPECT_EQ(surface->ExtractIsoParametricCurve(KORIsoParameterU, param, nullptr), nullptr);
  KORMathSetOfLongs* counts = surface->GetNumberOfComponent();
  ASSERT_NE(counts, nullptr);
  EXPECT_EQ(counts->GetNumberOfLongs(), 2);
  delete counts;

  // Type identifiers by class (each class made on the element directly: the dictionary serves a cylinder
  // element as a cylinder only).
  struct Row
  {
    const char* name;
    KORExtensionAdapter* (*create)(KORBaseUnknown*);
    unsigned int own;
  };
  for (const Row& row : {Row{"KORCylinder", &KORCylinderOlv::CreateItself, 0x6051005u},
                         Row{"KORCone", &KORConeOlv::CreateItself, 0x6053005u},
                         Row{"KORSphere", &KORSphereOlv::CreateItself, 0x6052005u}})
  {
    auto* made = static_cast<KORGeometryOlv*>(row.create(KOROlvModel::Instance().GetBoundObject(element)));
    ASSERT_NE(made, nullptr) << row.name;
    for (unsigned int type : {1u, 0x6000002u, 0x6050004u, row.own})
      EXPECT_TRUE(made->IsATypeOf(type)) << row.name << std::hex << type;
    EXPECT_FALSE(made->IsATypeOf(0x6090004u)) << row.name;
    made->Release();
  }
  Served<KORSurface> asCone(element, "KORCone");
  Served<KORSurface> asSphere(element, "KORSphere");
  EXPECT_EQ(asCone.it, nullptr);
  EXPECT_EQ(asSphere.it, nullptr);
  EXPECT_FALSE(surface->IsATypeOf(1u));
}

TEST(KORPlaneOlv, TiltedPlaneReadWrittenAndBoundedByTheModelSize)
{
  KOROlvModelBuilder builder;
  const Frame f;
  const Xyz origin{3.0, -1.0, 8.0};
  const int element = builder.Plane(origin, f.d, f.e);
  Served<KORPlane> plane(element, "KORPlane");
  ASSERT_NE(plane.it, nullptr);
  const KORMathPlane axis = plane->GetAxis();
  EXPECT_LT(Gap(axis.GetOrigin(), origin), 1e-15);
  EXPECT_LT(Gap(axis.GetFirstDirection(), f.d), 1e-12);
  EXPECT_LT(Gap(axis.GetSecondDirection(), f.e), 1e-12);
  KORMathPoint at;
  KORMathVector normal;
  plane->GetNormal(at, normal);
  EXPECT_LT(Gap(normal, f.a), 1e-12);
  for (int i = 0; i <= 6; ++i)
  {
    const double u = -40.0 + 13.0 * i, v = 25.0 - 9.0 * i;
    const KORSurParam param = plane->CreateParam(u, v);
    EXPECT_LT(Gap(plane->EvalPoint(param), Add(Add(origin, Scale(u, f.d)), Scale(v, f.e))), 1e-11);
    EXPECT_LT(Gap(plane->EvalNormal(param), f.a), 1e-12);
  }
  double t1 = 0, t2 = 0, size = 0, t4 = 0, t5 = 0;
  int code = -1;
  girtol(builder.Model(), t1, t2, size, t4, t5, code);
  ASSERT_EQ(code, 0);
  ExpectLimits(plane->GetLimits(), -size, -size, size, size);
  ExpectLimits(plane->GetMaxLimits(), -size, -size, size, size);
  EXPECT_TRUE(plane->IsATypeOf(0x6090004u));

  const KORMathPlane moved(KORMathPoint(-5.0, 2.0, 0.5), KORMathVector(f.e[0], f.e[1], f.e[2]),
                           KORMathVector(f.a[0], f.a[1], f.a[2]));
  plane->SetAxis(moved);
  EXPECT_LT(
      Gap(plane->EvalPoint(plane->CreateParam(2.0, 3.0)), Add(Add({-5.0, 2.0, 0.5}, Scale(2.0, f.e)), Scale(3.0, f.a))),
      1e-12);
  const KORMathPlane broken(KORMathPoint(std::numeric_limits<double>::quiet_NaN(), 0.0, 0.0),
                            KORMathVector(1.0, 0.0, 0.0), KORMathVector(0.0, 1.0, 0.0));
  EXPECT_EQ(LegacyCodeOf([&] { plane->SetAxis(broken); }), 4812);
  EXPECT_LT(Gap(plane->GetAxis().GetOrigin(), {-5.0, 2.0, 0.5}), 1e-15);
}
