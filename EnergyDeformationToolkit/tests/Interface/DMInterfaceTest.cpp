#include "DMCstrnInterface.h"
#include "DMDisplayInterface.h"
#include "DMModelInterface.h"
#include "DMPfuncInterface.h"
#include "DMScaleInterface.h"
#include "DMSolveInterface.h"
#include "DSTolerances.h"
#include "DS_cstrn.h"
#include "DS_curve_dmod.h"
#include "DS_point_cstrn.h"
#include "DS_surface_dmod.h"
#include "KORNurbsDegreeLimits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace
{
// A clamped uniform cubic over [a, b] with n poles, through the interface; poles on a tilted line with a bump.
DS_pfunc* interfaceCurve(int n, double a, double b, bool withDefault = true)
{
  std::vector<int> index;
  std::vector<double> knots;
  const int spans = n - 3;
  for (int i = 0; i <= spans; ++i)
    knots.push_back(a + (b - a) * i / spans);
  index.push_back(2);
  for (int i = 1; i < spans; ++i)
    index.push_back(2 + i);
  index.push_back(n + 1);
  std::vector<double> poles;
  for (int i = 0; i < n; ++i)
    poles.insert(poles.end(), {3.0 + 0.6 * i, -2.0 + 0.8 * i, 1.0 + std::sin(1.1 * i)});
  int rtn = 0;
  DS_pfunc* curve = DM_make_bspline_curve(rtn, 3, 3, n, static_cast<int>(knots.size()), index.data(), knots.data(),
                                          poles.data(), withDefault ? poles.data() : nullptr, 0);
  EXPECT_EQ(rtn, 0);
  return curve;
}

DS_dmod* interfaceCurveModel(int n, double a, double b, double alpha, double beta, double delta, double mass)
{
  int rtn = 0;
  DS_dmod* model =
    DM_make_dmod_curve(rtn, interfaceCurve(n, a, b), nullptr, 0, 2, alpha, beta, 0.0, delta, 1.0, mass, 0.0);
  EXPECT_EQ(rtn, 0);
  return model;
}

std::vector<double> interfacePoles(const DS_dmod* model)
{
  return std::vector<double>(model->pfunc->dof_vec(),
                             model->pfunc->dof_vec() + model->pfunc->dof_count() * model->pfunc->image_dim());
}
} // namespace

// The shape makers: the knot fit, strictly increasing knots, the integration degree, weights and zero poles.
TEST(DMInterface, ShapeMakersCheckTheirArraysInOrder)
{
  int rtn = 0;
  int index[2] = {2, 5};
  double knot[2] = {0.0, 1.0};
  DS_pfunc* curve = DM_make_bspline_curve(rtn, 3, 3, 4, 2, index, knot, nullptr, nullptr, 0);
  ASSERT_EQ(rtn, 0);
  EXPECT_EQ(curve->ntgrl_degree(), 10);
  for (int i = 0; i < 12; ++i)
    EXPECT_EQ(curve->dof_vec()[i], 0.0);
  DM_delete_pfunc(rtn, curve);
  EXPECT_EQ(curve, nullptr);
  DM_delete_pfunc(rtn, curve);
  EXPECT_EQ(rtn, -151);

  int index6[2] = {5, 11};
  DS_pfunc* sextic = DM_make_bspline_curve(rtn, 2, 6, 7, 2, index6, knot, nullptr, nullptr, 0);
  ASSERT_EQ(rtn, 0);
  EXPECT_EQ(sextic->ntgrl_degree(), 12);
  DM_delete_pfunc(rtn, sextic);

  struct Case
  {
    int imageDim, degree, dofCount, knotCount;
    std::vector<int> index;
    std::vector<double> knots;
    int expected;
  };
  const Case cases[] = {
      {0, 3, 4, 2, {2, 5}, {}, -151},              // the later failing check stands
      {3, 40, 41, 2, {39, 79}, {0.0, 1.0}, -172},  // degree above 39
      {3, 3, 5, 3, {2, 2, 6}, {0.0, 0.5, 1.0}, -176},   // positions not increasing
      {3, 3, 5, 3, {2, 3, 6}, {0.0, 0.5, 0.5}, -176},   // knots not increasing
      {3, 3, 5, 3, {-2, 3, 6}, {0.0, 0.5, 1.0}, -176},  // first position below -1
      {3, 3, 6, 3, {2, 3, 6}, {0.0, 0.5, 1.0}, -176},   // does not fit the dof count
      {-1, -1, 4, 0, {2, 5}, {0.0, 1.0}, -175},
  };
  for (const Case& c : cases)
  {
    rtn = 0;
    DS_pfunc* made = DM_make_bspline_curve(rtn, c.imageDim, c.degree, c.dofCount, c.knotCount,
                                           const_cast<int*>(c.index.data()),
                                           c.knots.empty() ? nullptr : const_cast<double*>(c.knots.data()), nullptr,
                                           nullptr, 0);
    EXPECT_EQ(rtn, c.expected);
    EXPECT_EQ(made, nullptr);
  }
  // Weights must be positive and finite.
  double weights[4] = {1.0, 0.0, 1.0, 1.0};
  EXPECT_EQ(DM_make_nurb_curve(rtn, 3, 3, 4, 2, index, knot, nullptr, nullptr, weights, 0), nullptr);
  EXPECT_EQ(rtn, -123);
  weights[1] = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(DM_make_nurb_curve(rtn, 3, 3, 4, 2, index, knot, nullptr, nullptr, weights, 0), nullptr);
  EXPECT_EQ(rtn, -123);
  // A circle whose axes are parallel.
  double circle[9] = {0, 0, 0, 1, 0, 0, 2, 0, 0};
  EXPECT_EQ(DM_make_circ_curve(rtn, 3, circle, 0.0, 1.0), nullptr);
  EXPECT_EQ(rtn, -126);
  EXPECT_EQ(DM_make_circ_curve(rtn, 3, circle, 0.0, 7.0), nullptr);
  EXPECT_EQ(rtn, -126);
}

// Shape evaluation: unit coordinates, a point off the domain, and only the asked derivatives of a surface.
TEST(DMInterface, ShapeEvaluationInUnitAndOwnSpace)
{
  DS_pfunc* curve = interfaceCurve(8, -1.0, 3.0);
  int rtn = 0;
  double half = 0.5, own = 1.0, out1[3], out2[3], du[3];
  DM_eval_pfunc(rtn, curve, 1, &half, out1, du, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
  ASSERT_EQ(rtn, 0);
  EXPECT_EQ(half, 0.5);
  DM_eval_pfunc(rtn, curve, 2, &own, out2, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                nullptr);
  for (int c = 0; c < 3; ++c)
    EXPECT_NEAR(out1[c], out2[c], 1e-14);
  double beyond = 1.5;
  DM_eval_pfunc(rtn, curve, 1, &beyond, out1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                nullptr);
  EXPECT_EQ(rtn, -123);
  DM_eval_pfunc(rtn, curve, 0, &half, out1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                nullptr);
  EXPECT_EQ(rtn, -207);
  double lo = 0.0, hi = 0.0;
  DM_get_pfunc_domain_min(rtn, curve, 1, &lo);
  DM_get_pfunc_domain_max(rtn, curve, 1, &hi);
  EXPECT_EQ(lo, 0.0);
  EXPECT_EQ(hi, 1.0);
  EXPECT_EQ(DM_get_pfunc_dof_count(rtn, nullptr), -151);
  EXPECT_EQ(DM_get_pfunc_image_dim(rtn, nullptr), 0);
  DM_delete_pfunc(rtn, curve);
}

// Model makers: each check with its code, the last failing one standing; NaN fails every test.
TEST(DMInterface, ModelMakersCheckTheirWeights)
{
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case
  {
    int tag;
    double alpha, beta, delta, dt, mass;
    int expected;
  };
  const Case cases[] = {
      {-1, 1, 1, 0, 1, 0, 0},          {1000, 1, 0, 0, 1, 0, 0},      {0, 1, 1, 0, 1, 0, -160},
      {-2, 1, 1, 0, 1, 0, -160},       {2, 0, 0, 0, 1, 0, -171},      {2, -1, 0, 0, 1, 0, -171},
      {2, nan, 1, 0, 1, 0, -168},      {2, 1, 1, -1, 1, 0, -170},     {2, 1, 1, 51, 1, 0, -170},
      {2, 1, 1, nan, 1, 0, -170},      {2, 1, 1, 0, DS_tolerance, 0, -157}, {2, 1, 1, 0, 1, -1, -158},
  };
  for (const Case& c : cases)
  {
    int rtn = 0;
    DS_pfunc* shape = interfaceCurve(6, 0.0, 1.0);
    DS_dmod* model = DM_make_dmod_curve(rtn, shape, nullptr, 0, c.tag, c.alpha, c.beta, 0.0, c.delta, c.dt, c.mass, 0.0);
    EXPECT_EQ(rtn, c.expected) << c.tag << " " << c.alpha << " " << c.delta;
    if (model)
      DM_delete_dmod(rtn, model);
    else
      DM_delete_pfunc(rtn, shape);
  }
  // A curve shape for a surface model is refused, and a surface model with no weight at all is accepted.
  int rtn = 0;
  DS_pfunc* curve = interfaceCurve(6, 0.0, 1.0);
  EXPECT_EQ(DM_make_dmod_surface(rtn, curve, nullptr, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0), nullptr);
  EXPECT_EQ(rtn, -122);
  DM_delete_pfunc(rtn, curve);
  EXPECT_EQ(DM_copy_dmod(rtn, nullptr, 0), nullptr);
  EXPECT_EQ(rtn, -215);
}

// A shape with elements 0.1 long is scaled up to 0.3: the model's scale is 3, model space keeps the shape's
// domain as given, the shape's own space is three times it; evaluation in model space scales the point.
TEST(DMInterface, SmallElementsAreRescaledAndSpacesConvert)
{
  DS_dmod* model = interfaceCurveModel(13, 0.0, 1.0, 1.0, 0.0, 0.0, 0.0);
  int rtn = 0;
  EXPECT_NEAR(DM_get_dmod_domain_scale(rtn, model), 3.0, 1e-12);
  double lo = 0.0, hi = 0.0;
  DM_get_dmod_domain_max(rtn, model, 0, &hi);
  EXPECT_NEAR(hi, 1.0, 1e-12);
  DM_get_dmod_domain_max(rtn, model, 2, &hi);
  EXPECT_NEAR(hi, 3.0, 1e-12);
  DM_get_dmod_domain_min(rtn, model, 1, &lo);
  EXPECT_EQ(lo, 0.0);
  double uv = 0.5;
  DM_scale_unit_dpt_to_dmod(rtn, model, 1, &uv);
  EXPECT_NEAR(uv, 0.5, 1e-14);
  DM_scale_dmod_dpt_to_pfunc(rtn, model, 1, &uv);
  EXPECT_NEAR(uv, 1.5, 1e-14);
  double dpt = 0.25, W[3];
  DM_eval_dmod(rtn, model, 0, &dpt, W, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
  EXPECT_EQ(rtn, 0);
  EXPECT_NEAR(dpt, 0.75, 1e-14);
  // The slack is DS_tolerance * 0.001; an array leaves a failing point whole.
  double slightly = 1.0 + 0.0005 * DS_tolerance, beyond = 1.0 + 0.002 * DS_tolerance;
  DM_scale_unit_dpt_to_dmod(rtn, model, 1, &slightly);
  EXPECT_EQ(rtn, 0);
  DM_scale_unit_dpt_to_dmod(rtn, model, 1, &beyond);
  EXPECT_EQ(rtn, -123);
  double pts[3] = {0.2, 0.4, 7.0};
  DM_scale_unit_dpt_array_to_pfunc(rtn, model->pfunc, 1, 3, pts);
  EXPECT_EQ(rtn, -123);
  EXPECT_NEAR(pts[1], 1.2, 1e-14);
  EXPECT_EQ(pts[2], 7.0);
  DM_scale_unit_dpt_to_dmod(rtn, model, 2, &uv);
  EXPECT_EQ(rtn, -122);
  DM_delete_dmod(rtn, model);
  EXPECT_EQ(model, nullptr);
  DM_delete_dmod(rtn, model);
  EXPECT_EQ(rtn, -151);
}

// DM_solve's codes: no iteration gives 0; a free block left singular (stretch and bend alone) -138 with the
// shape kept; conflicting points -137; an iterative solve that keeps moving -138 with the start shape.
TEST(DMInterface, SolveReportsAndKeepsTheStartShape)
{
  int rtn = 0;
  DS_dmod* free = interfaceCurveModel(7, 0.0, 1.0, 1.0, 1.0, 0.0, 0.0);
  const std::vector<double> start = interfacePoles(free);
  DM_solve(rtn, free, 0, 0.0);
  EXPECT_EQ(rtn, 0);
  DM_solve(rtn, free, -2, 0.0);
  EXPECT_EQ(rtn, 0);
  DM_solve(rtn, free, -1, 0.0);
  EXPECT_EQ(rtn, -138);
  EXPECT_EQ(interfacePoles(free), start);

  double dpt = 0.4, W[3];
  DM_eval_pfunc(rtn, free->pfunc, 2, &dpt, W, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                nullptr);
  double above[3] = {W[0], W[1], W[2] + 1.0};
  free->add_cstrn(new DS_point_cstrn(free, nullptr, ds_src_user, nullptr, &dpt, W, nullptr, nullptr, nullptr, nullptr,
                                     DS_CST_POS_1, 1.0, 1.0, 10, nullptr),
                  1);
  free->add_cstrn(new DS_point_cstrn(free, nullptr, ds_src_user, nullptr, &dpt, above, nullptr, nullptr, nullptr,
                                     nullptr, DS_CST_POS_1, 1.0, 1.0, 11, nullptr),
                  1);
  DM_solve(rtn, free, -1, 0.0);
  EXPECT_EQ(rtn, -137);
  EXPECT_EQ(interfacePoles(free), start);
  DM_delete_dmod(rtn, free);

  DS_dmod* moving = interfaceCurveModel(8, 0.0, 1.0, 1.0, 0.0, 0.0, 50.0);
  moving->pfunc->dof_vec()[7] += 1.0;
  moving->flags |= DMOD_DEF_SHAPE_DIRTY;
  const std::vector<double> pushed = interfacePoles(moving);
  DM_solve(rtn, moving, -1, 0.0);
  EXPECT_EQ(rtn, -138);
  EXPECT_EQ(interfacePoles(moving), pushed);
  DM_delete_dmod(rtn, moving);
}

// Two point constraints on a tilted curve off the origin: at one u, or so close that their rows are the same
// to a share far below rounding of a solve, they conflict when their targets differ and are one constraint
// when they agree; apart, both are met.
TEST(DMInterface, NearlyCoincidentPointConstraintsConflictLikeCoincidentOnes)
{
  struct Case
  {
    double u1, u2; // constraint parameters, in the shape's own coordinates
    double gap;    // the second target lies this far from the first along a tilted direction
    int expected;
  };
  const Case cases[] = {
      {0.7, 0.7, 1.0, -137}, {0.7, 0.7 + 1e-12, 1.0, -137}, {0.7, 0.7 + 1e-12, 0.0, 0},
      {0.31, 0.31 + 1e-11, 0.25, -137}, {0.7, 0.95, 1.0, 0},
  };
  const double tilt[3] = {0.48, -0.6, 0.64}; // unit length
  for (const Case& c : cases)
  {
    SCOPED_TRACE(testing::Message() << c.u1 << " " << c.u2 << " " << c.gap);
    DS_dmod* model = interfaceCurveModel(7, 0.0, 1.0, 1.0, 1.0, 0.0, 0.0);
    int rtn = 0;
    double u1 = c.u1, u2 = c.u2, W1[3], W2[3];
    DM_eval_pfunc(rtn, model->pfunc, 2, &u1, W1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                  nullptr, nullptr);
    DM_eval_pfunc(rtn, model->pfunc, 2, &u2, W2, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                  nullptr, nullptr);
    double target1[3], target2[3];
    for (int k = 0; k < 3; ++k)
    {
      target1[k] = W1[k] + 0.2 * tilt[k];
      target2[k] = (c.u2 - c.u1 > 0.1 ? W2[k] - 0.3 * tilt[k] : target1[k] + c.gap * tilt[k]);
    }
    DM_add_pt_cstrn(rtn, model, 1, nullptr, 2, &u1, target1, nullptr, nullptr, ds_src_user, DS_CST_POS_1, 1.0, -1);
    ASSERT_EQ(rtn, 0);
    DM_add_pt_cstrn(rtn, model, 1, nullptr, 2, &u2, target2, nullptr, nullptr, ds_src_user, DS_CST_POS_1, 1.0, -1);
    ASSERT_EQ(rtn, 0);
    DM_solve(rtn, model, 1, 0.0);
    EXPECT_EQ(rtn, c.expected);
    // No pole runs off to meet a near-duplicate row; a sound pair is met exactly.
    for (const double pole : interfacePoles(model))
      EXPECT_LT(std::fabs(pole), 20.0);
    if (c.expected == 0)
    {
      for (const auto& [u, target] : {std::pair{u1, target1}, std::pair{u2, target2}})
      {
        double at = u, W[3];
        DM_eval_pfunc(rtn, model->pfunc, 2, &at, W, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                      nullptr, nullptr);
        for (int k = 0; k < 3; ++k)
          EXPECT_NEAR(W[k], target[k], 1e-9);
      }
    }
    DM_delete_dmod(rtn, model);
  }
}

// Weight setters: a weight the kernel refuses anywhere in the walk leaves every patch as it was and reports
// -171; checks end the call at once.
TEST(DMInterface, RefusedWeightsChangeNothingOverTheWalk)
{
  int rtn = 0;
  DS_dmod* root = interfaceCurveModel(7, 0.0, 1.0, 1.0, 1.0, 1.0, 0.0);
  auto* patch = new DS_curve_dmod(interfaceCurve(7, 0.0, 1.0), 3, 0, 1.0, 0.0, 0.0, 1.0, 1.0, 0.0, 0.0);
  ASSERT_EQ(root->add_child_patch(patch), 0);
  root->flags = patch->flags = 0;
  double zero = 0.0;
  DM_set_alpha(rtn, root, &zero, 1);
  EXPECT_EQ(rtn, -171);
  EXPECT_EQ(static_cast<DS_curve_dmod*>(root)->alpha, 1.0);
  EXPECT_EQ(patch->alpha, 1.0);
  EXPECT_EQ(root->flags | patch->flags, 0u);
  double two = 2.0;
  DM_set_alpha(rtn, root, &two, 1);
  EXPECT_EQ(rtn, 0);
  EXPECT_EQ(patch->alpha, 2.0);
  DM_set_alpha(rtn, root, &two, 3);
  EXPECT_EQ(rtn, -155);
  double negative = -1.0;
  DM_set_alpha(rtn, root, &negative, 0);
  EXPECT_EQ(rtn, -168);
  DM_set_delta(rtn, root, 60.0, 0);
  EXPECT_EQ(rtn, -170);
  DM_set_dynamics(rtn, root, DS_tolerance, 1.0, 0.0, 0);
  EXPECT_EQ(rtn, -157);
  EXPECT_EQ(DM_get_default_shape(rtn, nullptr), -151);
  EXPECT_EQ(DM_set_mesh_count(rtn, root, 5, 0, 0), 1);
  EXPECT_EQ(rtn, 0);
  EXPECT_EQ(DM_set_mesh_count(rtn, root, 0, 5, 3), -155);
  int handles = 0, shapes = 5;
  DM_set_draw_state(rtn, root, 0, 1);
  DM_get_draw_count(rtn, root, handles, shapes, 0);
  EXPECT_EQ(handles, 1);
  EXPECT_EQ(shapes, 0);
  DM_set_disp_gain(rtn, root, 1e-9, 0);
  EXPECT_EQ(rtn, -186);
  EXPECT_EQ(DM_get_domain_dim(rtn, nullptr), -151);
  DM_delete_dmod(rtn, root);
}

namespace
{
// A wavy Bezier curve of the degree over [0, 2], its poles in a tilted frame far off the origin.
DS_pfunc* interfaceBezier(int& rtn, int degree)
{
  int index[2] = {degree - 1, 2 * degree - 1};
  double knot[2] = {0.0, 2.0};
  std::vector<double> poles;
  for (int i = 0; i <= degree; ++i)
  {
    const double a = 1.3 * i, b = 2.5 * std::sin(0.9 * i), c = 1.5 * std::cos(1.3 * i);
    poles.insert(poles.end(), {4100.0 + 0.8 * a - 0.36 * b + 0.48 * c, -2600.0 + 0.6 * a + 0.48 * b - 0.64 * c,
                               5300.0 + 0.8 * b + 0.6 * c});
  }
  return DM_make_bspline_curve(rtn, 3, degree, degree + 1, 2, index, knot, poles.data(), poles.data(), 0);
}

std::vector<double> interfaceSamples(DS_pfunc* pfunc)
{
  std::vector<double> points;
  for (int k = 0; k <= 400; ++k)
  {
    int rtn = 0;
    double at = k / 400.0, W[3];
    DM_eval_pfunc(rtn, pfunc, 1, &at, W, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                  nullptr);
    EXPECT_EQ(rtn, 0);
    points.insert(points.end(), W, W + 3);
  }
  return points;
}
} // namespace

// The shape makers take a degree up to the highest one the kernel raises to and refuse the next with
// -172; the elevation reaches that degree keeping the shape, and is refused past it with every patch
// left as it was.
TEST(DMInterface, DegreesStopAtTheRaisedDegreeBound)
{
  const int bound = static_cast<int>(KORNurbsDegreeLimits::kMaxRaisedDegree);
  int rtn = 0;
  EXPECT_EQ(interfaceBezier(rtn, bound + 1), nullptr);
  EXPECT_EQ(rtn, -172);
  int index3[2] = {2, 5}, indexPast[2] = {bound, 2 * bound + 1};
  double knot[2] = {0.0, 1.0};
  EXPECT_EQ(DM_make_bspline_surface(rtn, 3, 3, 4, 2, index3, knot, bound + 1, bound + 2, 2, indexPast, knot, nullptr,
                                    nullptr, 0, 0, 0, 0),
            nullptr);
  EXPECT_EQ(rtn, -172);

  DS_pfunc* shape = interfaceBezier(rtn, bound - 1);
  ASSERT_EQ(rtn, 0);
  const std::vector<double> before = interfaceSamples(shape);
  DS_dmod* model = DM_make_dmod_curve(rtn, shape, nullptr, 0, 2, 1.0, 1.0, 0.0, 0.0, 1.0, 0.0, 0.0);
  ASSERT_EQ(rtn, 0);
  DM_elevate_dmod_degree(rtn, model, 0);
  EXPECT_EQ(rtn, 0);
  int degree = 0, unused = 0;
  DM_get_dmod_degree(rtn, model, degree, unused);
  EXPECT_EQ(degree, bound);
  const std::vector<double> raised = interfaceSamples(model->pfunc);
  double gap = 0.0;
  for (size_t k = 0; k < before.size(); k += 3)
    gap = std::max(gap,
                   std::hypot(raised[k] - before[k], raised[k + 1] - before[k + 1], raised[k + 2] - before[k + 2]));
  EXPECT_LT(gap, 1e-3);

  const std::vector<double> poles = interfacePoles(model);
  DM_elevate_dmod_degree(rtn, model, 1);
  EXPECT_EQ(rtn, -172);
  DM_get_dmod_degree(rtn, model, degree, unused);
  EXPECT_EQ(degree, bound);
  EXPECT_EQ(interfacePoles(model), poles);
  DM_delete_dmod(rtn, model);
}
