#include "KOROlvCodes.h"
#include "KOROlvModelBuilder.h"
#include "KOROlvRoutines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace
{
using CanonicalXyz = KOROlvModelBuilder::Xyz;

double CanonicalDot(CanonicalXyz a, CanonicalXyz b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
CanonicalXyz CanonicalSub(CanonicalXyz a, CanonicalXyz b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
CanonicalXyz CanonicalUnit(CanonicalXyz a)
{
  const double n = std::sqrt(CanonicalDot(a, a));
  return {a[0] / n, a[1] / n, a[2] / n};
}

// Block 51 of a canonical surface: kind, then twelve words as the kind reads them.
std::vector<double> Canonical(int iKind, std::initializer_list<double> iWords)
{
  std::vector<double> block{static_cast<double>(iKind)};
  block.insert(block.end(), iWords);
  return block;
}

int AddCanonical(KOROlvModelBuilder& ioBuilder, std::vector<double> iBlock51, std::vector<double> iBlock52)
{
  KOROlvElement element;
  element.type = 5;
  element.subtype = 1;
  element.blocks[51] = std::move(iBlock51);
  element.blocks[52] = std::move(iBlock52);
  return ioBuilder.Add(std::move(element));
}

bool CanonicalJet(int iElement, double iU, double iV, double* oValues)
{
  const int patches[2] = {1, 1};
  const double uv[2] = {iU, iV};
  int code = -1;
  ypreva(iElement, patches, 1, uv, 1 | 2 | 4, oValues, code);
  return code == 0;
}
} // namespace

TEST(KOROlvCanonicalSurface, GridPointsOnTheirClosedFormsOnTiltedAxesAcrossTheSeam)
{
  KOROlvModelBuilder builder;
  const CanonicalXyz base{4.0, -3.0, 2.5};
  const CanonicalXyz axis = CanonicalUnit({0.3, -0.5, 0.81});
  const CanonicalXyz top{base[0] + 6 * axis[0], base[1] + 6 * axis[1], base[2] + 6 * axis[2]};
  // Reference directions not perpendicular to the axis: the model makes them so.
  const int cylinder = AddCanonical(
    builder, Canonical(7, {base[0], base[1], base[2], top[0], top[1], top[2], 1.5, 0.0, 1, 0, 0}), {-1.0, 7.5});
  const int cone = AddCanonical(
    builder, Canonical(9, {base[0], base[1], base[2], top[0], top[1], top[2], 1.0, 2.5, 1, 1, 0}), {-1.0, 7.5});
  const int sphere = AddCanonical(
    builder, Canonical(5, {base[0], base[1], base[2], 2.0, 2.0, axis[0], axis[1], axis[2], 0, 1, 0}),
    {-1.0, 7.5, std::numbers::pi / 2 - 1.4, std::numbers::pi / 2 + 1.4});
  const int torus = AddCanonical(
    builder, Canonical(11, {base[0], base[1], base[2], axis[0], axis[1], axis[2], 3.0, 0.75, 0, 0, 1}),
    {-1.0, 7.5, -1.0, 7.5});
  // Distance to the axis and height along it of a point.
  auto cylindrical = [&](const double* p) {
    const CanonicalXyz d = CanonicalSub({p[0], p[1], p[2]}, base);
    const double h = CanonicalDot(d, axis);
    return std::pair{std::sqrt(std::max(0.0, CanonicalDot(d, d) - h * h)), h};
  };
  for (int a = 0; a <= 30; ++a)
    for (int b = 0; b <= 10; ++b)
    {
      const double u = -1.0 + 8.5 * a / 30.0;
      double jet[18];
      // Cylinder and cone: v is the height along the axis.
      const double h = 6.0 * b / 10.0;
      ASSERT_TRUE(CanonicalJet(cylinder, u, h, jet));
      EXPECT_NEAR(cylindrical(jet).first, 1.5, 1e-12);
      EXPECT_NEAR(cylindrical(jet).second, h, 1e-12);
      ASSERT_TRUE(CanonicalJet(cone, u, h, jet));
      EXPECT_NEAR(cylindrical(jet).first, 1.0 + 1.5 * h / 6.0, 1e-12);
      EXPECT_NEAR(cylindrical(jet).second, h, 1e-12);
      // Sphere: v the latitude plus pi / 2 (0 at the south pole); torus: v the angle around the tube.
      const double latitude = -1.4 + 2.8 * b / 10.0;
      ASSERT_TRUE(CanonicalJet(sphere, u, latitude + std::numbers::pi / 2, jet));
      EXPECT_NEAR(cylindrical(jet).first, 2.0 * std::cos(latitude), 1e-12);
      EXPECT_NEAR(cylindrical(jet).second, 2.0 * std::sin(latitude), 1e-12);
      const double tube = -1.0 + 8.5 * b / 10.0;
      ASSERT_TRUE(CanonicalJet(torus, u, tube, jet));
      EXPECT_NEAR(cylindrical(jet).first, 3.0 + 0.75 * std::cos(tube), 1e-12);
      EXPECT_NEAR(cylindrical(jet).second, 0.75 * std::sin(tube), 1e-12);
    }
  // The angle in u goes round the axis: u and u + 2 pi are the same point.
  for (int element : {cylinder, cone, sphere, torus})
  {
    double first[18], second[18];
    ASSERT_TRUE(CanonicalJet(element, 0.3, 0.4, first));
    ASSERT_TRUE(CanonicalJet(element, 0.3 + 2 * std::numbers::pi, 0.4, second));
    for (int k = 0; k < 3; ++k)
      EXPECT_NEAR(first[k], second[k], 1e-12);
    // Derivatives against differences of the points.
    for (double u : {-0.7, 0.0, 3.1, 6.2})
    {
      double at[18], up[18], um[18], vp[18], vm[18];
      const double e = 1e-5, v = 0.4;
      ASSERT_TRUE(CanonicalJet(element, u, v, at));
      ASSERT_TRUE(CanonicalJet(element, u + e, v, up));
      ASSERT_TRUE(CanonicalJet(element, u - e, v, um));
      ASSERT_TRUE(CanonicalJet(element, u, v + e, vp));
      ASSERT_TRUE(CanonicalJet(element, u, v - e, vm));
      for (int k = 0; k < 3; ++k)
      {
        EXPECT_NEAR(at[3 + k], (up[k] - um[k]) / (2 * e), 1e-6);
        EXPECT_NEAR(at[6 + k], (vp[k] - vm[k]) / (2 * e), 1e-6);
        EXPECT_NEAR(at[9 + k], (up[3 + k] - um[3 + k]) / (2 * e), 1e-6);
        EXPECT_NEAR(at[12 + k], (vp[3 + k] - vm[3 + k]) / (2 * e), 1e-6);
        EXPECT_NEAR(at[15 + k], (vp[6 + k] - vm[6 + k]) / (2 * e), 1e-6);
      }
    }
  }
  // Closure: full turns close u (and v of the torus); a part turn closes nothing.
  const int partial = AddCanonical(
    builder, Canonical(7, {base[0], base[1], base[2], top[0], top[1], top[2], 1.5, 0.0, 1, 0, 0}), {0.0, 3.0});
  const std::pair<int, int> closures[] = {{cylinder, 1}, {sphere, 1}, {torus, 3}, {partial, 0}};
  for (const auto& [element, expected] : closures)
  {
    int kind = -1, code = -1;
    surclo(element, kind, code);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(kind, expected) << "element " << element;
  }
}

TEST(KOROlvCanonicalSurface, PlaneBoxesAndRefusals)
{
  KOROlvModelBuilder builder;
  const int plane = builder.Plane({1, 2, 3}, {0, 2, 0}, {0, 0, 3});
  double jet[18];
  ASSERT_TRUE(CanonicalJet(plane, 4.0, -2.0, jet));
  EXPECT_EQ(jet[0], 1.0);
  EXPECT_EQ(jet[1], 6.0);
  EXPECT_EQ(jet[2], 1.0);
  int start[2], end[2], code = -1;
  double low[2], high[2];
  yprlel(plane, start, low, end, high, code);
  EXPECT_EQ(code, KOROlvCode::Unbounded);
  EXPECT_EQ(low[0], -100000.0);
  EXPECT_EQ(high[1], 100000.0);
  // A canonical kind the model does not know, and a block 51 too short for its kind.
  const int unknownKind = AddCanonical(builder, Canonical(8, {0, 0, 0, 0, 0, 1, 1, 0, 1, 0, 0}), {0, 1});
  const int shortBlock = AddCanonical(builder, {7, 0, 0, 0, 0, 0, 1}, {0, 1});
  for (auto [element, expected] : {std::pair{unknownKind, KOROlvCode::WrongType}, {shortBlock, KOROlvCode::BadBlock}})
  {
    EXPECT_FALSE(CanonicalJet(element, 0.5, 0.5, jet));
    int patches[2] = {-1, -1};
    const int one[2] = {1, 1};
    ypreva(element, one, 1, low, 1, jet, code);
    EXPECT_EQ(code, expected);
    yprlim(element, one, low, high, code);
    EXPECT_EQ(code, expected);
    ysrsel(element, patches, code);
    EXPECT_EQ(patches[0], -1);
  }
}
