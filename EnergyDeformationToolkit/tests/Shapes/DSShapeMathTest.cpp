#include "DSShapeMath.h"
#include "DSTolerances.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
// Cox-de Boor on a full clamped knot vector: the curve point of dimension dim at u.
std::vector<double> shapeMathDeBoor(int p, const std::vector<double>& U, const std::vector<double>& P, int dim, double u)
{
  const int n = static_cast<int>(U.size()) - p - 1;
  int k = p;
  while (k < n - 1 && !(u < U[static_cast<size_t>(k + 1)]))
    ++k;
  std::vector<double> d(static_cast<size_t>((p + 1) * dim));
  for (int j = 0; j <= p; ++j)
    for (int c = 0; c < dim; ++c)
      d[static_cast<size_t>(j * dim + c)] = P[static_cast<size_t>((k - p + j) * dim + c)];
  for (int r = 1; r <= p; ++r)
    for (int j = p; j >= r; --j)
    {
      const int i = k - p + j;
      const double den = U[static_cast<size_t>(i + p - r + 1)] - U[static_cast<size_t>(i)];
      const double a = den > 0 ? (u - U[static_cast<size_t>(i)]) / den : 0.0;
      for (int c = 0; c < dim; ++c)
        d[static_cast<size_t>(j * dim + c)] = (1 - a) * d[static_cast<size_t>((j - 1) * dim + c)] + a * d[static_cast<size_t>(j * dim + c)];
    }
  return std::vector<double>(d.end() - dim, d.end());
}

struct BoehmCase
{
  int degree;
  std::vector<double> knots; // full clamped vector
  double at;
};
} // namespace

// Inserting a knot leaves every point of the curve where it was, for inner, repeated and end-element knots.
TEST(DSShapeMath, BoehmInsertionKeepsEveryPoint)
{
  const std::vector<BoehmCase> cases = {
      {3, {0, 0, 0, 0, 1, 1, 1, 1}, 0.5},
      {3, {-2, -2, -2, -2, -0.5, 0.7, 0.7, 3, 3, 3, 3}, 0.7},
      {3, {-2, -2, -2, -2, -0.5, 0.7, 0.7, 3, 3, 3, 3}, 2.2},
      {2, {1, 1, 1, 1.3, 2.9, 4, 4, 4}, 1.05},
      {1, {0, 0, 0.25, 1, 1}, 0.6},
      {5, {0, 0, 0, 0, 0, 0, 0.4, 1, 1, 1, 1, 1, 1}, 0.93},
  };
  const int dim = 3;
  for (const BoehmCase& test : cases)
  {
    const int p = test.degree;
    const int n = static_cast<int>(test.knots.size()) - p - 1;
    std::vector<double> pts(static_cast<size_t>(n * dim));
    for (size_t i = 0; i < pts.size(); ++i)
      pts[i] = 10.0 + std::sin(1.7 * static_cast<double>(i) + 0.3) * 3.0;
    int k = p;
    while (!(test.at < test.knots[static_cast<size_t>(k + 1)]))
      ++k;
    std::vector<double> reduced(test.knots.begin() + 1, test.knots.end() - 1);
    std::vector<double> out(static_cast<size_t>((n + 1) * dim));
    DS_boehm_insert(p, reduced.data(), k, test.at, dim, n, pts.data(), out.data());
    std::vector<double> newKnots = test.knots;
    newKnots.insert(newKnots.begin() + k + 1, test.at);
    const double a = test.knots.front();
    const double b = test.knots.back();
    for (int s = 0; s <= 200; ++s)
    {
      const double u = a + (b - a) * s / 200.0;
      const std::vector<double> before = shapeMathDeBoor(p, test.knots, pts, dim, u);
      const std::vector<double> after = shapeMathDeBoor(p, newKnots, out, dim, u);
      for (int c = 0; c < dim; ++c)
        ASSERT_NEAR(before[static_cast<size_t>(c)], after[static_cast<size_t>(c)], 1e-13 * 16)
            << "degree " << p << " at " << test.at << " u " << u;
    }
  }
}

namespace
{
// Cubic Bernstein polynomials on [0, 1] and three derivatives, [level][k].
void shapeMathBernstein3(double u, double out[4][4])
{
  const double s = 1.0 - u;
  out[0][0] = s * s * s;
  out[0][1] = 3 * u * s * s;
  out[0][2] = 3 * u * u * s;
  out[0][3] = u * u * u;
  out[1][0] = -3 * s * s;
  out[1][1] = 3 * s * s - 6 * u * s;
  out[1][2] = 6 * u * s - 3 * u * u;
  out[1][3] = 3 * u * u;
  out[2][0] = 6 * s;
  out[2][1] = -12 * s + 6 * u;
  out[2][2] = 6 * s - 12 * u;
  out[2][3] = 6 * u;
  out[3][0] = -6;
  out[3][1] = 18;
  out[3][2] = -18;
  out[3][3] = 6;
}

// The ten tensor-product blocks of two cubic Bernstein sets at (u, v) for one point: [block][a*4+b].
void shapeMathSurfaceBlocks(double u, double v, double* table)
{
  static const int orderU[10] = {0, 1, 0, 2, 1, 0, 3, 2, 1, 0};
  static const int orderV[10] = {0, 0, 1, 0, 1, 2, 0, 1, 2, 3};
  double bu[4][4];
  double bv[4][4];
  shapeMathBernstein3(u, bu);
  shapeMathBernstein3(v, bv);
  for (int blk = 0; blk < 10; ++blk)
    for (int a = 0; a < 4; ++a)
      for (int b = 0; b < 4; ++b)
        table[blk * 16 + a * 4 + b] = bu[orderU[blk]][a] * bv[orderV[blk]][b];
}
} // namespace

// A quadratic rational quarter circle: |C| = 1 gives C.C' = 0, C'.C' + C.C'' = 0 and 3 C'.C'' + C.C''' = 0,
// which tie all three derivative levels of the rational basis to a closed form.
TEST(DSShapeMath, RationalQuarterCircleDerivativesMeetTheUnitCircleIdentities)
{
  const double w[3] = {1.0, std::sqrt(0.5), 1.0};
  const double px[3] = {1.0, 1.0, 0.0};
  const double py[3] = {0.0, 1.0, 1.0};
  for (int s = 0; s <= 50; ++s)
  {
    const double u = s / 50.0;
    // Quadratic Bernstein, derivatives to the third (which is 0).
    double table[4 * 3] = {(1 - u) * (1 - u), 2 * u * (1 - u), u * u, -2 * (1 - u), 2 - 4 * u, 2 * u, 2, -4, 2, 0, 0, 0};
    DS_rational_basis(1, 4, 1, 3, w, table);
    double c[4][2] = {};
    for (int l = 0; l < 4; ++l)
    {
      double sum = 0.0;
      for (int k = 0; k < 3; ++k)
      {
        c[l][0] += table[l * 3 + k] * px[k];
        c[l][1] += table[l * 3 + k] * py[k];
        sum += table[l * 3 + k];
      }
      EXPECT_NEAR(sum, l == 0 ? 1.0 : 0.0, 1e-13);
    }
    auto dot = [&](int i, int j) { return c[i][0] * c[j][0] + c[i][1] * c[j][1]; };
    EXPECT_NEAR(dot(0, 0), 1.0, 1e-14);
    EXPECT_NEAR(dot(0, 1), 0.0, 1e-13);
    EXPECT_NEAR(dot(1, 1) + dot(0, 2), 0.0, 1e-12);
    EXPECT_NEAR(3 * dot(1, 2) + dot(0, 3), 0.0, 1e-11);
  }
}

// Unit weights leave the polynomial basis; product weights w_a w_b give the product of the curve's rational
// functions in every block; general weights: every block matches a central difference of the block below it.
TEST(DSShapeMath, RationalSurfaceBlocksMatchProductsAndDifferences)
{
  double unit[16];
  double product[16];
  double general[16];
  const double wu[4] = {1.0, 0.4, 2.5, 0.8};
  const double wv[4] = {0.7, 1.9, 1.1, 1.3};
  for (int a = 0; a < 4; ++a)
    for (int b = 0; b < 4; ++b)
    {
      unit[a * 4 + b] = 1.0;
      product[a * 4 + b] = wu[a] * wv[b];
      general[a * 4 + b] = 0.5 + std::fabs(std::sin(3.1 * a + 1.7 * b + 0.2)) * 2.0;
    }
  static const int orderU[10] = {0, 1, 0, 2, 1, 0, 3, 2, 1, 0};
  static const int orderV[10] = {0, 0, 1, 0, 1, 2, 0, 1, 2, 3};
  for (double u : {0.0, 0.21, 0.5, 0.83})
    for (double v : {0.07, 0.4, 1.0})
    {
      double poly[160];
      double table[160];
      shapeMathSurfaceBlocks(u, v, poly);
      std::copy(poly, poly + 160, table);
      DS_rational_basis(2, 4, 1, 16, unit, table);
      for (int i = 0; i < 160; ++i)
        ASSERT_NEAR(table[i], poly[i], 1e-13);

      double ru[4][4];
      double rv[4][4];
      shapeMathBernstein3(u, ru);
      shapeMathBernstein3(v, rv);
      DS_rational_basis(1, 4, 1, 4, wu, &ru[0][0]);
      DS_rational_basis(1, 4, 1, 4, wv, &rv[0][0]);
      std::copy(poly, poly + 160, table);
      DS_rational_basis(2, 4, 1, 16, product, table);
      for (int blk = 0; blk < 10; ++blk)
        for (int a = 0; a < 4; ++a)
          for (int b = 0; b < 4; ++b)
            ASSERT_NEAR(table[blk * 16 + a * 4 + b], ru[orderU[blk]][a] * rv[orderV[blk]][b], 1e-11) << blk;

      // Each block of order >= 1 against a central difference of a block one order lower.
      const double h = 1e-5;
      auto rational = [&](double uu, double vv, double* out) {
        shapeMathSurfaceBlocks(uu, vv, out);
        DS_rational_basis(2, 4, 1, 16, general, out);
      };
      rational(u, v, table);
      double up[160], um[160], vp[160], vm[160];
      rational(u + h, v, up);
      rational(u - h, v, um);
      rational(u, v + h, vp);
      rational(u, v - h, vm);
      for (int blk = 1; blk < 10; ++blk)
      {
        const bool alongU = orderU[blk] > 0;
        int lower = 0;
        for (int l = 0; l < 10; ++l)
          if (orderU[l] == orderU[blk] - (alongU ? 1 : 0) && orderV[l] == orderV[blk] - (alongU ? 0 : 1))
            lower = l;
        for (int k = 0; k < 16; ++k)
        {
          const double fd = alongU ? (up[lower * 16 + k] - um[lower * 16 + k]) / (2 * h)
                                   : (vp[lower * 16 + k] - vm[lower * 16 + k]) / (2 * h);
          ASSERT_NEAR(table[blk * 16 + k], fd, 2e-5 * (1.0 + std::fabs(fd))) << "block " << blk << " dof " << k;
        }
      }
    }
}

// Angle elements: interior points, boundaries by side, both ends and just off the range.
TEST(DSShapeMath, AngleElementSearch)
{
  struct Case
  {
    double t;
    int side;
    int elem;
  };
  const double start = 0.5;
  const double end = 4.5; // 8 elements of 0.5
  const double c = DS_tolerance * 0.001;
  const Case cases[] = {{0.5, -1, 0}, {0.74, -1, 0}, {1.0, -1, 1}, {4.5, -1, 7},   {4.6, -1, -1}, {0.4, 0, -1},
                        {1.0, 0, 0},  {1.0, 1, 1},   {0.5, 0, 0},  {0.5, 1, 0},    {4.5, 0, 7},   {4.5, 1, 7},
                        {2.2, 0, 3},  {2.2, 1, 3},   {1.0 - 0.1 * c, 1, 1}, {1.0 + 0.1 * c, 0, 0}, {4.5 + 0.5 * c, -1, -1},
                        {4.5 + 0.5 * c, 1, 7}};
  for (const Case& test : cases)
    EXPECT_EQ(DS_angle_find_elem(start, end, 8, test.t, test.side), test.elem) << test.t << " side " << test.side;
  EXPECT_EQ(DS_angle_find_elem(start, end, 8, std::nan(""), -1), -1);
}
