#include "DSGeometryUtilities.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
const double kSqrt2 = std::sqrt(2.0);
}

TEST(DSGeometryUtilities, FramesAndNormals)
{
  double zero[3] = {0.0, 0.0, 0.0};
  EXPECT_EQ(DS_normalize_3d(zero), 0.0);
  EXPECT_EQ(zero[0], 0.0);
  double out1[3];
  double out2[3];
  DS_make_perp_frame(zero, out1, out2);
  EXPECT_EQ(zero[2], 1.0);
  EXPECT_NEAR(out1[0], -1.0 / kSqrt2, 1e-15);
  EXPECT_NEAR(out1[1], 1.0 / kSqrt2, 1e-15);
  EXPECT_NEAR(out2[0], -1.0 / kSqrt2, 1e-15);
  EXPECT_NEAR(out2[1], -1.0 / kSqrt2, 1e-15);
  double diagonal[3] = {1.0, 1.0, 1.0};
  DS_make_perp_frame(diagonal, out1, out2);
  EXPECT_NEAR(out1[0], 1.0 / kSqrt2, 1e-15);
  EXPECT_NEAR(out1[1], 0.0, 1e-15);
  EXPECT_NEAR(out1[2], -1.0 / kSqrt2, 1e-15);
  // Any direction: an orthonormal right-handed frame.
  for (int k = 0; k < 50; ++k)
  {
    double dir[3] = {std::cos(0.7 * k) * 3.0, std::sin(1.3 * k) - 0.2, 0.5 * k - 11.0};
    const double given[3] = {dir[0], dir[1], dir[2]};
    DS_make_perp_frame(dir, out1, out2);
    double back[3];
    DS_cross_3d(out1, out2, back);
    EXPECT_NEAR(DS_dot_3d(dir, out1), 0.0, 1e-14);
    EXPECT_NEAR(DS_size(3, out1), 1.0, 1e-14);
    EXPECT_NEAR(DS_size(3, out2), 1.0, 1e-14);
    EXPECT_NEAR(DS_dot_3d(back, dir), 1.0, 1e-14);
    EXPECT_NEAR(DS_angle_3d(dir, given), 0.0, 1e-7);
  }
}

TEST(DSGeometryUtilities, LinesAndQuadratics)
{
  double roots[2];
  ASSERT_EQ(DS_solve_quadratic(1, -3, 2, roots), 2);
  EXPECT_DOUBLE_EQ(roots[0], 1.0);
  EXPECT_DOUBLE_EQ(roots[1], 2.0);
  ASSERT_EQ(DS_solve_quadratic(0, 2, -4, roots), 1);
  EXPECT_DOUBLE_EQ(roots[0], 2.0);
  EXPECT_EQ(DS_solve_quadratic(1, 0, 1, roots), 0);

  // Parallel lines: t1 = 0 and their distance squared.
  const double a1[3] = {1, 2, 3}, b1[3] = {2, 3, 4}, a2[3] = {1, 2, 5}, b2[3] = {4, 5, 8};
  double t1 = 5.0, t2 = 5.0;
  EXPECT_NEAR(DS_closest_pts_on_lines(a1, b1, a2, b2, 3, &t1, &t2), 8.0 / 3.0, 1e-14);
  EXPECT_EQ(t1, 0.0);
  // Skew lines: the closest points' difference is perpendicular to both.
  const double c2[3] = {0.3, -1.0, 2.0}, d2[3] = {1.7, 0.4, -2.2};
  const double distSq = DS_closest_pts_on_lines(a1, b1, c2, d2, 3, &t1, &t2);
  double p[3], q[3], diff[3], dir1[3], dir2[3];
  DS_sub_3d(b1, a1, dir1);
  DS_sub_3d(d2, c2, dir2);
  DS_lin_comb_3d(1.0, a1, t1, dir1, p);
  DS_lin_comb_3d(1.0, c2, t2, dir2, q);
  DS_sub_3d(p, q, diff);
  EXPECT_NEAR(DS_dot_3d(diff, dir1), 0.0, 1e-13);
  EXPECT_NEAR(DS_dot_3d(diff, dir2), 0.0, 1e-13);
  EXPECT_NEAR(distSq, DS_dot_3d(diff, diff), 1e-13);

  // Polyline: the nearest segment, clamped at its ends.
  const double pts[8] = {0, 0, 1, 0, 1, 1, 3, 1};
  const double la[2] = {2.0, 3.0}, lb[2] = {2.0, 4.0};
  double tl = 0.0, ts = 0.0;
  int seg = 0;
  EXPECT_NEAR(DS_line_polyline_dist_sq(la, lb, pts, 4, 2, &tl, &seg, &ts), 0.0, 1e-15);
  EXPECT_EQ(seg, 2);
  EXPECT_NEAR(ts, 0.5, 1e-15);
  EXPECT_NEAR(tl, -2.0, 1e-15);
  EXPECT_EQ(DS_line_polyline_dist_sq(la, lb, pts, 1, 2, &tl, &seg, &ts), -1.0);
  EXPECT_EQ(seg, -1);

  const double normal[3] = {0, 0, 2}, planePt[3] = {5, 5, 1};
  const double la3[3] = {1, 1, -1}, lb3[3] = {1, 1, 3};
  double pt[3];
  ASSERT_EQ(DS_xsect_line_with_plane(normal, planePt, la3, lb3, &tl, pt), 0);
  EXPECT_DOUBLE_EQ(tl, 0.5);
  EXPECT_DOUBLE_EQ(pt[2], 1.0);
  const double flat[3] = {3, 3, -1};
  EXPECT_EQ(DS_xsect_line_with_plane(normal, planePt, la3, flat, &tl, pt), -1);
}

TEST(DSGeometryUtilities, SegmentWithTiltedEllipse)
{
  // Ellipse off the origin with tilted axes; lines through known points of it.
  const double center[2] = {2.0, -1.0};
  const double axis1[2] = {3.0 * std::cos(0.4), 3.0 * std::sin(0.4)};
  const double axis2[2] = {-1.5 * std::sin(0.4), 1.5 * std::cos(0.4)};
  auto at = [&](double iAngle, double* oPt) {
    oPt[0] = center[0] + std::cos(iAngle) * axis1[0] + std::sin(iAngle) * axis2[0];
    oPt[1] = center[1] + std::cos(iAngle) * axis1[1] + std::sin(iAngle) * axis2[1];
  };
  const double pairs[][2] = {{0.3, 2.0}, {-2.5, 1.0}, {3.0, -3.0}, {1.2, 1.9}};
  for (const auto& pair : pairs)
  {
    double a[2], b[2];
    at(pair[0], a);
    at(pair[1], b);
    double t[2], angle[2], pt[4];
    ASSERT_EQ(DS_xsect_segment_with_ellipse(a, b, center, axis1, axis2, t, angle, pt), 2);
    EXPECT_NEAR(t[0], 0.0, 1e-12);
    EXPECT_NEAR(t[1], 1.0, 1e-12);
    EXPECT_NEAR(std::remainder(angle[0] - pair[0], 2 * M_PI), 0.0, 1e-12);
    EXPECT_NEAR(std::remainder(angle[1] - pair[1], 2 * M_PI), 0.0, 1e-12);
    EXPECT_NEAR(pt[2], b[0], 1e-12);
    EXPECT_NEAR(pt[3], b[1], 1e-12);
  }
  const double far[2] = {20.0, 20.0}, farther[2] = {21.0, 20.0};
  double t[2], angle[2], pt[4];
  EXPECT_EQ(DS_xsect_segment_with_ellipse(far, farther, center, axis1, axis2, t, angle, pt), 0);

  // A flat ellipse gives at most one point and no angle (0), never a division by the vanishing frame.
  const double flatCenter[2] = {0.0, 0.0};
  const double flat1[2] = {1.0, 1.0}, flat2[2] = {2.0, 2.0};
  const double a[2] = {1.5, 0.0}, b[2] = {1.5, 4.0};
  ASSERT_EQ(DS_xsect_segment_with_ellipse(a, b, flatCenter, flat1, flat2, t, angle, pt), 1);
  EXPECT_NEAR(t[0], 0.375, 1e-15);
  EXPECT_EQ(t[1], t[0]);
  EXPECT_EQ(angle[0], 0.0);
  EXPECT_TRUE(std::isfinite(pt[0]) && std::isfinite(pt[1]));
  EXPECT_NEAR(pt[1], 1.5, 1e-15);
}

TEST(DSGeometryUtilities, BoxesAndIndexMaps)
{
  struct Case
  {
    double minB;
    double maxB;
    int overlap;
    int strict;
    double lo;
    double hi;
  };
  const double minA = 0.0, maxA = 1.0;
  for (const Case c : {Case{1.0, 2.0, 1, 0, 1.0, 1.0}, Case{1.1, 2.0, 0, 0, 1.1, 1.0},
                       Case{0.25, 0.5, 1, 1, 0.25, 0.5}, Case{1.0 + 1e-8, 2.0, 1, 0, 1.0, 1.0}})
  {
    double lo = 0.0, hi = 0.0;
    EXPECT_EQ(DS_clip_domain_box(1, &minA, &maxA, &c.minB, &c.maxB, &lo, &hi), c.overlap) << c.minB;
    EXPECT_DOUBLE_EQ(lo, c.lo);
    EXPECT_DOUBLE_EQ(hi, c.hi);
    EXPECT_EQ(DS_clip_domain_box_strict(1, &minA, &maxA, &c.minB, &c.maxB, &lo, &hi), c.strict);
  }
  const double bMinA[2] = {0, 0}, bMaxA[2] = {1, 2}, bMinB[2] = {-1, 0}, bMaxB[2] = {3, 8};
  EXPECT_DOUBLE_EQ(DS_box_fraction(2, bMinA, bMaxA, bMinB, bMaxB), 0.0625);
  EXPECT_EQ(DS_box_fraction(2, bMinA, bMinA, bMinB, bMaxB), 0.0);

  // Packed positions of a 5 x 5 symmetric matrix run 0 .. 14 row by row.
  int expected = 0;
  for (int i = 0; i < 5; ++i)
    for (int j = i; j < 5; ++j)
    {
      EXPECT_EQ(DS_packed_index(i, j, 5), expected);
      EXPECT_EQ(DS_packed_index(j, i, 5), expected);
      ++expected;
    }
  const int map[4] = {2, -1, 0, 3};
  int inv[4];
  EXPECT_EQ(DS_invert_index_map(map, 4, inv, 4), 0);
  EXPECT_EQ(inv[0], 2);
  EXPECT_EQ(inv[1], -1);
  EXPECT_EQ(inv[2], 0);
  const int bad[3] = {1, 1, 7};
  EXPECT_EQ(DS_invert_index_map(bad, 3, inv, 4), -1);
  EXPECT_EQ(inv[1], 0);

  const double u[2] = {1.0, 2.0}, v[2] = {-2.0, -4.0}, w[2] = {2.0, 1.0};
  EXPECT_EQ(DS_vecs_are_parallel_2d(u, v, 1e-10), 1);
  EXPECT_EQ(DS_vecs_are_parallel_2d(u, w, 1e-10), 0);
  const double tiny[3] = {1e-9, 0, 0}, x3[3] = {1, 0, 0};
  EXPECT_EQ(DS_vecs_are_parallel_3d(tiny, x3, 1e-10), -1);
}
