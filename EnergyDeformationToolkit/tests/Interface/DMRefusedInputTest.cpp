#include "DMCstrnInterface.h"
#include "DMLoadInterface.h"
#include "DMModelInterface.h"
#include "DMPfuncInterface.h"
#include "DMSolveInterface.h"
#include "DMTagInterface.h"
#include "DS_curve_dmod.h"
#include "DS_pfunc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace
{
const double kRefusedNan = std::numeric_limits<double>::quiet_NaN();
const double kRefusedInf = std::numeric_limits<double>::infinity();

// A clamped cubic with seven poles on a tilted line off the origin, over [0.5, 2.5].
struct RefusedCurve
{
  int index[5] = {2, 3, 4, 5, 8};
  double knots[5] = {0.5, 1.0, 1.5, 2.0, 2.5};
  std::vector<double> poles;

  RefusedCurve()
  {
    for (int i = 0; i < 7; ++i)
      poles.insert(poles.end(), {4.0 + 0.6 * i, -3.0 + 0.8 * i, 2.0 - 0.3 * i});
  }

  DS_pfunc* Make(int& rtn, const double* dofs = nullptr, int end_cond = 0)
  {
    return DM_make_bspline_curve(rtn, 3, 3, 7, 5, index, knots, const_cast<double*>(dofs ? dofs : poles.data()),
                                 nullptr, end_cond);
  }
};

// What a refused call must leave as it was: the shape, the tags, the weights, the lists.
struct RefusedSnapshot
{
  std::vector<double> poles;
  int tag, counter, elems, cstrns, loads;
  double alpha, beta, dt, mass, damp;

  explicit RefusedSnapshot(DS_dmod* model)
    : poles(model->pfunc->dof_vec(), model->pfunc->dof_vec() + model->pfunc->dof_count() * 3), tag(model->tag),
      counter(model->get_root_dmod()->tag_counter), elems(model->pfunc->elem_count()), cstrns(model->cstrn_count),
      loads(model->load_count), alpha(static_cast<DS_curve_dmod*>(model)->alpha),
      beta(static_cast<DS_curve_dmod*>(model)->beta), dt(model->dt), mass(model->mass), damp(model->damp)
  {
  }

  bool operator==(const RefusedSnapshot&) const = default;
};

struct RefusedRow
{
  std::string what;
  int expected;
  // Runs the call on the model; returns whether it made something (a shape or a model).
  std::function<bool(int& rtn, DS_dmod* model)> call;
};

// A pfunc that a refused maker must not return; deleted when it was made anyway.
bool RefusedMade(DS_pfunc* made)
{
  if (!made)
    return false;
  int rtn = 0;
  DM_delete_pfunc(rtn, made);
  return true;
}

bool RefusedMadeModel(DS_dmod* made, DS_pfunc* shape)
{
  int rtn = 0;
  if (!made)
  {
    DM_delete_pfunc(rtn, shape);
    return false;
  }
  DM_delete_dmod(rtn, made);
  return true;
}
} // namespace

// Bad input to the makers, the setters, the point mover and the tag services is refused with its code before
// anything is made or changed.
TEST(DMRefusedInput, BadInputChangesNothing)
{
  RefusedCurve curve;
  std::vector<double> nanPole = curve.poles;
  nanPole[10] = kRefusedNan;
  std::vector<double> infPole = curve.poles;
  infPole[4] = -kRefusedInf;

  const std::vector<RefusedRow> rows = {
      {"curve of degree 0", -174,
       [&](int& rtn, DS_dmod*) {
         int index[4] = {-1, 0, 1, 2};
         double knots[4] = {0.0, 1.0, 2.0, 3.0};
         return RefusedMade(DM_make_bspline_curve(rtn, 3, 0, 4, 4, index, knots, nullptr, nullptr, 0));
       }},
      {"surface of degree 0 in v", -174,
       [&](int& rtn, DS_dmod*) {
         int iu[2] = {2, 5}, iv[3] = {-1, 0, 1};
         double ku[2] = {0.0, 1.0}, kv[3] = {0.0, 1.0, 2.0};
         return RefusedMade(
           DM_make_bspline_surface(rtn, 3, 3, 4, 2, iu, ku, 0, 3, 3, iv, kv, nullptr, nullptr, 0, 0, 0, 0));
       }},
      {"NaN pole", -123, [&](int& rtn, DS_dmod*) { return RefusedMade(curve.Make(rtn, nanPole.data())); }},
      {"infinite pole", -123, [&](int& rtn, DS_dmod*) { return RefusedMade(curve.Make(rtn, infPole.data())); }},
      {"NaN default pole", -123,
       [&](int& rtn, DS_dmod*) {
         return RefusedMade(DM_make_bspline_curve(rtn, 3, 3, 7, 5, curve.index, curve.knots, curve.poles.data(),
                                                  nanPole.data(), 0));
       }},
      {"NaN pole of a rational curve", -123,
       [&](int& rtn, DS_dmod*) {
         std::vector<double> weights(7, 1.0);
         return RefusedMade(DM_make_nurb_curve(rtn, 3, 3, 7, 5, curve.index, curve.knots, nanPole.data(), nullptr,
                                               weights.data(), 0));
       }},
      {"NaN pole of a surface", -123,
       [&](int& rtn, DS_dmod*) {
         int iu[2] = {2, 5};
         double ku[2] = {0.0, 1.0};
         std::vector<double> net(48, 0.5);
         net[17] = kRefusedNan;
         return RefusedMade(
           DM_make_bspline_surface(rtn, 3, 3, 4, 2, iu, ku, 3, 4, 2, iu, ku, net.data(), nullptr, 0, 0, 0, 0));
       }},
      {"infinite last knot", -176,
       [&](int& rtn, DS_dmod*) {
         double knots[5] = {0.5, 1.0, 1.5, 2.0, kRefusedInf};
         return RefusedMade(
           DM_make_bspline_curve(rtn, 3, 3, 7, 5, curve.index, knots, curve.poles.data(), nullptr, 0));
       }},
      {"end condition 9", -161, [&](int& rtn, DS_dmod*) { return RefusedMade(curve.Make(rtn, nullptr, 9)); }},
      {"end condition -1", -161, [&](int& rtn, DS_dmod*) { return RefusedMade(curve.Make(rtn, nullptr, -1)); }},
      {"circle with a NaN axis", -126,
       [&](int& rtn, DS_dmod*) {
         double circle[9] = {1, 2, 3, 0.6, 0.8, 0, 0, kRefusedNan, 1};
         return RefusedMade(DM_make_circ_curve(rtn, 3, circle, 0.0, 1.0));
       }},
      {"circle with an infinite axis", -126,
       [&](int& rtn, DS_dmod*) {
         double circle[6] = {1, 2, kRefusedInf, 0, 0, 1};
         return RefusedMade(DM_make_circ_curve(rtn, 2, circle, 0.0, 1.0));
       }},
      {"circle with a NaN centre", -123,
       [&](int& rtn, DS_dmod*) {
         double circle[9] = {1, kRefusedNan, 3, 0.6, 0.8, 0, 0, 0, 1};
         return RefusedMade(DM_make_circ_curve(rtn, 3, circle, 0.0, 1.0));
       }},
      {"curve model with an infinite stretch weight", -168,
       [&](int& rtn, DS_dmod*) {
         DS_pfunc* shape = curve.Make(rtn);
         return RefusedMadeModel(
           DM_make_dmod_curve(rtn, shape, nullptr, 0, 2, kRefusedInf, 1.0, 0.0, 0.0, 1.0, 0.0, 0.0), shape);
       }},
      {"curve model with an infinite bend weight", -169,
       [&](int& rtn, DS_dmod*) {
         DS_pfunc* shape = curve.Make(rtn);
         return RefusedMadeModel(
           DM_make_dmod_curve(rtn, shape, nullptr, 0, 2, 1.0, kRefusedInf, 0.0, 0.0, 1.0, 0.0, 0.0), shape);
       }},
      {"curve model with an infinite time step", -157,
       [&](int& rtn, DS_dmod*) {
         DS_pfunc* shape = curve.Make(rtn);
         return RefusedMadeModel(
           DM_make_dmod_curve(rtn, shape, nullptr, 0, 2, 1.0, 1.0, 0.0, 0.0, kRefusedInf, 0.0, 0.0), shape);
       }},
      {"infinite stretch weight", -168,
       [&](int& rtn, DS_dmod* model) {
         double alpha = kRefusedInf;
         DM_set_alpha(rtn, model, &alpha, 0);
         return false;
       }},
      {"NaN bend weight", -169,
       [&](int& rtn, DS_dmod* model) {
         double beta = kRefusedNan;
         DM_set_beta(rtn, model, &beta, 0);
         return false;
       }},
      {"infinite mass", -158,
       [&](int& rtn, DS_dmod* model) {
         DM_set_dynamics(rtn, model, 1.0, kRefusedInf, 0.0, 0);
         return false;
       }},
      {"constraint target moved to NaN", -147,
       [&](int& rtn, DS_dmod* model) {
         double p[3] = {1.0, kRefusedNan, 0.0};
         DM_set_pt_xyz(rtn, model, 5, 0, p, nullptr, 0);
         return false;
       }},
      {"control point moved to infinity", -147,
       [&](int& rtn, DS_dmod* model) {
         double p[3] = {kRefusedInf, 0.0, 0.0};
         DM_set_pt_xyz(rtn, model, -502, 0, p, nullptr, 0);
         return false;
       }},
      {"constraint target dragged along a NaN pick line", -147,
       [&](int& rtn, DS_dmod* model) {
         double p0[3] = {0.0, 0.0, 5.0}, p1[3] = {0.0, kRefusedNan, -5.0};
         DM_set_pt_xyz(rtn, model, 5, 0, p0, p1, 1);
         return false;
       }},
      {"model tag 0", -160,
       [&](int& rtn, DS_dmod* model) {
         DM_set_dmod_tag(rtn, model, 0);
         return false;
       }},
      {"model tag of its constraint", -160,
       [&](int& rtn, DS_dmod* model) {
         DM_set_dmod_tag(rtn, model, 5);
         return false;
       }},
      {"tag counter -7", -160,
       [&](int& rtn, DS_dmod* model) {
         DM_set_tag_count(rtn, model, -7);
         return false;
       }},
      {"tag counter below a tag in use", -160,
       [&](int& rtn, DS_dmod* model) {
         DM_set_tag_count(rtn, model, 4);
         return false;
       }},
      {"split at -2 points", -175,
       [&](int& rtn, DS_dmod* model) {
         double points[2] = {1.2, 1.7};
         DM_split_dmod(rtn, model, 2, -2, points);
         return false;
       }},
      {"constraint with the model's tag", -160,
       [&](int& rtn, DS_dmod* model) {
         double dpt = 1.1;
         DM_add_pt_cstrn(rtn, model, 1, nullptr, 2, &dpt, nullptr, nullptr, nullptr, ds_src_user, DS_CST_POS_1, 1.0, 2);
         return false;
       }},
      {"constraint with another constraint's tag", -160,
       [&](int& rtn, DS_dmod* model) {
         double dpt = 1.1;
         DM_add_pt_cstrn(rtn, model, 1, nullptr, 2, &dpt, nullptr, nullptr, nullptr, ds_src_user, DS_CST_POS_1, 1.0, 5);
         return false;
       }},
      {"spring with a constraint's tag", -160,
       [&](int& rtn, DS_dmod* model) {
         double dpt = 1.1;
         DM_add_spring(rtn, model, 1, 2, &dpt, nullptr, 0, 1.0, 5);
         return false;
       }},
  };

  int rtn = 0;
  DS_dmod* model = DM_make_dmod_curve(rtn, curve.Make(rtn), nullptr, 0, 2, 1.0, 1.0, 0.0, 0.0, 1.0, 0.0, 0.0);
  ASSERT_EQ(rtn, 0);
  double dpt = 1.3;
  ASSERT_EQ(DM_add_pt_cstrn(rtn, model, 1, nullptr, 2, &dpt, nullptr, nullptr, nullptr, ds_src_user, DS_CST_POS_1, 1.0,
                            5),
            5);
  ASSERT_EQ(rtn, 0);
  const RefusedSnapshot before(model);
  for (const RefusedRow& row : rows)
  {
    SCOPED_TRACE(row.what);
    rtn = 0;
    EXPECT_FALSE(row.call(rtn, model));
    EXPECT_EQ(rtn, row.expected);
    EXPECT_TRUE(RefusedSnapshot(model) == before);
  }
  DM_delete_dmod(rtn, model);
}
