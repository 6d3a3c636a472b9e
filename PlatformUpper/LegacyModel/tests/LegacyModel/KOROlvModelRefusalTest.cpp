#include "KOROlvCodes.h"
#include "KOROlvModelBuilder.h"
#include "KOROlvRoutines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(KOROlvModelRefusal, BadElementsAndBlocksLeaveOutputsAndModelUnchanged)
{
  KOROlvModelBuilder builder;
  const int point = builder.Point({1, 2, 3});
  const int curve = builder.NurbsCurve(2, {0, 1}, {3, 3}, {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}});
  const int nanPoint = builder.Point({1, std::numeric_limits<double>::quiet_NaN(), 3});
  // Announces 5 poles but holds 3.
  const int shortCurve = builder.Add(46, 1, {2, 0, 5, 2, 0, 1, 3, 3, 0, 0, 0, 1, 1, 0, 2, 0, 0});
  // Knot multiplicities that do not match the poles.
  const int badKnots = builder.NurbsCurve(2, {0, 1}, {3, 2}, {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}});
  // Stored numbers far outside any count or element number.
  const int farArc = builder.BezierCurve({{{0, 0, 0}, {1, 1, 1}}});
  builder.Element(farArc).blocks[3] = {1e300, 0.0, 1e300, 1.0};
  const int farSupport = builder.Add(12, 1, {1e300, 0, 1, 2, 0, 1, 0, 1});
  KOROlvElement farKind;
  farKind.type = 5;
  farKind.subtype = 1;
  farKind.blocks[51] = {-1e300, 0, 0, 0, 1, 1, 1, 1, 1, 1, 0, 0};
  farKind.blocks[52] = {0, 1};
  const int farCanonical = builder.Add(std::move(farKind));
  const int orphan = builder.Point({0, 0, 0});
  builder.Element(orphan).parents = {point, 999999};
  const int elementsBefore = KOROlvModel::Instance().GetElementCount(builder.Model());

  struct Case
  {
    const char* what;
    std::function<int(double*)> call;
    int expected;
  };
  const int model = builder.Model();
  const Case cases[] = {
    {"unknown element", [&](double* o) { int n = 3, c = 0; girmat(model, 999999, n, o, c); return c; },
     KOROlvCode::UnknownElement},
    {"unknown model", [&](double* o) { int n = 3, c = 0; girmat(999999, point, n, o, c); return c; },
     KOROlvCode::UnknownModel},
    {"element of another model", [&](double* o) { int n = 3, c = 0; girmat(model + 1, point, n, o, c); return c; },
     KOROlvCode::UnknownModel},
    {"wrong type", [&](double* o) { int n = 3, c = 0; girmat(model, curve, n, o, c); return c; },
     KOROlvCode::WrongType},
    {"NaN in a block", [&](double* o) { int n = 3, c = 0; girmat(model, nanPoint, n, o, c); return c; },
     KOROlvCode::NotFinite},
    {"buffer too small", [&](double* o) { int n = 2, c = 0; girmat(model, point, n, o, c); return c; },
     KOROlvCode::BufferTooSmall},
    {"short block", [&](double* o) { int c = 0; ypreva(shortCurve, 1, 1, 0.5, 1, o, c); return c; },
     KOROlvCode::BadBlock},
    {"bad knots", [&](double* o) { int c = 0; ypreva(badKnots, 1, 1, 0.5, 1, o, c); return c; },
     KOROlvCode::BadBlock},
    {"read past a block", [&](double* o) { int c = 0; ymrdes(point, 2, 4, o, c); return c; }, KOROlvCode::BadBlock},
    {"NaN parameter",
     [&](double* o) { int c = 0; ypreva(curve, 1, 1, std::numeric_limits<double>::quiet_NaN(), 1, o, c); return c; },
     KOROlvCode::NotFinite},
    {"selection out of range", [&](double* o) { int c = 0; ypreva(curve, 1, 1, 0.5, 16, o, c); return c; },
     KOROlvCode::BadIndex},
    {"arc number out of every range",
     [&](double* o) { int f = 0, l = 0, c = 0; yprlel(farArc, f, o[0], l, o[1], c); return c; },
     KOROlvCode::BadIndex},
    {"support number out of every range", [&](double* o) { int c = 0; ypreva(farSupport, 1, 1, 0.5, 1, o, c); return c; },
     KOROlvCode::BadBlock},
    {"canonical kind out of every range",
     [&](double* o) {
       const int patches[2] = {1, 1};
       const double uv[2] = {0, 0};
       int c = 0;
       ypreva(farCanonical, patches, 1, uv, 1, o, c);
       return c;
     },
     KOROlvCode::WrongType},
    {"dangling parent", [&](double* o) { int c = 0, p = -7; lecpa2(orphan, 2, p, c); o[0] = p; return c; },
     KOROlvCode::DanglingReference},
    {"parent rank 0", [&](double* o) { int c = 0, p = -7; lecpa2(orphan, 0, p, c); o[0] = p; return c; },
     KOROlvCode::BadIndex},
    {"erased element", [&](double* o) {
       int c = 0, n = 3;
       gieras(model, orphan, c);
       girmat(model, orphan, n, o, c);
       return c;
     },
     KOROlvCode::UnknownElement},
  };
  for (const Case& c : cases)
  {
    double output[12];
    std::fill(std::begin(output), std::end(output), -7.0);
    EXPECT_EQ(c.call(output), c.expected) << c.what;
    EXPECT_EQ(output[0], -7.0) << c.what << ": an output was written";
  }
  EXPECT_EQ(KOROlvModel::Instance().GetElementCount(model), elementsBefore - 1);
  // The good parent is read.
  int parent = 0, code = -1;
  lecpa2(orphan, 1, parent, code);
  EXPECT_EQ(code, KOROlvCode::UnknownElement);
  const int child = builder.Point({0, 0, 1});
  builder.Element(child).parents = {point};
  lecpa2(child, 1, parent, code);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(parent, point);
}

TEST(KOROlvModelRefusal, RewritesRefuseNonFiniteValuesAndKeepTheBlock)
{
  KOROlvModelBuilder builder;
  const int circle = builder.Conic(20, {1, 2, 3}, {1, 0, 0}, {0, 0.6, 0.8}, 0.0, 10.0, 0, 0, 0, 0, 1);
  int work = 0, code = -1;
  const double bad[7] = {0, 0, 0, std::numeric_limits<double>::infinity(), 0, 0, 1};
  moddes(circle, 2, 7, bad, '1', work, code);
  EXPECT_EQ(code, KOROlvCode::NotFinite);
  double description[14];
  ymrdes(circle, 2, 14, description, code);
  EXPECT_EQ(description[10], 10.0);
  // The short conic form changes e, c1, c2, a, theta and the limits.
  const double good[7] = {0.0, 1.0, 2.0, 4.0, 0.5, 0.25, 0.75};
  moddes(circle, 2, 7, good, '1', work, code);
  ASSERT_EQ(code, 0);
  ymrdes(circle, 2, 14, description, code);
  EXPECT_EQ(description[10], 4.0);
  EXPECT_EQ(description[11], 1.0);
  EXPECT_EQ(description[12], 2.0);
  EXPECT_EQ(description[13], 0.5);
  double limits[3];
  ymrdes(circle, 3, 3, limits, code);
  EXPECT_EQ(limits[1], 0.25);
  EXPECT_EQ(limits[2], 0.75);
  // Evaluation follows the rewrite: radius 4 about the moved centre (1, 2, 3) + 1 D1 + 2 D2.
  double point[3];
  ypreva(circle, 1, 1, 0.0, 1, point, code);
  EXPECT_NEAR(point[0], 2.0 + 4.0 * std::cos(0.5), 1e-14);
  EXPECT_NEAR(point[1], 2.0 + 1.2 + 4.0 * std::sin(0.5) * 0.6, 1e-14);
}

TEST(KOROlvModelRefusal, StacksCheckRanksAndEntries)
{
  KOROlvModelBuilder builder;
  const int point = builder.Point({1, 1, 1});
  const int stack = builder.Stack({point, 424242});
  int size = 0, element = -1, code = -1;
  infpil(stack, size, code);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(size, 2);
  lecpil(stack, 1, element, code);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(element, point);
  element = -1;
  lecpil(stack, 2, element, code);
  EXPECT_EQ(code, KOROlvCode::DanglingReference);
  lecpil(stack, 3, element, code);
  EXPECT_EQ(code, KOROlvCode::BadIndex);
  EXPECT_EQ(element, -1);
  finpil(stack, code);
  EXPECT_EQ(code, 0);
  infpil(stack, size, code);
  EXPECT_EQ(code, KOROlvCode::UnknownStack);
}
