#include "KOROlvCodes.h"
#include "KOROlvModelBuilder.h"
#include "KOROlvRoutines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace
{
using RevXyz = KOROlvModelBuilder::Xyz;

RevXyz RevAdd(RevXyz a, RevXyz b) { return {a[0] + b[0], a[1] + b[1], a[2] + b[2]}; }
RevXyz RevSub(RevXyz a, RevXyz b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
RevXyz RevScale(double s, RevXyz a) { return {s * a[0], s * a[1], s * a[2]}; }
double RevDot(RevXyz a, RevXyz b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
RevXyz RevCross(RevXyz a, RevXyz b)
{
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
RevXyz RevUnit(RevXyz a) { return RevScale(1.0 / std::sqrt(RevDot(a, a)), a); }
double RevGap(const double* p, RevXyz q)
{
  const RevXyz d = RevSub({p[0], p[1], p[2]}, q);
  return std::sqrt(RevDot(d, d));
}

// Rodrigues' rotation of q by the angle t about the unit axis a.
RevXyz RevTurn(RevXyz a, double t, RevXyz q)
{
  return RevAdd(RevAdd(RevScale(std::cos(t), q), RevScale(std::sin(t), RevCross(a, q))),
                RevScale(RevDot(a, q) * (1.0 - std::cos(t)), a));
}

// A Bezier arc and its first two derivatives at t, by the Bernstein sums.
void RevBezier(const std::vector<RevXyz>& iPoles, double t, RevXyz oJet[3])
{
  const int n = static_cast<int>(iPoles.size()) - 1;
  auto bernstein = [](int d, int i, double x) {
    if (i < 0 || i > d)
      return 0.0;
    return std::tgamma(d + 1.0) / (std::tgamma(i + 1.0) * std::tgamma(d - i + 1.0)) * std::pow(x, i) *
           std::pow(1 - x, d - i);
  };
  oJet[0] = oJet[1] = oJet[2] = {0, 0, 0};
  for (int i = 0; i <= n; ++i)
  {
    const double d1 = n * (bernstein(n - 1, i - 1, t) - bernstein(n - 1, i, t));
    const double d2 =
      n * (n - 1) * (bernstein(n - 2, i - 2, t) - 2 * bernstein(n - 2, i - 1, t) + bernstein(n - 2, i, t));
    oJet[0] = RevAdd(oJet[0], RevScale(bernstein(n, i, t), iPoles[i]));
    oJet[1] = RevAdd(oJet[1], RevScale(d1, iPoles[i]));
    oJet[2] = RevAdd(oJet[2], RevScale(d2, iPoles[i]));
  }
}

struct RevolutionFixture
{
  RevXyz origin{4.0, -3.0, 2.5};
  RevXyz axis = RevUnit({0.3, -0.5, 0.81});
  // Not normalised: the model normalises the axis direction.
  RevXyz direction = RevScale(2.5, axis);
  std::vector<std::vector<RevXyz>> profile{{{5.0, -1.0, 3.0}, {6.5, 0.0, 4.0}, {5.5, 1.0, 6.0}, {7.0, 0.5, 7.5}},
                                           {{7.0, 0.5, 7.5}, {8.0, 0.0, 9.0}, {6.0, -2.0, 10.0}}};
};

void RevSurface(int iElement, int iPatchV, double u, double v, double* oValues, int& oCode)
{
  const int patches[2] = {1, iPatchV};
  const double uv[2] = {u, v};
  ypreva(iElement, patches, 1, uv, 1 | 2 | 4, oValues, oCode);
}
} // namespace

TEST(KOROlvRevolutionSurface, PointsAndDerivativesAreTheTurnedProfileAcrossTheSeamAndBothArcs)
{
  KOROlvModelBuilder builder;
  const RevolutionFixture f;
  const int element = builder.Revolution(f.origin, f.direction, {9, 9, 0}, 0.0, 2 * std::numbers::pi, f.profile);
  for (int i = 0; i <= 26; ++i)
    for (int arc = 1; arc <= 2; ++arc)
      for (int j = 0; j <= 8; ++j)
      {
        const double u = -0.3 + (2 * std::numbers::pi + 0.6) * i / 26.0, v = j / 8.0;
        RevXyz c[3];
        RevBezier(f.profile[static_cast<size_t>(arc - 1)], v, c);
        const RevXyz q = RevTurn(f.axis, u, RevSub(c[0], f.origin));
        const RevXyz dv = RevTurn(f.axis, u, c[1]);
        double jet[18];
        int code = -1;
        RevSurface(element, arc, u, v, jet, code);
        ASSERT_EQ(code, 0);
        EXPECT_LT(RevGap(jet, RevAdd(f.origin, q)), 1e-12) << u << " " << arc << " " << v;
        EXPECT_LT(RevGap(jet + 3, RevCross(f.axis, q)), 1e-12);
        EXPECT_LT(RevGap(jet + 6, dv), 1e-12);
        EXPECT_LT(RevGap(jet + 9, RevCross(f.axis, RevCross(f.axis, q))), 1e-12);
        EXPECT_LT(RevGap(jet + 12, RevCross(f.axis, dv)), 1e-12);
        EXPECT_LT(RevGap(jet + 15, RevTurn(f.axis, u, c[2])), 1e-11);
      }
  // The third derivatives: the rotation's in u, differences of the second in v.
  double at[30], up[30], um[30];
  int code = -1;
  const int patches[2] = {1, 2};
  const double e = 1e-5;
  for (double u : {0.4, 5.9})
  {
    const double uv[2] = {u, 0.3}, uvp[2] = {u, 0.3 + e}, uvm[2] = {u, 0.3 - e};
    ypreva(element, patches, 1, uv, 1 | 2 | 4 | 8, at, code);
    ASSERT_EQ(code, 0);
    ypreva(element, patches, 1, uvp, 1 | 2 | 4 | 8, up, code);
    ypreva(element, patches, 1, uvm, 1 | 2 | 4 | 8, um, code);
    const RevXyz q = RevSub({at[0], at[1], at[2]}, f.origin);
    EXPECT_LT(RevGap(at + 18, RevScale(-1.0, RevCross(f.axis, q))), 1e-12);
    for (int k = 0; k < 3; ++k)
      EXPECT_NEAR(at[27 + k], (up[15 + k] - um[15 + k]) / (2 * e), 1e-5);
  }
}

TEST(KOROlvRevolutionSurface, LimitsClosureInversionAndMeridiansAsBezierCurves)
{
  KOROlvModelBuilder builder;
  const RevolutionFixture f;
  const int full = builder.Revolution(f.origin, f.direction, {9, 9, 0}, 0.0, 2 * std::numbers::pi, f.profile);
  const int part = builder.Revolution(f.origin, f.direction, {9, 9, 0}, 0.5, 2.0, f.profile);
  int startPatches[2], endPatches[2], code = -1, kind = -1;
  double start[2], end[2];
  yprlel(part, startPatches, start, endPatches, end, code);
  ASSERT_EQ(code, 0);
  EXPECT_EQ(startPatches[0], 1);
  EXPECT_EQ(startPatches[1], 1);
  EXPECT_EQ(endPatches[0], 1);
  EXPECT_EQ(endPatches[1], 2);
  EXPECT_EQ(start[0], 0.5);
  EXPECT_EQ(start[1], 0.0);
  EXPECT_EQ(end[0], 2.0);
  EXPECT_EQ(end[1], 1.0);
  int counts[2] = {0, 0};
  ysrsel(part, counts, code);
  EXPECT_EQ(counts[1], 2);
  surclo(full, kind, code);
  EXPECT_EQ(kind, 1);
  surclo(part, kind, code);
  EXPECT_EQ(kind, 0);

  // Parameters round trip through the nearest point, on both arcs, inside the partial turn.
  for (int i = 0; i <= 6; ++i)
  {
    const double u = 0.55 + 1.4 * i / 6.0, v = 0.05 + 0.9 * ((i * 3) % 7) / 6.0;
    const int arc = 1 + i % 2;
    double jet[18];
    RevSurface(part, arc, u, v, jet, code);
    ASSERT_EQ(code, 0);
    double distance = -1.0, uv[2];
    int found[2];
    wsddow(jet, part, distance, found, uv, code);
    ASSERT_EQ(code, 0);
    EXPECT_LT(distance, 1e-9);
    EXPECT_EQ(found[1], arc);
    EXPECT_NEAR(uv[0], u, 1e-8);
    EXPECT_NEAR(uv[1], v, 1e-8);
  }

  // The meridian at an angle, written as a new Bezier curve: its points are the surface's.
  int curve = 0;
  gsctis(builder.Model(), full, 0, 1, 2.2, curve, code);
  ASSERT_EQ(code, 0);
  for (int arc = 1; arc <= 2; ++arc)
    for (int j = 0; j <= 5; ++j)
    {
      double onCurve[3], onSurface[18];
      ypreva(curve, arc, 1, j / 5.0, 1, onCurve, code);
      ASSERT_EQ(code, 0);
      RevSurface(full, arc, 2.2, j / 5.0, onSurface, code);
      EXPECT_LT(RevGap(onCurve, {onSurface[0], onSurface[1], onSurface[2]}), 1e-12);
    }
  // Parallels are circles, no Bezier curve; the u patch is the only one.
  const int before = KOROlvModel::Instance().GetElementCount(builder.Model());
  gsctis(builder.Model(), full, 1, 1, 0.5, curve, code);
  EXPECT_EQ(code, KOROlvCode::WrongType);
  gsctis(builder.Model(), full, 0, 2, 0.5, curve, code);
  EXPECT_EQ(code, KOROlvCode::BadIndex);
  EXPECT_EQ(KOROlvModel::Instance().GetElementCount(builder.Model()), before);
}

TEST(KOROlvRevolutionSurface, BadProfilesAndPatchesAreRefused)
{
  KOROlvModelBuilder builder;
  const RevolutionFixture f;
  const int element = builder.Revolution(f.origin, f.direction, {9, 9, 0}, 0.0, 1.0, f.profile);
  double jet[18];
  int code = -1;
  RevSurface(element, 3, 0.1, 0.5, jet, code);
  EXPECT_EQ(code, KOROlvCode::BadIndex);
  struct Case
  {
    int word;
    double value;
    int expected;
  };
  // The arc count, a degree, a pole, and a profile cut short.
  for (const Case& c : {Case{0, 3.0, KOROlvCode::BadBlock}, Case{0, 0.5, KOROlvCode::BadBlock},
                        Case{1, 40.0, KOROlvCode::BadBlock}, Case{5, std::nan(""), KOROlvCode::NotFinite},
                        Case{-1, 0.0, KOROlvCode::BadBlock}})
  {
    std::vector<double>& profile = builder.Element(element).blocks[53];
    const std::vector<double> kept = profile;
    if (c.word < 0)
      profile.pop_back();
    else
      profile[static_cast<size_t>(c.word)] = c.value;
    KOROlvModel::Instance().Touch(builder.Element(element));
    RevSurface(element, 1, 0.1, 0.5, jet, code);
    EXPECT_EQ(code, c.expected) << c.word;
    int counts[2];
    ysrsel(element, counts, code);
    EXPECT_EQ(code, c.expected) << c.word;
    profile = kept;
  }
  // An axis of no length.
  builder.Element(element).blocks[51][4] = builder.Element(element).blocks[51][5] =
    builder.Element(element).blocks[51][6] = 0.0;
  RevSurface(element, 1, 0.1, 0.5, jet, code);
  EXPECT_EQ(code, KOROlvCode::BadShape);
}

TEST(KOROlvRuledSurface, TabulatedAndRuledGridsTheirRulesAndIsoCurves)
{
  KOROlvModelBuilder builder;
  const RevXyz rule{0.4, -1.2, 2.1};
  // Two cubic patches in u along a tilted profile, the rule along v.
  auto profilePole = [](int pu, int a) -> RevXyz {
    const double s = 3.0 * pu + a;
    return {3.0 + s, -2.0 + 0.5 * s * s / 6.0, 1.0 + std::sin(s)};
  };
  const int tabulated = builder.PatchGrid(2, 1, 3, 1, [&](int pu, int, int a, int b) {
    return RevAdd(profilePole(pu, a), RevScale(b, rule));
  });
  // The same with rules along u (the profile along v), and a twisted bilinear patch (ruled both ways:
  // its rules are taken along u).
  const int alongU = builder.PatchGrid(1, 2, 1, 3, [&](int, int pv, int a, int b) {
    return RevAdd(profilePole(pv, b), RevScale(a, rule));
  });
  const int twisted = builder.PatchGrid(1, 1, 1, 1, [](int, int, int a, int b) -> RevXyz {
    return {double(a), double(b), a == b ? 1.0 : 0.0};
  });
  const int bicubic = builder.PatchGrid(1, 1, 3, 3, [](int, int, int a, int b) -> RevXyz {
    return {double(a), double(b), double(a * b)};
  });
  struct Row
  {
    int element, kind, flag;
    RevXyz rule;
  };
  for (const Row& row : {Row{tabulated, 6, 1, rule}, Row{alongU, 6, 0, rule}, Row{twisted, 7, 0, {1, 0, -1}}})
  {
    int kind = -1, flag = -1, work = 0, code = -1;
    double direction[3];
    gstisf(builder.Model(), row.element, kind, flag, direction, work, code);
    ASSERT_EQ(code, 0);
    EXPECT_EQ(kind, row.kind);
    EXPECT_EQ(flag, row.flag);
    EXPECT_LT(RevGap(direction, row.rule), 1e-12);
    gstisf(1, row.element, kind, code);
    EXPECT_EQ(kind, row.kind);
  }
  int kind = -1, flag = 0, work = 0, code = -1;
  double direction[3];
  gstisf(1, bicubic, kind, code);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(kind, 0);
  gstisf(builder.Model(), bicubic, kind, flag, direction, work, code);
  EXPECT_EQ(code, KOROlvCode::BadShape);

  // Iso-parametric curves in both directions lie on the surface, across patches.
  for (int direction2 : {0, 1})
  {
    const int patch = direction2 == 0 ? 2 : 1;
    const double value = direction2 == 0 ? 0.35 : 0.6;
    int curve = 0;
    gsctis(builder.Model(), tabulated, direction2, patch, value, curve, code);
    ASSERT_EQ(code, 0);
    const int arcs = direction2 == 0 ? 1 : 2;
    for (int arc = 1; arc <= arcs; ++arc)
      for (int j = 0; j <= 4; ++j)
      {
        const double t = j / 4.0;
        double onCurve[3], onSurface[3];
        ypreva(curve, arc, 1, t, 1, onCurve, code);
        ASSERT_EQ(code, 0);
        const int patches[2] = {direction2 == 0 ? patch : arc, direction2 == 0 ? arc : patch};
        const double uv[2] = {direction2 == 0 ? value : t, direction2 == 0 ? t : value};
        ypreva(tabulated, patches, 1, uv, 1, onSurface, code);
        EXPECT_LT(RevGap(onCurve, {onSurface[0], onSurface[1], onSurface[2]}), 1e-12);
      }
  }
  int curve = 0;
  gsctis(builder.Model(), tabulated, 0, 3, 0.5, curve, code);
  EXPECT_EQ(code, KOROlvCode::BadIndex);
  gsctis(builder.Model(), tabulated, 0, 1, std::nan(""), curve, code);
  EXPECT_EQ(code, KOROlvCode::NotFinite);
}

TEST(KOROlvPlaneIso, IsoLinesOfATiltedPlaneFollowItsOtherParameter)
{
  KOROlvModelBuilder builder;
  const RevXyz origin{3.0, -1.0, 8.0}, d1 = RevUnit({1.0, 2.0, -0.5}), d2 = RevUnit(RevCross(d1, {0.3, 0.1, 1.0}));
  const int plane = builder.Plane(origin, RevScale(3.0, d1), RevScale(0.5, d2));
  const int patches[2] = {1, 1};
  for (int iso : {1, 2})
  {
    int line = 0, code = -1;
    ypwiso(plane, patches, iso, 7.5, -40.0, 60.0, line, code);
    ASSERT_EQ(code, 0);
    int first = 0, last = 0;
    double start = 0, end = 0;
    yprlel(line, first, start, last, end, code);
    EXPECT_EQ(start, -40.0);
    EXPECT_EQ(end, 60.0);
    for (double t : {-40.0, -3.0, 0.0, 12.5, 60.0})
    {
      double onLine[3];
      ypreva(line, 1, 1, t, 1, onLine, code);
      ASSERT_EQ(code, 0);
      const double u = iso == 1 ? 7.5 : t, v = iso == 1 ? t : 7.5;
      EXPECT_LT(RevGap(onLine, RevAdd(origin, RevAdd(RevScale(u, d1), RevScale(v, d2)))), 1e-12) << iso << " " << t;
    }
  }
  int line = 0, code = -1;
  ypwiso(plane, patches, 1, 0.0, 5.0, -5.0, line, code);
  EXPECT_EQ(code, KOROlvCode::BadShape);
  const int wrongPatches[2] = {1, 2};
  ypwiso(plane, wrongPatches, 1, 0.0, -5.0, 5.0, line, code);
  EXPECT_EQ(code, KOROlvCode::BadIndex);
}

TEST(KOROlvSphereLatitude, PolesAndEquatorOnATiltedSphereAndItsRangeFromPoleToPole)
{
  KOROlvModelBuilder builder;
  const RevXyz c{1.0, 2.0, -7.0}, a = RevUnit({0.3, -0.5, 0.81}), d = RevUnit(RevCross(a, {1.0, 0.2, -0.4}));
  const RevXyz e = RevCross(a, d);
  KOROlvElement sphere;
  sphere.type = 5, sphere.subtype = 1;
  sphere.blocks[51] = {5.0, c[0], c[1], c[2], 2.5, 2.5, a[0], a[1], a[2], d[0], d[1], d[2]};
  sphere.blocks[52] = {0.0, 2 * std::numbers::pi, 0.0, std::numbers::pi};
  const int element = builder.Add(std::move(sphere));
  int code = -1;
  for (double u : {0.0, 1.0, 4.0, 2 * std::numbers::pi})
  {
    double jet[18];
    const RevXyz w = RevAdd(RevScale(std::cos(u), d), RevScale(std::sin(u), e));
    struct Expected
    {
      double v;
      RevXyz point;
    };
    // The south pole, the north pole, the equator and the parallel 60 degrees south.
    const RevXyz south60 = RevAdd(RevAdd(c, RevScale(1.25, w)), RevScale(-2.5 * std::sqrt(3.0) / 2, a));
    for (const Expected& x :
         {Expected{0.0, RevSub(c, RevScale(2.5, a))}, Expected{std::numbers::pi, RevAdd(c, RevScale(2.5, a))},
          Expected{std::numbers::pi / 2, RevAdd(c, RevScale(2.5, w))}, Expected{std::numbers::pi / 6, south60}})
    {
      RevSurface(element, 1, u, x.v, jet, code);
      ASSERT_EQ(code, 0);
      EXPECT_LT(RevGap(jet, x.point), 1e-12) << u << " " << x.v;
    }
    // At the equator the meridian runs towards the north pole.
    RevSurface(element, 1, u, std::numbers::pi / 2, jet, code);
    EXPECT_LT(RevGap(jet + 6, RevScale(2.5, a)), 1e-12);
  }
  const int patches[2] = {1, 1};
  double low[2], high[2];
  yprdef(element, patches, low, high, code);
  ASSERT_EQ(code, 0);
  EXPECT_EQ(low[1], 0.0);
  EXPECT_EQ(high[1], std::numbers::pi);
  // A sphere made about a point covers the same range.
  int centre = 0, made = 0;
  const double xyz[3] = {c[0], c[1], c[2]};
  giwpt(builder.Model(), xyz, centre, code);
  gcwssp(builder.Model(), centre, 2.0, made, code);
  ASSERT_EQ(code, 0);
  yprlim(made, patches, low, high, code);
  EXPECT_EQ(low[1], 0.0);
  EXPECT_EQ(high[1], std::numbers::pi);
}
