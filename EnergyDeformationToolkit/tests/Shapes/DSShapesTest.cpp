#include "DSClampedBasis.h"
#include "DS_bspline_basis_func.h"
#include "DS_bspline_curve_pfunc.h"
#include "DS_bspline_surface_pfunc.h"
#include "DS_circ_curve_pfunc.h"
#include "DS_nurb_curve_pfunc.h"
#include "DS_nurb_surface_pfunc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

namespace
{
// A clamped basis over distinct knots; interior multiplicities given (1 when empty).
DS_bspline_basis_func* shapesBasis(int degree, const std::vector<double>& knots, std::vector<int> mult = {})
{
  return DS_test_clamped_basis(degree, knots, mult);
}

// Control points off the origin in a tilted frame.
std::vector<double> shapesPoints(int count, int dim)
{
  std::vector<double> pts(static_cast<size_t>(count * dim));
  for (int i = 0; i < count; ++i)
    for (int c = 0; c < dim; ++c)
      pts[static_cast<size_t>(i * dim + c)] = 5.0 + 0.7 * c + std::sin(1.3 * i + 0.9 * c) * 2.0 + 0.4 * i * (c + 1);
  return pts;
}

std::vector<double> shapesEval(DS_pfunc* shape, const std::vector<double>& params, int flags)
{
  const int npts = static_cast<int>(params.size()) / shape->domain_dim();
  const int size = 20 * npts * shape->image_dim();
  std::vector<double> out(static_cast<size_t>(size));
  EXPECT_EQ(shape->eval(npts, params.data(), flags, size, out.data()), 0);
  out.resize(static_cast<size_t>((flags % 4 + 1) * npts * shape->image_dim()));
  return out;
}

std::vector<double> shapesSamples(double a, double b, int count)
{
  std::vector<double> t;
  for (int i = 0; i <= count; ++i)
    t.push_back(a + (b - a) * i / count);
  return t;
}
} // namespace

// Knot insertion, degree elevation keeping continuity and extrapolation leave every old point in place.
TEST(DSShapes, BsplineCurveEditsKeepEveryPoint)
{
  const std::vector<std::function<void(DS_pfunc*)>> edits = {
      [](DS_pfunc* c) { EXPECT_EQ(c->split_elem(1, 0, nullptr), 0); },
      [](DS_pfunc* c) {
        const double at = 1.3;
        EXPECT_EQ(c->split_elem(c->find_elem(&at, -1), 0, &at), 0);
      },
      [](DS_pfunc* c) { c->elevate_degree(0); },
      [](DS_pfunc* c) { EXPECT_EQ(c->extrapolate(), 0); },
  };
  for (size_t i = 0; i < edits.size(); ++i)
  {
    DS_bspline_basis_func* basis = shapesBasis(3, {-1.0, 0.2, 1.0, 2.5});
    const std::vector<double> pts = shapesPoints(basis->dof_count(), 3);
    DS_bspline_curve_pfunc curve(basis, pts.data(), pts.data(), 3, 1, 10, 0);
    const std::vector<double> t = shapesSamples(-1.0, 2.5, 97);
    const std::vector<double> before = shapesEval(&curve, t, 3);
    edits[i](&curve);
    const std::vector<double> after = shapesEval(&curve, t, 3);
    // Relative to the size of each derivative level.
    const size_t level = before.size() / 4;
    for (size_t k = 0; k < before.size(); ++k)
    {
      double scale = 0.0;
      for (size_t j = k / level * level; j < (k / level + 1) * level; ++j)
        scale = std::max(scale, std::fabs(before[j]));
      // Points to 1e-13; a refit's derivatives carry the rounding of its solve, amplified by the knot spacing.
      ASSERT_NEAR(after[k], before[k], (k < level ? 1e-13 : 1e-11) * scale) << "edit " << i << " entry " << k;
    }
  }
}

// A fit onto a copy of a curve gives back its dofs.
TEST(DSShapes, FitOntoACopyGivesBackTheDofs)
{
  DS_bspline_basis_func* basis = shapesBasis(3, {0.0, 0.3, 0.5, 1.1, 2.0}, {1, 2, 1});
  const std::vector<double> pts = shapesPoints(basis->dof_count(), 3);
  DS_bspline_curve_pfunc curve(basis, pts.data(), nullptr, 3, 1, 10, 0);
  std::unique_ptr<DS_pfunc> target(curve.copy());
  for (int i = 0; i < 3 * target->dof_count(); ++i)
    target->dof_vec()[i] = 0.0;
  double err = 0.0;
  double def_err = 0.0;
  ASSERT_EQ(target->DS_fit_pfunc(&curve, nullptr, nullptr, nullptr, &err, &def_err, nullptr, nullptr, nullptr, nullptr), 0);
  for (int i = 0; i < 3 * curve.dof_count(); ++i)
    EXPECT_NEAR(target->dof_vec()[i], pts[static_cast<size_t>(i)], 1e-12);
}

// The quadratic quarter circle stays on the unit circle after a split; after elevation within the fit.
TEST(DSShapes, NurbsQuarterCircleStaysOnTheCircle)
{
  const double pts[6] = {1.0, 0.0, 1.0, 1.0, 0.0, 1.0};
  const double w[3] = {1.0, std::sqrt(0.5), 1.0};
  for (int edit = 0; edit < 2; ++edit)
  {
    DS_nurb_curve_pfunc arc(shapesBasis(2, {0.0, 1.0}), pts, nullptr, w, 2, 1, 10, 0);
    if (edit == 0)
      ASSERT_EQ(arc.split_elem(0, 0, nullptr), 0);
    else
      arc.elevate_degree(0);
    for (int i = 0; i < arc.weight_count(); ++i)
      EXPECT_GT(arc.weight()[i], 0.0);
    const std::vector<double> values = shapesEval(&arc, shapesSamples(0.0, 1.0, 64), 0);
    for (size_t p = 0; p + 1 < values.size(); p += 2)
      EXPECT_NEAR(std::hypot(values[p], values[p + 1]), 1.0, edit == 0 ? 1e-13 : 1e-6);
  }
}

// Unit weights: the rational tables and evaluation equal the polynomial ones, curve and surface.
TEST(DSShapes, UnitWeightsEqualTheBspline)
{
  const std::vector<double> pts = shapesPoints(6, 3);
  DS_bspline_curve_pfunc poly(shapesBasis(3, {0.0, 0.4, 1.0, 1.5}), pts.data(), nullptr, 3, 1, 10, 0);
  DS_nurb_curve_pfunc rational(shapesBasis(3, {0.0, 0.4, 1.0, 1.5}), pts.data(), nullptr, nullptr, 3, 1, 10, 0);
  for (int e = 0; e < poly.elem_count(); ++e)
  {
    const double* a = poly.elem_basis_table(e, 4);
    const double* b = rational.elem_basis_table(e, 4);
    for (int k = 0; k < 4 * poly.gauss_count() * poly.elem_dof_count(); ++k)
      ASSERT_NEAR(a[k], b[k], 1e-13 * (1.0 + std::fabs(a[k])));
  }
  const std::vector<double> net = shapesPoints(4 * 5, 3);
  DS_bspline_surface_pfunc polyS(shapesBasis(3, {0.0, 1.0}), shapesBasis(3, {0.0, 0.5, 2.0}), net.data(), nullptr, 3,
                                 1, 10, 0, 0, 0, 0);
  DS_nurb_surface_pfunc ratS(shapesBasis(3, {0.0, 1.0}), shapesBasis(3, {0.0, 0.5, 2.0}), net.data(), nullptr, nullptr,
                             3, 1, 10, 0, 0, 0, 0);
  for (int e = 0; e < polyS.elem_count(); ++e)
  {
    const double* a = polyS.elem_basis_table(e, 4);
    const double* b = ratS.elem_basis_table(e, 4);
    for (int k = 0; k < 10 * polyS.gauss_count() * polyS.elem_dof_count(); ++k)
      ASSERT_NEAR(a[k], b[k], 1e-12);
  }
}

// The ellipse evaluates to C + A cos t + B sin t and its closed-form derivatives, off the origin in 3-D.
TEST(DSShapes, EllipseClosedForm)
{
  const double dofs[9] = {1.0, -2.0, 3.5, 2.0, 0.5, -1.0, -0.3, 1.5, 0.8};
  DS_circ_curve_pfunc ellipse(3, 8, 1, 10, dofs, 5.0, 0.5);
  EXPECT_DOUBLE_EQ(ellipse.start_angle(), 0.5);
  const std::vector<double> t = shapesSamples(0.5, 5.0, 40);
  const std::vector<double> values = shapesEval(&ellipse, t, 3);
  const int n = static_cast<int>(t.size());
  for (int p = 0; p < n; ++p)
  {
    const double c = std::cos(t[static_cast<size_t>(p)]);
    const double s = std::sin(t[static_cast<size_t>(p)]);
    const double rows[4][2] = {{c, s}, {-s, c}, {-c, -s}, {s, -c}};
    for (int l = 0; l < 4; ++l)
      for (int k = 0; k < 3; ++k)
      {
        const double expected = (l == 0 ? dofs[k] : 0.0) + rows[l][0] * dofs[3 + k] + rows[l][1] * dofs[6 + k];
        EXPECT_NEAR(values[static_cast<size_t>((l * n + p) * 3 + k)], expected, 1e-14);
      }
  }
  const double off = 5.1;
  std::vector<double> out(12);
  EXPECT_EQ(ellipse.eval(1, &off, 0, 12, out.data()), -1);
}

// A bicubic patch split in both directions keeps its shape and derivatives; the row count of collapsed edges.
TEST(DSShapes, BsplineSurfaceSplitKeepsTheShape)
{
  const std::vector<double> net = shapesPoints(16, 3);
  DS_bspline_surface_pfunc patch(shapesBasis(3, {0.0, 1.0}), shapesBasis(3, {-1.0, 2.0}), net.data(), nullptr, 3, 1, 10,
                                 0, 0, 0, 0);
  std::vector<double> uv;
  for (int i = 0; i <= 9; ++i)
    uv.push_back(i / 9.0);
  for (int i = 0; i <= 9; ++i)
    uv.push_back(-1.0 + 3.0 * ((i * 7) % 10) / 9.0);
  const std::vector<double> before = shapesEval(&patch, uv, 3);
  ASSERT_EQ(patch.split_elem(0, 2, nullptr), 0);
  EXPECT_EQ(patch.elem_count(), 4);
  EXPECT_EQ(patch.dof_count(), 25);
  const std::vector<double> after = shapesEval(&patch, uv, 3);
  for (size_t k = 0; k < before.size(); ++k)
    ASSERT_NEAR(after[k], before[k], 1e-12 * (1.0 + std::fabs(before[k])));

  const std::vector<double> net2 = shapesPoints(30, 3);
  DS_bspline_surface_pfunc collapsed(shapesBasis(3, {0.0, 0.5, 1.0}), shapesBasis(3, {0.0, 0.3, 0.6, 1.0}), net2.data(),
                                     nullptr, 3, 1, 10, 0, 3, 2, 0);
  EXPECT_EQ(collapsed.end_cond_row_count(), 10 + 10);
  EXPECT_EQ(collapsed.get_singular(2), -1);
}

namespace
{
// Central difference checks of a surface's ten partials: each block against the difference of a lower one.
void shapesCheckSurfacePartials(DS_pfunc* surface, const std::vector<double>& uv, double tol)
{
  const int n = static_cast<int>(uv.size()) / 2;
  const int dim = surface->image_dim();
  const std::vector<double> at = shapesEval(surface, uv, 3);
  const double h = 1e-5;
  std::vector<double> shifted[4];
  for (int s = 0; s < 4; ++s)
  {
    std::vector<double> moved = uv;
    for (int p = 0; p < n; ++p)
      moved[static_cast<size_t>((s < 2 ? 0 : n) + p)] += (s % 2 == 0 ? h : -h);
    shifted[s] = shapesEval(surface, moved, 3);
  }
  // Block, lower block, and direction (0 u, 1 v).
  const int checks[9][3] = {{1, 0, 0}, {2, 0, 1}, {3, 1, 0}, {4, 1, 1}, {5, 2, 1}, {6, 3, 0}, {7, 3, 1}, {8, 4, 1}, {9, 5, 1}};
  for (const auto& check : checks)
    for (int p = 0; p < n; ++p)
      for (int c = 0; c < dim; ++c)
      {
        const size_t lower = static_cast<size_t>((check[1] * n + p) * dim + c);
        const std::vector<double>& plus = shifted[check[2] * 2];
        const std::vector<double>& minus = shifted[check[2] * 2 + 1];
        const double fd = (plus[lower] - minus[lower]) / (2 * h);
        const double value = at[static_cast<size_t>((check[0] * n + p) * dim + c)];
        ASSERT_NEAR(value, fd, tol * (1.0 + std::fabs(fd))) << "block " << check[0] << " point " << p;
      }
}
} // namespace

// Polynomial and rational surfaces: all nine partials to the third order against differences, off axes, inside
// elements of a two-by-three grid; the rational one split in both directions keeps its shape.
TEST(DSShapes, SurfacePartialsMatchDifferences)
{
  const std::vector<double> net = shapesPoints(5 * 6, 3);
  std::vector<double> weights(30);
  for (int i = 0; i < 30; ++i)
    weights[static_cast<size_t>(i)] = 0.6 + std::fabs(std::sin(0.8 * i));
  DS_bspline_surface_pfunc poly(shapesBasis(3, {0.0, 0.4, 1.0}), shapesBasis(3, {-1.0, -0.2, 0.5, 2.0}), net.data(),
                                nullptr, 3, 1, 10, 0, 0, 0, 0);
  DS_nurb_surface_pfunc rational(shapesBasis(3, {0.0, 0.4, 1.0}), shapesBasis(3, {-1.0, -0.2, 0.5, 2.0}), net.data(),
                                 nullptr, weights.data(), 3, 1, 10, 0, 0, 0, 0);
  std::vector<double> uv;
  for (int i = 0; i < 7; ++i)
    uv.push_back(0.03 + 0.137 * i);
  for (int i = 0; i < 7; ++i)
    uv.push_back(-0.93 + 0.41 * ((i * 3) % 7));
  shapesCheckSurfacePartials(&poly, uv, 1e-5);
  shapesCheckSurfacePartials(&rational, uv, 1e-5);

  const std::vector<double> before = shapesEval(&rational, uv, 3);
  const double at[2] = {0.2, 0.1};
  ASSERT_EQ(rational.split_elem(rational.find_elem(at, -1), 2, at), 0);
  EXPECT_EQ(rational.weight_count(), 6 * 7);
  const std::vector<double> after = shapesEval(&rational, uv, 3);
  for (size_t k = 0; k < before.size(); ++k)
    ASSERT_NEAR(after[k], before[k], 1e-11 * (1.0 + std::fabs(before[k])));
}

// Refused edits answer -1 (or 0 for a type that names no direction) and leave the shape as it was.
TEST(DSShapes, RefusedEditsChangeNothing)
{
  const std::vector<double> pts = shapesPoints(8, 3);
  DS_bspline_curve_pfunc closed(shapesBasis(3, {0.0, 0.5, 1.0, 2.0}, {1, 3}), pts.data(), nullptr, 3, 1, 10, 2);
  EXPECT_EQ(closed.end_cond_row_count(), 3); // periodic: 2, one C0 knot: 1
  const std::vector<double> t = shapesSamples(0.0, 2.0, 20);
  const std::vector<double> before = shapesEval(&closed, t, 0);
  EXPECT_EQ(closed.extrapolate(), -1);
  const double nan = std::nan("");
  EXPECT_EQ(closed.split_elem(0, 0, &nan), -1);
  const double outside = 0.7;
  EXPECT_EQ(closed.split_elem(0, 0, &outside), -1);
  EXPECT_EQ(closed.split_elem(9, 0, nullptr), -1);
  EXPECT_EQ(closed.scale_domain(1e-9), -1);
  EXPECT_EQ(closed.get_end_cond(1), -1);
  closed.set_end_cond(1, 0);
  EXPECT_EQ(closed.get_end_cond(0), 2);
  EXPECT_EQ(closed.dof_count(), 8);
  EXPECT_EQ(shapesEval(&closed, t, 0), before);

  const std::vector<double> net = shapesPoints(16, 3);
  DS_bspline_surface_pfunc patch(shapesBasis(3, {0.0, 1.0}), shapesBasis(3, {0.0, 1.0}), net.data(), nullptr, 3, 1, 10,
                                 0, 0, 0, 0);
  EXPECT_EQ(patch.split_elem(0, 3, nullptr), 0);
  EXPECT_EQ(patch.dof_count(), 16);
  EXPECT_EQ(patch.elem_count(), 1);
}

// Ellipse edits: the angle range orders, clips and grows within [0, 2*pi]; elements halve; a remeshed copy
// keeps the shape.
TEST(DSShapes, EllipseRangeAndElements)
{
  const double dofs[6] = {0.5, -0.25, 2.0, 0.0, 0.0, 1.0};
  DS_circ_curve_pfunc arc(2, 4, 1, 10, dofs, -1.0, 3.0);
  EXPECT_DOUBLE_EQ(arc.start_angle(), 0.0);
  EXPECT_EQ(arc.get_end_cond(0), 0);
  EXPECT_EQ(arc.extrapolate(), 0);
  EXPECT_DOUBLE_EQ(arc.start_angle(), 0.0);
  EXPECT_DOUBLE_EQ(arc.end_angle(), 3.15);
  EXPECT_EQ(arc.split_elem(0, 0, nullptr), 0);
  EXPECT_EQ(arc.elem_count(), 8);
  const double t = 3.15 * 3.0 / 8.0;
  EXPECT_EQ(arc.find_elem(&t, 0), 2);
  EXPECT_EQ(arc.find_elem(&t, 1), 3);
  int counts[1] = {5};
  double err = 1.0;
  double def_err = 1.0;
  std::unique_ptr<DS_pfunc> remeshed(arc.make_remeshed_copy(counts, 1, &err, &def_err));
  ASSERT_TRUE(remeshed);
  EXPECT_EQ(remeshed->elem_count(), 5);
  EXPECT_EQ(err, 0.0);
  const std::vector<double> samples = shapesSamples(0.0, 3.15, 30);
  EXPECT_EQ(shapesEval(remeshed.get(), samples, 3), shapesEval(&arc, samples, 3));
  arc.set_end_cond(0, 2);
  EXPECT_EQ(arc.get_end_cond(0), 2);
  double lo[2];
  double hi[2];
  arc.image_box(lo, hi);
  EXPECT_DOUBLE_EQ(lo[0], 0.5 - 2.0);
  EXPECT_DOUBLE_EQ(hi[1], -0.25 + 1.0);
}
