#include "KORBezierSurface.h"
#include "KORCrvLimits.h"
#include "KORCurve.h"
#include "KORLine.h"
#include "KORMathAxis.h"
#include "KORMathConstants.h"
#include "KORMathDirection.h"
#include "KORMathPoint.h"
#include "KORMathVector.h"
#include "KOROlvCodes.h"
#include "KORImplementationKORVA.h"
#include "KOROlvModel.h"
#include "KORRuledOlv.h"
#include "KOROlvSurfaceTestSupport.h"
#include "KORPlane.h"
#include "KORRevolutionSurface.h"
#include "KORSphere.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORTabulatedCylinder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

using namespace KOROlvSurfaceTest;

namespace
{
// Rodrigues' rotation of q by the angle t about the unit axis a.
Xyz TurnAbout(Xyz a, double t, Xyz q)
{
  return Add(Add(Scale(std::cos(t), q), Scale(std::sin(t), Cross(a, q))), Scale(Dot(a, q) * (1.0 - std::cos(t)), a));
}

// A Bezier arc's point and first derivative at t by the Bernstein sums (degree 3 or 2).
void ProfileAt(const std::vector<Xyz>& iPoles, double t, Xyz& oPoint, Xyz& oTangent)
{
  const int n = static_cast<int>(iPoles.size()) - 1;
  auto bernstein = [](int d, int i, double x) {
    if (i < 0 || i > d)
      return 0.0;
    const double binomial = d == 3 ? (i == 0 || i == 3 ? 1.0 : 3.0) : d == 2 ? (i == 1 ? 2.0 : 1.0) : 1.0;
    return binomial * std::pow(x, i) * std::pow(1 - x, d - i);
  };
  oPoint = oTangent = {0, 0, 0};
  for (int i = 0; i <= n; ++i)
  {
    oPoint = Add(oPoint, Scale(bernstein(n, i, t), iPoles[static_cast<size_t>(i)]));
    oTangent = Add(oTangent, Scale(n * (bernstein(n - 1, i - 1, t) - bernstein(n - 1, i, t)),
                                   iPoles[static_cast<size_t>(i)]));
  }
}

struct RevolutionSample
{
  Xyz origin{4.0, -3.0, 2.5};
  Frame frame;
  // A point off the axis whose offset is not perpendicular to it.
  Xyz offAxis = Add(Add(origin, Scale(3.0, frame.d)), Scale(5.0, frame.a));
  std::vector<std::vector<Xyz>> profile{{{5.0, -1.0, 3.0}, {6.5, 0.0, 4.0}, {5.5, 1.0, 6.0}, {7.0, 0.5, 7.5}},
                                        {{7.0, 0.5, 7.5}, {8.0, 0.0, 9.0}, {6.0, -2.0, 10.0}}};
};

void ExpectParam(const KORSurParam& iParam, double iU, long iPatchU, double iV, long iPatchV)
{
  EXPECT_NEAR(iParam.GetLocalParamU(), iU, 1e-12);
  EXPECT_EQ(iParam.GetPatchNumberU(), iPatchU);
  EXPECT_NEAR(iParam.GetLocalParamV(), iV, 1e-12);
  EXPECT_EQ(iParam.GetPatchNumberV(), iPatchV);
}

// An iso-parametric curve just made: either it cannot be served as a Bezier curve here and no element is
// left behind, or its points at local t of each arc are the surface's along the iso-line.
void ExpectIsoCurve(KORCurve* iCurve, int iModel, int iCountBefore, int iArcs,
                    const std::function<KORMathPoint(long, double)>& iOnSurface)
{
  if (!iCurve)
  {
    EXPECT_EQ(KOROlvModel::Instance().GetElementCount(iModel), iCountBefore);
    return;
  }
  for (long arc = 1; arc <= iArcs; ++arc)
    for (int j = 0; j <= 8; ++j)
    {
      const KORMathPoint expected = iOnSurface(arc, j / 8.0);
      const Xyz point{expected.GetX(), expected.GetY(), expected.GetZ()};
      EXPECT_LT(Gap(iCurve->EvalPoint(iCurve->CreateParam(j / 8.0, arc)), point), 1e-12);
    }
  iCurve->Release();
}
} // namespace

TEST(KORRevolutionOlv, TurnedProfileOnATiltedAxisAcrossTheSeamWithItsAxisAndLimits)
{
  KOROlvModelBuilder builder;
  const RevolutionSample s;
  const Xyz direction = Scale(2.0, s.frame.a);
  const int element = builder.Revolution(s.origin, direction, s.offAxis, 0.0, KOR2PI, s.profile);
  Served<KORRevolutionSurface> surface(element, "KORRevolutionSurface");
  ASSERT_NE(surface.it, nullptr);

  // Points and derivatives, u across the seam, global v across both arcs of the profile.
  for (int i = 0; i <= 20; ++i)
    for (int j = 0; j <= 10; ++j)
    {
      const double u = -0.3 + (KOR2PI + 0.6) * i / 20.0, v = 2.0 * j / 10.0;
      const size_t arc = v <= 1.0 ? 0 : 1;
      Xyz c, dc;
      ProfileAt(s.profile[arc], v - static_cast<double>(arc), c, dc);
      const Xyz q = TurnAbout(s.frame.a, u, Add(c, Scale(-1.0, s.origin)));
      const KORSurParam param = surface->CreateParam(u, v);
      EXPECT_NEAR(param.GetParamU(), u, 1e-12);
      EXPECT_NEAR(param.GetParamV(), v, 1e-12);
      EXPECT_LT(Gap(surface->EvalPoint(param), Add(s.origin, q)), 1e-12) << u << " " << v;
      KORMathVector du, dv;
      surface->EvalFirstDeriv(param, du, dv);
      EXPECT_LT(Gap(du, Cross(s.frame.a, q)), 1e-12);
      EXPECT_LT(Gap(dv, TurnAbout(s.frame.a, u, dc)), 1e-12);
    }

  // The axis: origin on it, first direction towards the point off it, made perpendicular.
  const KORMathAxis axis = surface->GetAxis();
  EXPECT_LT(Gap(axis.GetOrigin(), s.origin), 1e-14);
  EXPECT_LT(Gap(axis.GetThirdDirection(), s.frame.a), 1e-12);
  EXPECT_LT(Gap(axis.GetFirstDirection(), s.frame.d), 1e-12);
  EXPECT_LT(Gap(axis.GetSecondDirection(), s.frame.e), 1e-12);
  KORMathAxis into;
  EXPECT_EQ(LegacyCodeOf([&] { surface->GetAxis(into); }), 4818);
  EXPECT_EQ(surface->GetStart(), 0.0);
  EXPECT_EQ(surface->GetEnd(), KOR2PI);

  // Limits: the whole turn and both arcs of the profile.
  const KORSurLimits limits = surface->GetLimits();
  ExpectParam(limits.GetStartParam(), 0.0, 1, 0.0, 1);
  ExpectParam(limits.GetEndParam(), KOR2PI, 1, 1.0, 2);
  EXPECT_TRUE(surface->IsClosedU());
  EXPECT_FALSE(surface->IsClosedV());
  EXPECT_TRUE(surface->IsATypeOf(0x60a0004u));
  EXPECT_FALSE(surface->IsATypeOf(0x6050004u));
}

TEST(KORRevolutionOlv, ReadOnlyEveryModifierRefusedAndTheElementKept)
{
  KOROlvModelBuilder builder;
  const RevolutionSample s;
  const int element = builder.Revolution(s.origin, s.frame.a, s.offAxis, 0.0, 2.0, s.profile);
  Served<KORRevolutionSurface> surface(element, "KORRevolutionSurface");
  ASSERT_NE(surface.it, nullptr);
  const std::vector<double> block51 = builder.Element(element).blocks[51];
  const std::vector<double> block52 = builder.Element(element).blocks[52];
  const KORMathAxis axis = surface->GetAxis();
  KORCrvLimits profileLimits;
  const std::function<void()> modifiers[] = {
    [&] { surface->SetStart(0.5); },
    [&] { surface->SetEnd(1.0); },
    [&] { surface->SetAxis(axis); },
    [&] { surface->SetProfile(nullptr); },
    [&] { surface->Extrapolation(1, 1); },
    [&] { surface->Set(nullptr, profileLimits, axis, 0.0, 1.0); },
    [&] { surface->GetProfileLimits(profileLimits); },
    [&] {
      KORMathPoint origin;
      KORMathVector first, second, third;
      surface->GetAxis(origin, first, second, third);
    },
  };
  for (const auto& modifier : modifiers)
    EXPECT_EQ(LegacyCodeOf(modifier), 4818) << (&modifier - modifiers);
  EXPECT_EQ(builder.Element(element).blocks[51], block51);
  EXPECT_EQ(builder.Element(element).blocks[52], block52);

  // A degenerate axis block raises rather than answering a frame.
  builder.Element(element).blocks[51][1] = s.origin[0] + 4 * s.frame.a[0];
  builder.Element(element).blocks[51][2] = s.origin[1] + 4 * s.frame.a[1];
  builder.Element(element).blocks[51][3] = s.origin[2] + 4 * s.frame.a[2];
  KOROlvModel::Instance().Touch(builder.Element(element));
  EXPECT_EQ(LegacyCodeOf([&] { surface->GetAxis(); }), KOROlvCode::BadShape);
}

TEST(KORRevolutionOlv, ProfileIsTheMeridianAtAngleZero)
{
  KOROlvModelBuilder builder;
  const RevolutionSample s;
  const int element = builder.Revolution(s.origin, s.frame.a, s.offAxis, 0.0, KOR2PI, s.profile);
  Served<KORRevolutionSurface> surface(element, "KORRevolutionSurface");
  ASSERT_NE(surface.it, nullptr);
  const int before = KOROlvModel::Instance().GetElementCount(builder.Model());
  ExpectIsoCurve(surface->GetProfile(), builder.Model(), before, 2, [&](long iArc, double t) {
    return surface->EvalPoint(surface->CreateParam(0.0, 1L, t, iArc));
  });
}

namespace
{
// A tabulated cylinder of two cubic patches in u along a tilted profile, its rules along v.
struct RuledSample
{
  Xyz rule = Scale(2.5, Unit({0.4, -1.2, 2.1}));
  static Xyz ProfilePole(int iPatch, int iPole)
  {
    const double s = 3.0 * iPatch + iPole;
    return {3.0 + s, -2.0 + 0.5 * s * s / 6.0, 1.0 + std::sin(s)};
  }
  int Add(KOROlvModelBuilder& ioBuilder) const
  {
    return ioBuilder.PatchGrid(2, 1, 3, 1, [&](int pu, int, int a, int b) {
      return KOROlvSurfaceTest::Add(ProfilePole(pu, a), Scale(b, rule));
    });
  }
  Xyz ProfileAt(int iPatch, double t) const
  {
    Xyz point{0, 0, 0};
    const double binomial[4] = {1, 3, 3, 1};
    for (int i = 0; i <= 3; ++i)
      point = KOROlvSurfaceTest::Add(point, Scale(binomial[i] * std::pow(t, i) * std::pow(1 - t, 3 - i),
                                                  ProfilePole(iPatch, i)));
    return point;
  }
};
} // namespace

TEST(KORRuledOlv, GeneratrixRuleDirectionAndLengthOnATiltedTabulatedCylinder)
{
  KOROlvModelBuilder builder;
  const RuledSample s;
  const int element = s.Add(builder);
  Served<KORTabulatedCylinder> ruled(element, "KORTabulatedCylinder");
  ASSERT_NE(ruled.it, nullptr);
  // Points on the generatrix: the profile moved along the rule, across the junction of the patches.
  for (int i = 0; i <= 16; ++i)
    for (int j = 0; j <= 4; ++j)
    {
      const double u = 2.0 * i / 16.0, v = j / 4.0;
      const int patch = u <= 1.0 ? 0 : 1;
      const Xyz expected = Add(s.ProfileAt(patch, u - patch), Scale(v, s.rule));
      // Global values: the patch comes from the knot vector in u.
      const KORSurParam param = ruled->CreateParam(u, v);
      EXPECT_LT(Gap(ruled->EvalPoint(param), expected), 1e-12) << u << " " << v;
      EXPECT_NEAR(param.GetParamU(), u, 1e-12);
      // Across the rules the surface moves by the rule itself.
      KORMathVector du, dv;
      ruled->EvalFirstDeriv(param, du, dv);
      EXPECT_LT(Gap(dv, s.rule), 1e-12);
    }
  EXPECT_LT(Gap(ruled->GetDirection(), Unit(s.rule)), 1e-12);
  KORMathDirection direction(0.0, 0.0, 1.0);
  ruled->GetDirection(direction);
  EXPECT_LT(Gap(direction, Unit(s.rule)), 1e-12);
  EXPECT_EQ(ruled->GetStart(), 0.0);
  EXPECT_NEAR(ruled->GetEnd(), std::sqrt(Dot(s.rule, s.rule)), 1e-12);
  ExpectParam(ruled->GetLimits().GetStartParam(), 0.0, 1, 0.0, 1);
  ExpectParam(ruled->GetLimits().GetEndParam(), 1.0, 2, 1.0, 1);
  KORSurLimits into;
  ruled->GetLimits(into);
  ExpectParam(into.GetEndParam(), 1.0, 2, 1.0, 1);
  EXPECT_TRUE(ruled->IsATypeOf(0x60d0004u));

  // The rule through the start of trimmed limits is as long as the part of the rules kept.
  builder.Element(element).blocks[3] = {1, 0.5, 1, 0.2, 2, 0.25, 1, 0.7};
  KOROlvModel::Instance().Touch(builder.Element(element));
  EXPECT_NEAR(ruled->GetEnd(), 0.5 * std::sqrt(Dot(s.rule, s.rule)), 1e-12);

  // The profile: the iso-curve at v = 0.
  const int before = KOROlvModel::Instance().GetElementCount(builder.Model());
  ExpectIsoCurve(ruled->GetProfile(), builder.Model(), before, 2, [&](long iArc, double t) {
    const Xyz p = s.ProfileAt(static_cast<int>(iArc - 1), t);
    return KORMathPoint(p[0], p[1], p[2]);
  });
}

TEST(KORRuledOlv, ReadOnlyAndRefusedOnSurfacesThatAreNotRuled)
{
  KOROlvModelBuilder builder;
  const RuledSample s;
  const int element = s.Add(builder);
  Served<KORTabulatedCylinder> ruled(element, "KORTabulatedCylinder");
  ASSERT_NE(ruled.it, nullptr);
  const std::vector<double> description = builder.Element(element).blocks[2];
  KORCrvLimits limits;
  const KORMathDirection direction(0.0, 1.0, 0.0);
  const std::function<void()> modifiers[] = {
    [&] { ruled->SetStart(0.5); },           [&] { ruled->SetEnd(1.0); },
    [&] { ruled->SetDirection(direction); }, [&] { ruled->SetProfile(nullptr); },
    [&] { ruled->Extrapolation(1, 1); },     [&] { ruled->Set(nullptr, limits, direction, 0.0, 1.0); },
    [&] { ruled->GetProfileLimits(limits); },
  };
  for (const auto& modifier : modifiers)
    EXPECT_EQ(LegacyCodeOf(modifier), 4818) << (&modifier - modifiers);
  EXPECT_EQ(builder.Element(element).blocks[2], description);

  // A bicubic patch has no rules.
  const int bicubic = builder.PatchGrid(1, 1, 3, 3, [](int, int, int a, int b) -> Xyz {
    return {double(a), double(b), double(a * b)};
  });
  // It is not served as one; the class made on it anyway refuses what it cannot read.
  Served<KORTabulatedCylinder> notServed(bicubic, "KORTabulatedCylinder");
  EXPECT_EQ(notServed.it, nullptr);
  auto* notRuled = static_cast<KORRuledOlv*>(KORRuledOlv::CreateItself(KOROlvModel::Instance().GetBoundObject(bicubic)));
  ASSERT_NE(notRuled, nullptr);
  EXPECT_EQ(LegacyCodeOf([&] { notRuled->GetDirection(); }), KOROlvCode::BadShape);
  EXPECT_EQ(LegacyCodeOf([&] { notRuled->GetEnd(); }), KOROlvCode::BadShape);
  notRuled->Release();
}

TEST(KORLegacyIsoCurves, PlaneLinesAndBezierIsoCurvesLieOnTheirSurfaces)
{
  KOROlvModelBuilder builder;
  const Frame f;
  const Xyz origin{3.0, -1.0, 8.0};
  const int planeElement = builder.Plane(origin, f.d, f.e);
  Served<KORPlane> plane(planeElement, "KORPlane");
  ASSERT_NE(plane.it, nullptr);
  const KORSurParam at = plane->CreateParam(7.5, -2.0);
  for (const KORIsoParameter iso : {KORIsoParameterU, KORIsoParameterV})
  {
    KORCurve* curve = plane->ExtractIsoParametricCurve(iso, at, nullptr);
    ASSERT_NE(curve, nullptr);
    void* line = nullptr;
    EXPECT_TRUE(SUCCEEDED(curve->QueryInterface(KORLine::ClassId(), &line)));
    if (line)
      static_cast<KORLine*>(line)->Release();
    const KORCrvLimits limits = curve->GetLimits();
    EXPECT_NEAR(limits.GetLowParam(), -plane->GetLimits().GetEndParam().GetParamU(), 1e-9);
    for (double t : {-300.0, -2.0, 0.0, 41.0})
    {
      const double u = iso == KORIsoParameterU ? 7.5 : t, v = iso == KORIsoParameterU ? t : -2.0;
      EXPECT_LT(Gap(curve->EvalPoint(curve->CreateParam(t)), Add(origin, Add(Scale(u, f.d), Scale(v, f.e)))), 1e-10)
        << iso << " " << t;
    }
    curve->Release();
  }

  const RuledSample s;
  const int gridElement = s.Add(builder);
  Served<KORBezierSurface> grid(gridElement, "KORBezierSurface");
  ASSERT_NE(grid.it, nullptr);
  const KORSurParam inside = grid->CreateParam(0.3, 2L, 0.6, 1L);
  int before = KOROlvModel::Instance().GetElementCount(builder.Model());
  ExpectIsoCurve(grid->ExtractIsoParametricCurve(KORIsoParameterU, inside, nullptr), builder.Model(), before, 1,
                 [&](long, double t) { return grid->EvalPoint(grid->CreateParam(0.3, 2L, t, 1L)); });
  before = KOROlvModel::Instance().GetElementCount(builder.Model());
  ExpectIsoCurve(grid->ExtractIsoParametricCurve(KORIsoParameterV, inside, nullptr), builder.Model(), before, 2,
                 [&](long iArc, double t) { return grid->EvalPoint(grid->CreateParam(t, iArc, 0.6, 1L)); });
  const KORSurParam outside = grid->CreateParam(0.3, 3L, 0.6, 1L);
  EXPECT_EQ(LegacyCodeOf([&] { grid->ExtractIsoParametricCurve(KORIsoParameterU, outside, nullptr); }),
            KOROlvCode::BadIndex);
}

TEST(KORSphereOlv, PolesAndEquatorWithTheLatitudeFromTheSouthPole)
{
  KOROlvModelBuilder builder;
  const Frame f;
  const Xyz c{1.0, 2.0, -7.0};
  const int element = AddCanonical(
    builder, {5.0, c[0], c[1], c[2], 2.5, 2.5, f.a[0], f.a[1], f.a[2], f.d[0], f.d[1], f.d[2], 0, 0, 0, 0},
    {0.0, KOR2PI, 0.0, KORPI});
  Served<KORSphere> sphere(element, "KORSphere");
  ASSERT_NE(sphere.it, nullptr);
  EXPECT_NEAR(sphere->GetParallelStartAngle(), -KORPI / 2, 1e-15);
  EXPECT_NEAR(sphere->GetParallelEndAngle(), KORPI / 2, 1e-15);
  for (double u : {0.0, 1.0, 4.0, KOR2PI})
  {
    const Xyz w = Add(Scale(std::cos(u), f.d), Scale(std::sin(u), f.e));
    EXPECT_LT(Gap(sphere->EvalPoint(sphere->CreateParam(u, 0.0)), Add(c, Scale(-2.5, f.a))), 1e-12);
    EXPECT_LT(Gap(sphere->EvalPoint(sphere->CreateParam(u, KORPI)), Add(c, Scale(2.5, f.a))), 1e-12);
    EXPECT_LT(Gap(sphere->EvalPoint(sphere->CreateParam(u, KORPI / 2)), Add(c, Scale(2.5, w))), 1e-12);
    // The parallel at latitude 30 degrees north.
    const Xyz north = Add(Add(c, Scale(2.5 * std::sqrt(3.0) / 2, w)), Scale(1.25, f.a));
    EXPECT_LT(Gap(sphere->EvalPoint(sphere->CreateParam(u, KORPI / 2 + KORPI / 6)), north), 1e-12);
  }
  // The whole sphere: the limits and the maximal limits agree.
  const KORSurLimits limits = sphere->GetLimits(), max = sphere->GetMaxLimits();
  EXPECT_NEAR(limits.GetEndParam().GetParamV(), max.GetEndParam().GetParamV(), 1e-15);
  EXPECT_NEAR(limits.GetStartParam().GetParamV(), max.GetStartParam().GetParamV(), 1e-15);
}
