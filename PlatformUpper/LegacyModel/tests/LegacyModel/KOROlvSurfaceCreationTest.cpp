#include "KOROlvCodes.h"
#include "KOROlvModelBuilder.h"
#include "KOROlvRoutines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace
{
// Point of a one-patch surface element at (u, v).
std::array<double, 3> SurfacePoint(int iElement, double iU, double iV)
{
  const int patches[2] = {1, 1};
  const double uv[2] = {iU, iV};
  std::array<double, 3> point{};
  int code = -1;
  ypreva(iElement, patches, 1, uv, 1, point.data(), code);
  EXPECT_EQ(code, 0);
  return point;
}

double Distance(const std::array<double, 3>& a, const double* b)
{
  return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}
} // namespace

TEST(KOROlvSurfaceCreation, SpheresCylindersAndConesOnTheirDefiningElements)
{
  KOROlvModelBuilder builder;
  const int m = builder.Model();
  const double centre[3] = {2.0, -1.0, 4.0};
  int point = 0, sphere = 0, axis = 0, cylinder = 0, cone = 0, code = -1;
  giwpt(m, centre, point, code);
  gcwssp(m, point, 1.75, sphere, code);
  ASSERT_EQ(code, 0);
  // The axis from (1, 1, 1) along (1, 2, 2) / 3 over [0, 6].
  const double line[6] = {1.0, 2.0, 2.0, 1.0, 1.0, 1.0};
  const double limits[3] = {0.0, 6.0, 0.0};
  defln(0, line, limits, 0, axis, code);
  ASSERT_EQ(code, 0);
  gcwcyl(m, axis, 0.5, cylinder, code);
  ASSERT_EQ(code, 0);
  gcwcos(m, axis, 0.5, 2.0, cone, code);
  ASSERT_EQ(code, 0);
  const double base[3] = {1, 1, 1}, direction[3] = {1.0 / 3, 2.0 / 3, 2.0 / 3};
  for (int i = 0; i <= 12; ++i)
    for (int j = 0; j <= 6; ++j)
    {
      const double u = 2 * std::numbers::pi * i / 12.0;
      EXPECT_NEAR(Distance(SurfacePoint(sphere, u, -1.5 + 3.0 * j / 6), centre), 1.75, 1e-13);
      for (auto [element, r0, r1] : {std::tuple{cylinder, 0.5, 0.5}, std::tuple{cone, 0.5, 2.0}})
      {
        const double h = j;
        const auto p = SurfacePoint(element, u, h);
        double d[3] = {p[0] - base[0], p[1] - base[1], p[2] - base[2]};
        const double along = d[0] * direction[0] + d[1] * direction[1] + d[2] * direction[2];
        const double radial = std::sqrt(std::max(0.0, d[0] * d[0] + d[1] * d[1] + d[2] * d[2] - along * along));
        EXPECT_NEAR(along, h, 1e-13);
        EXPECT_NEAR(radial, r0 + (r1 - r0) * h / 6.0, 1e-13);
      }
    }
  // Refusals leave the model as it was.
  const int before = KOROlvModel::Instance().GetElementCount(m);
  int untouched = -5;
  gcwcyl(m, point, 0.5, untouched, code);
  EXPECT_EQ(code, KOROlvCode::WrongType);
  gcwcyl(m, axis, -1.0, untouched, code);
  EXPECT_EQ(code, KOROlvCode::BadShape);
  gcwssp(m, axis, 1.0, untouched, code);
  EXPECT_EQ(code, KOROlvCode::WrongType);
  KOROlvModel::Instance().InjectFailure("gcwcos", 1, 77);
  gcwcos(m, axis, 0.5, 2.0, untouched, code);
  EXPECT_EQ(code, 77);
  EXPECT_EQ(untouched, -5);
  EXPECT_EQ(KOROlvModel::Instance().GetElementCount(m), before);
}

TEST(KOROlvSurfaceCreation, CanonicalConicsInAPlaneFoundOrDefined)
{
  KOROlvModelBuilder builder;
  // Rows (origin_i, first_i, second_i): origin (1, 2, 3), directions y and z.
  const double placement[9] = {1, 0, 0, 2, 1, 0, 3, 0, 1};
  EXPECT_EQ(iadpeq(placement), 0);
  int plane = 0, code = -1;
  defpl('0', 24, placement, plane, code);
  ASSERT_EQ(code, 0);
  EXPECT_EQ(iadpeq(placement), plane);
  int type = 0, subtype = 0, third = 0;
  girtps(builder.Model(), plane, type, subtype, third, code);
  EXPECT_EQ(type, 4);
  EXPECT_EQ(subtype, 24);
  // A parabola of focal distance 0.5, a hyperbola a = 2, e = sqrt(b / a + 1) with b = 3.
  double parabola[7] = {1.0, 0, 0, 0.5, 0, -50.0, 50.0};
  double hyperbola[7] = {std::sqrt(3.0 / 2.0 + 1.0), 0, 0, 2.0, 0, -50.0, 50.0};
  // Bounded so that the points stay within the model size (1e5) of the centre: the parabola's range
  // already does, the hyperbola's is cut to acosh(1e5 / a).
  for (double* record : {parabola, hyperbola})
    canlim(record, record + 5);
  EXPECT_EQ(parabola[5], -50.0);
  EXPECT_EQ(parabola[6], 50.0);
  EXPECT_NEAR(hyperbola[6], std::acosh(1e5 / 2.0), 1e-12);
  EXPECT_EQ(hyperbola[5], -hyperbola[6]);
  int first = 0, second = 0, element = 0;
  defcan(0, parabola, plane, 0, first, code);
  ASSERT_EQ(code, 0);
  defcan(0, hyperbola, plane, 0, second, code);
  ASSERT_EQ(code, 0);
  giupla(first, element);
  EXPECT_EQ(element, first);
  for (int t = -5; t <= 5; ++t)
  {
    double p[3], q[3];
    ypreva(first, 1, 1, double(t), 1, p, code);
    ASSERT_EQ(code, 0);
    // In the plane x = 1: y - 2 = t^2 / (4 f), z - 3 = t.
    EXPECT_NEAR(p[0], 1.0, 1e-15);
    EXPECT_NEAR(p[1] - 2.0, (p[2] - 3.0) * (p[2] - 3.0) / 2.0, 1e-12);
    ypreva(second, 1, 1, 0.3 * t, 1, q, code);
    // (y - 2)^2 / a^2 - (z - 3)^2 / b^2 = 1 with b the stored minor axis (e^2 - 1) a = 3.
    EXPECT_NEAR((q[1] - 2) * (q[1] - 2) / 4.0 - (q[2] - 3) * (q[2] - 3) / 9.0, 1.0, 1e-12);
  }
}

TEST(KOROlvSurfaceCreation, BezierGridFromKnotsAndRefusals)
{
  KOROlvModelBuilder builder;
  // Bilinear: corners S, E, S + 2d, E + 2d in v-major records (x, y, z, 1).
  const double knots[4] = {0, 0, 1, 1};
  const double poles[16] = {0, 0, 0, 1, 4, 0, 0, 1, 0, 0, 2, 1, 4, 0, 2, 1};
  int grid = 0, code = -1;
  gssbsp(builder.Model(), 1, 1, knots, knots, 0.0, 1, 0.0, 1, 4, 4, 2, 2, poles, grid, code);
  ASSERT_EQ(code, 0);
  const int corners[4][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
  for (int k = 0; k < 4; ++k)
  {
    const auto p = SurfacePoint(grid, corners[k][0], corners[k][1]);
    for (int c = 0; c < 3; ++c)
      EXPECT_EQ(p[static_cast<size_t>(c)], poles[4 * k + c]);
  }
  supdat(grid, 75, '1', code);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(builder.Element(grid).blocks[0][75], '1');
  // A rational pole, a knot vector without Bezier structure, counts that do not agree.
  double rational[16];
  std::copy(std::begin(poles), std::end(poles), rational);
  rational[3] = 2.0;
  const double cubicKnots[8] = {0, 0, 0, 0, 1, 1, 1, 1};
  const double spread[6] = {0, 0, 0.5, 1, 1, 1};
  const int before = KOROlvModel::Instance().GetElementCount(builder.Model());
  int untouched = -5;
  gssbsp(builder.Model(), 1, 1, knots, knots, 0.0, 1, 0.0, 1, 4, 4, 2, 2, rational, untouched, code);
  EXPECT_EQ(code, KOROlvCode::BadShape);
  gssbsp(builder.Model(), 3, 1, cubicKnots, knots, 0.0, 1, 0.0, 1, 8, 4, 3, 2, poles, untouched, code);
  EXPECT_EQ(code, KOROlvCode::BadIndex);
  gssbsp(builder.Model(), 2, 1, spread, knots, 0.0, 2, 0.0, 1, 6, 4, 5, 2, poles, untouched, code);
  EXPECT_NE(code, 0);
  EXPECT_EQ(untouched, -5);
  EXPECT_EQ(KOROlvModel::Instance().GetElementCount(builder.Model()), before);
}

TEST(KOROlvSurfaceCreation, CloudsReadWithTheirCountsChecked)
{
  KOROlvModelBuilder builder;
  const int cloud = builder.Add(11, 1, {2, 1, 1, 2, 3, 4, 5, 6, 7, 8, 9});
  const int shortCloud = builder.Add(11, 1, {3, 0, 1, 2, 3});
  int points = 0, second = 0, code = -1;
  iwgdnb(cloud, points, second, code);
  ASSERT_EQ(code, 0);
  EXPECT_EQ(points, 2);
  EXPECT_EQ(second, 1);
  double xyz[6], other[3];
  iwgdou(cloud, xyz, other, code);
  ASSERT_EQ(code, 0);
  EXPECT_EQ(xyz[3], 4.0);
  EXPECT_EQ(other[2], 9.0);
  iwgdnb(shortCloud, points, second, code);
  EXPECT_EQ(code, KOROlvCode::BadBlock);
  double untouched[9] = {-7};
  iwgdou(shortCloud, untouched, untouched, code);
  EXPECT_EQ(code, KOROlvCode::BadBlock);
  EXPECT_EQ(untouched[0], -7);
}
