#include "../Constraints/CstrnTestRig.h"
#include "DMCstrnInterface.h"
#include "DMErrorFrame.h"
#include "DMLoadInterface.h"
#include "DMModelInterface.h"
#include "DMPickInterface.h"
#include "DMShapeSettingsInterface.h"
#include "DMSolveInterface.h"
#include "DMTagInterface.h"
#include "DSSupportCallbacks.h"
#include "DSTolerances.h"
#include "DS_curve_load.h"
#include "DS_dmod.h"
#include "DS_point_cstrn.h"
#include "DS_vector_spring_load.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace crig = cstrn_rig;

namespace
{
constexpr int kPickDofs = 1, kPickCstrns = 4, kPickLoads = 8;

// A tilted bicubic of 6 x 6 poles over [0, 1] x [0, 2] off the origin, as a root model drawn under draw_state.
DS_dmod* pickModel(int draw_state)
{
  int rtn = 0;
  DS_dmod* model = DM_make_dmod_surface(rtn, crig::Surface(6), nullptr, draw_state, 2, 1.0, 1.0, 0.0, 1.0, 1.0, 0.0,
                                        0.0, 0.0, 1.0, 0.0, 0.0);
  EXPECT_EQ(rtn, 0);
  return model;
}

// Point and unit normal of the model's shape at a domain point of its own space.
void pickFrame(DS_dmod* model, const double* uv, double* W, double* n)
{
  double du[3], dv[3];
  double pt[2] = {uv[0], uv[1]};
  int rtn = 0;
  DM_eval_dmod(rtn, model, 2, pt, W, du, dv, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
  ASSERT_EQ(rtn, 0);
  n[0] = du[1] * dv[2] - du[2] * dv[1];
  n[1] = du[2] * dv[0] - du[0] * dv[2];
  n[2] = du[0] * dv[1] - du[1] * dv[0];
  const double len = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
  for (int c = 0; c < 3; ++c)
    n[c] /= len;
}

// The line through q along d, as two points 4 units either side.
void pickLine(const double* q, const double* d, double* p0, double* p1)
{
  for (int c = 0; c < 3; ++c)
  {
    p0[c] = q[c] + 4.0 * d[c];
    p1[c] = q[c] - 4.0 * d[c];
  }
}

DS_pfunc* pickDomainLine(double u0, double v0, double u1, double v1)
{
  const double a[2] = {u0, v0}, b[2] = {u1, v1};
  return crig::DomainLine(a, b);
}
} // namespace

// A line through pole k names the pole (-500 - k, rtn_err -120) and makes its patch active; nothing under the
// line answers -120 with pt_index -1.
TEST(DMPickInterface, LineThroughAPoleNamesIt)
{
  DS_dmod* model = pickModel(kPickDofs);
  const double* poles = model->pfunc->dof_vec();
  const double dir[3] = {0.36, -0.48, 0.8};
  for (const int k : {0, 7, 20, 35})
  {
    double p0[3], p1[3];
    pickLine(poles + 3 * k, dir, p0, p1);
    int rtn = 0, index = 99;
    EXPECT_EQ(DM_find_tag_by_image_line(rtn, model, p0, p1, 0.05, index), -500 - k) << k;
    EXPECT_EQ(rtn, -120);
    EXPECT_EQ(index, k);
  }
  double far0[3] = {100.0, 100.0, 100.0}, far1[3] = {101.0, 100.0, 100.0};
  int rtn = 0, index = 99;
  EXPECT_EQ(DM_find_tag_by_image_line(rtn, model, far0, far1, 0.05, index), -120);
  EXPECT_EQ(rtn, -120);
  EXPECT_EQ(index, -1);
  DM_delete_dmod(rtn, model);
}

// A curve load nearer the line than a point constraint still loses to it; without the constraint the load is
// picked. Control points are not drawn here.
TEST(DMPickInterface, PointConstraintBeatsACurveLoadAtAnyDistance)
{
  DS_dmod* model = pickModel(kPickCstrns | kPickLoads);
  int rtn = 0;
  const int load = DM_add_crv_load(rtn, model, 1, 2, pickDomainLine(0.5, 0.2, 0.5, 1.8), nullptr, 1.0, -1);
  ASSERT_EQ(rtn, 0);
  // The line meets the load's curve at (0.5, 1.0) along the normal there and passes 0.2 off the surface point
  // at (0.6, 1.0).
  const double onLoad[2] = {0.5, 1.0}, atCstrn[2] = {0.6, 1.0};
  double A[3], nA[3], B[3], nB[3];
  pickFrame(model, onLoad, A, nA);
  pickFrame(model, atCstrn, B, nB);
  double p0[3], p1[3], dir[3];
  for (int c = 0; c < 3; ++c)
    dir[c] = B[c] + 0.2 * nB[c] - A[c];
  for (int c = 0; c < 3; ++c)
  {
    p0[c] = A[c] - 2.0 * dir[c];
    p1[c] = A[c] + 3.0 * dir[c];
  }
  int index = -7;
  EXPECT_EQ(DM_find_tag_by_image_line(rtn, model, p0, p1, 0.5, index), load);
  EXPECT_EQ(rtn, 0);

  double dpt[2] = {atCstrn[0], atCstrn[1]};
  const int cstrn =
    DM_add_pt_cstrn(rtn, model, 1, nullptr, 2, dpt, nullptr, nullptr, nullptr, ds_src_user, DS_CST_POS_1, 1.0, -1);
  ASSERT_EQ(rtn, 0);
  // The kernel's own measures: the load is the nearer of the two.
  int which = 0;
  double loadDist = -1.0, cstrnDist = -1.0, u = 0.0;
  DS_dmod* owner = nullptr;
  ASSERT_NE(model->find_load_by_image_line(p0, p1, 0.5, &which, &loadDist, &u, &owner, kPickLoads, 2), nullptr);
  ASSERT_NE(model->find_cstrn_by_image_line(p0, p1, 0.5, &which, &cstrnDist, &u, &owner, kPickCstrns, 2, 2), nullptr);
  EXPECT_LT(loadDist, cstrnDist);
  EXPECT_EQ(DM_find_tag_by_image_line(rtn, model, p0, p1, 0.5, index), cstrn);
  EXPECT_EQ(rtn, 0);
  DM_delete_dmod(rtn, model);
}

namespace
{
// A stand-in for the modeler's intersection: a hit at a fixed shape point, with an image point left wrong
// for the caller to re-evaluate.
double gPickHitUv[2] = {0.0, 0.0};
int pickStubHit(DS_pfunc*, double*, double*, double* image_pt, double& iline_u, double* pfunc_uv)
{
  image_pt[0] = image_pt[1] = image_pt[2] = 0.0;
  iline_u = 0.25;
  pfunc_uv[0] = gPickHitUv[0];
  pfunc_uv[1] = gPickHitUv[1];
  return 1;
}
} // namespace

// The hit comes back as the shape's point at the hit's domain point, in each domain space.
TEST(DMPickInterface, IntersectionGivesTheDomainPointInEachSpace)
{
  DSSupportCallbacks stub;
  stub.xsect_pfunc_2d_with_iline = pickStubHit;
  const DSSupportCallbacksScope scope(&stub);
  DS_dmod* model = pickModel(kPickDofs);
  gPickHitUv[0] = 0.35;
  gPickHitUv[1] = 1.3;
  double W[3], n[3], p0[3], p1[3];
  pickFrame(model, gPickHitUv, W, n);
  pickLine(W, n, p0, p1);
  struct Case
  {
    int domain_flag;
    double u, v;
  };
  // The unit space halves v; the model's domain is the shape's (scale 1).
  for (const Case& k : {Case{2, 0.35, 1.3}, Case{1, 0.35, 0.65}, Case{0, 0.35, 1.3}})
  {
    int rtn = -1;
    double u = -1.0, domain[2] = {-1.0, -1.0}, image[3] = {0.0, 0.0, 0.0};
    DM_xsect_dmod_by_image_line(rtn, model, 0, p0, p1, 0.01, u, k.domain_flag, domain, image);
    ASSERT_EQ(rtn, 0) << k.domain_flag;
    EXPECT_NEAR(domain[0], k.u, 1e-14);
    EXPECT_NEAR(domain[1], k.v, 1e-14);
    for (int c = 0; c < 3; ++c)
      EXPECT_NEAR(image[c], W[c], 1e-12);
    EXPECT_EQ(u, 0.25);
  }
  int rtn = 0;
  DM_delete_dmod(rtn, model);
}

// Bad input per function: the code, the result where there is one, and nothing changed (outputs, counter,
// active patch, tolerances).
TEST(DMPickInterface, BadInputTables)
{
  DS_dmod* model = pickModel(kPickDofs | kPickCstrns | kPickLoads);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  double p[3] = {0.0, 0.0, 0.0}, q[3] = {1.0, 1.0, 1.0}, bad[3] = {nan, 0.0, 0.0};
  const int counter = model->tag_counter;
  struct PickCase
  {
    const char* what;
    DS_dmod* model;
    double *p0, *p1;
    double max_dist;
    int code;
  };
  const PickCase picks[] = {
    {"null model", nullptr, p, q, 1.0, -102},     {"null p0", model, nullptr, q, 1.0, -102},
    {"null p1", model, p, nullptr, 1.0, -102},    {"max_dist 0", model, p, q, 0.0, -167},
    {"max_dist NaN", model, p, q, nan, -167},     {"max_dist tiny", model, p, q, DS_tolerance * 0.001, -167},
    {"NaN point", model, bad, q, 1.0, -102},
  };
  for (const PickCase& k : picks)
  {
    int rtn = 0, index = 42;
    EXPECT_EQ(DM_find_tag_by_image_line(rtn, k.model, k.p0, k.p1, k.max_dist, index), k.code) << k.what;
    EXPECT_EQ(rtn, k.code) << k.what;
    EXPECT_EQ(index, 42) << k.what;
  }

  double domain[2] = {7.0, 7.0}, image[3] = {7.0, 7.0, 7.0}, u = 7.0;
  struct XsectCase
  {
    const char* what;
    std::function<void(int&)> call;
    int code;
  };
  double far0[3] = {100.0, 100.0, 100.0}, far1[3] = {101.0, 100.0, 100.0};
  const XsectCase xsects[] = {
    {"null model", [&](int& r) { DM_xsect_dmod_by_image_line(r, nullptr, 0, p, q, 1.0, u, 2, domain, image); }, -151},
    {"null p1", [&](int& r) { DM_xsect_dmod_by_image_line(r, model, 0, p, nullptr, 1.0, u, 2, domain, image); }, -151},
    {"null domain_pt", [&](int& r) { DM_xsect_dmod_by_image_line(r, model, 0, p, q, 1.0, u, 2, nullptr, image); }, -150},
    {"null image_pt", [&](int& r) { DM_xsect_dmod_by_image_line(r, model, 0, p, q, 1.0, u, 2, domain, nullptr); }, -150},
    {"domain_flag 3", [&](int& r) { DM_xsect_dmod_by_image_line(r, model, 0, p, q, 1.0, u, 3, domain, image); }, -207},
    {"NaN point", [&](int& r) { DM_xsect_dmod_by_image_line(r, model, 0, bad, q, 1.0, u, 2, domain, image); }, -151},
    {"no hit", [&](int& r) { DM_xsect_dmod_by_image_line(r, model, 2, far0, far1, 0.01, u, 2, domain, image); }, -148},
  };
  for (const XsectCase& k : xsects)
  {
    int rtn = 0;
    k.call(rtn);
    EXPECT_EQ(rtn, k.code) << k.what;
    EXPECT_EQ(u, 7.0) << k.what;
  }

  // Tolerances: a distance tolerance not positive (or not finite) is refused with both kept.
  double dist = 0.0, ang = 0.0;
  int rtn = -5;
  DM_get_tolerance(rtn, dist, ang);
  EXPECT_EQ(rtn, 0);
  EXPECT_EQ(dist, DS_tolerance);
  EXPECT_EQ(ang, DS_angle_tol);
  for (const double d : {0.0, -1e-6, nan, std::numeric_limits<double>::infinity()})
  {
    DM_set_tolerance(rtn, d, 1e-3);
    EXPECT_EQ(rtn, -178) << d;
    EXPECT_EQ(DS_tolerance, dist);
    EXPECT_EQ(DS_angle_tol, ang);
  }
  DM_set_tolerance(rtn, 2e-6, -1.0);
  EXPECT_EQ(rtn, 0);
  EXPECT_EQ(DS_tolerance, 2e-6);
  EXPECT_EQ(DS_angle_tol, -1.0);
  DM_set_tolerance(rtn, dist, ang);
  EXPECT_EQ(DS_tolerance, dist);

  // The vector spring: the codes of its patch and point, and nothing added.
  double dpt[2] = {0.5, 0.5}, vec[3] = {0.0, 0.0, 1.0};
  struct SpringCase
  {
    const char* what;
    std::function<int(int&)> call;
    int code;
  };
  const SpringCase springs[] = {
    {"null model", [&](int& r) { return DM_add_VectorSpring(r, nullptr, 1, 2, 0, dpt, vec, 1, 1.0, -1); }, -102},
    {"tag_flag 0", [&](int& r) { return DM_add_VectorSpring(r, model, 0, 2, 0, dpt, vec, 1, 1.0, -1); }, -152},
    {"no patch 9", [&](int& r) { return DM_add_VectorSpring(r, model, 9, 2, 0, dpt, vec, 1, 1.0, -1); }, -114},
    {"null dpt", [&](int& r) { return DM_add_VectorSpring(r, model, 1, 2, 0, nullptr, vec, 1, 1.0, -1); }, -151},
    {"null vec given", [&](int& r) { return DM_add_VectorSpring(r, model, 1, 2, 0, dpt, nullptr, 1, 1.0, -1); }, -151},
    {"tag 0", [&](int& r) { return DM_add_VectorSpring(r, model, 1, 2, 0, dpt, vec, 1, 1.0, 0); }, -160},
  };
  for (const SpringCase& k : springs)
  {
    int r = 0;
    EXPECT_EQ(k.call(r), k.code) << k.what;
    EXPECT_EQ(r, k.code) << k.what;
  }
  EXPECT_EQ(model->loads, nullptr);
  EXPECT_EQ(model->tag_counter, counter);
  EXPECT_EQ(model->active_patch, model);
  DM_delete_dmod(rtn, model);
}

// A point off the domain is refused (-123): a tag the call drew goes back while the counter still holds it; a
// caller's tag never moves the counter. A placed spring holds the converted point and its target.
TEST(DMPickInterface, VectorSpringPlacesItsPointAndGivesBackOnlyItsOwnTag)
{
  DS_dmod* model = pickModel(0);
  int rtn = 0;
  const int counter = model->tag_counter;
  double off[2] = {0.5, 2.5}, vec[3] = {0.0, 0.6, 0.8};
  EXPECT_EQ(DM_add_VectorSpring(rtn, model, 1, 2, 1, off, vec, 1, 1.0, -1), -123);
  EXPECT_EQ(rtn, -123);
  EXPECT_EQ(model->tag_counter, counter);
  // The caller's tag equals the counter (a tag no object holds): the counter stays.
  DM_set_tag_count(rtn, model, counter + 10);
  EXPECT_EQ(DM_add_VectorSpring(rtn, model, 1, 2, 1, off, vec, 1, 1.0, counter + 10), -123);
  EXPECT_EQ(model->tag_counter, counter + 10);
  DM_set_tag_count(rtn, model, counter);
  EXPECT_EQ(model->loads, nullptr);

  double unit[2] = {0.25, 0.75};
  const int tag = DM_add_VectorSpring(rtn, model, 1, 1, 1, unit, vec, 1, 3.0, -1);
  ASSERT_EQ(rtn, 0);
  EXPECT_EQ(tag, counter + 1);
  EXPECT_EQ(model->tag_counter, tag);
  ASSERT_NE(model->loads, nullptr);
  auto* spring = static_cast<DS_vector_spring_load*>(model->loads);
  EXPECT_EQ(spring->tag(), tag);
  EXPECT_EQ(spring->gain(), 3.0);
  EXPECT_NEAR(spring->domain_pt()[0], 0.25, 1e-15);
  EXPECT_NEAR(spring->domain_pt()[1], 1.5, 1e-15);
  for (int c = 0; c < 3; ++c)
    EXPECT_EQ(spring->target_tangents()[c], vec[c]);

  // Its kernel twin, built by hand on a second model: both solve to the same poles, moved from the start.
  DS_dmod* twin = pickModel(0);
  const double at[2] = {0.25, 1.5};
  twin->add_load(new DS_vector_spring_load(3.0, twin->pfunc, at, 1, vec, tag, nullptr));
  // A held point on each keeps the shape from floating.
  for (DS_dmod* m : {model, twin})
  {
    double held[2] = {0.8, 0.4};
    DM_add_pt_cstrn(rtn, m, 1, nullptr, 2, held, nullptr, nullptr, nullptr, ds_src_user, DS_CST_POS_1, 1.0, 90);
    ASSERT_EQ(rtn, 0);
  }
  DM_solve(rtn, model, 1, 0.0);
  ASSERT_EQ(rtn, 0);
  DM_solve(rtn, twin, 1, 0.0);
  ASSERT_EQ(rtn, 0);
  DS_pfunc* start = crig::Surface(6);
  double moved = 0.0;
  for (int i = 0; i < 3 * model->pfunc->dof_count(); ++i)
  {
    EXPECT_NEAR(model->pfunc->dof_vec()[i], twin->pfunc->dof_vec()[i], 1e-12);
    moved = std::max(moved, std::fabs(model->pfunc->dof_vec()[i] - start->dof_vec()[i]));
  }
  EXPECT_GT(moved, 1e-3);
  delete start;
  DM_delete_dmod(rtn, twin);
  DM_delete_dmod(rtn, model);
}

// A vector spring shares the spring's kernel type, not its layout: the spring getters refuse its tag (-120),
// the domain point reads and moves, and it has no free point to read (-146).
TEST(DMPickInterface, SpringQueriesOnAVectorSpringTag)
{
  DS_dmod* model = pickModel(0);
  int rtn = 0, type = 0;
  double dpt[2] = {0.4, 0.9}, vec[3] = {0.0, 0.6, 0.8};
  const int tag = DM_add_VectorSpring(rtn, model, 1, 2, 1, dpt, vec, 1, 1.0, -1);
  ASSERT_EQ(rtn, 0);
  double uv[2] = {7.0, 7.0}, freePt[3] = {7.0, 7.0, 7.0}, basePt[3] = {7.0, 7.0, 7.0}, gain = 7.0;
  DM_get_spring(rtn, model, tag, 2, uv, freePt, basePt, gain);
  EXPECT_EQ(rtn, -120);
  EXPECT_EQ(gain, 7.0);
  EXPECT_EQ(DM_get_spring_length(rtn, model, tag), -120.0);
  EXPECT_EQ(rtn, -120);
  DM_get_pt_uv(rtn, model, tag, 2, uv, type);
  EXPECT_EQ(rtn, 0);
  EXPECT_EQ(type, 4);
  EXPECT_EQ(uv[0], 0.4);
  EXPECT_EQ(uv[1], 0.9);
  double moved[2] = {0.6, 1.1};
  EXPECT_EQ(DM_set_pt_uv(rtn, model, tag, 2, moved), 4);
  EXPECT_EQ(rtn, 0);
  EXPECT_EQ(static_cast<DS_vector_spring_load*>(model->loads)->domain_pt()[1], 1.1);
  double xyz[3] = {7.0, 7.0, 7.0};
  DM_get_pt_xyz(rtn, model, tag, 0, xyz, type);
  EXPECT_EQ(rtn, -146);
  EXPECT_EQ(xyz[0], 7.0);
  DM_set_pt_xyz(rtn, model, tag, 0, xyz, nullptr, 0);
  EXPECT_EQ(rtn, -146);
  DM_delete_dmod(rtn, model);
}

namespace
{
DS_cstrn* pickCstrn(DS_dmod* model, int tag)
{
  int rtn = 0, a = 0, b = 0;
  return DM_find_cstrn_by_tag(rtn, model, tag, a, b);
}
} // namespace

// Loads become constraints at their points (user source, position behaviour) and go; constraints with the
// convert right become springs or curve loads of gain 100 and go, or are switched off when they may not be
// deleted.
TEST(DMPickInterface, ConversionsBetweenLoadsAndConstraints)
{
  DS_dmod* model = pickModel(0);
  int rtn = 0, patch = 0;
  double dp[2] = {0.3, 1.3};
  const int press = DM_add_pt_press(rtn, model, 1, 2, dp, 1.0, 0, -1);
  const int point = DM_convert_cstrns_and_loads(rtn, model, press);
  ASSERT_EQ(rtn, 0);
  EXPECT_EQ(point, press + 1);
  EXPECT_EQ(DM_find_load_by_tag(rtn, model, press, patch), nullptr);
  auto* c = static_cast<DS_point_cstrn*>(pickCstrn(model, point));
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->type_id, ds_point_cstrn);
  EXPECT_EQ(c->src_type, ds_src_user);
  EXPECT_EQ(c->behavior & DS_CST_SETTABLE, DS_CST_POS_1);
  EXPECT_EQ(c->dpt[0], dp[0]);
  EXPECT_EQ(c->dpt[1], dp[1]);

  double set[6] = {0.2, 0.4, 0.5, 1.0, 0.8, 1.7};
  const int springs = DM_add_spring_set(rtn, model, 1, 2, 3, set, nullptr, 1.0, -1);
  EXPECT_EQ(DM_convert_cstrns_and_loads(rtn, model, springs), springs + 3);
  EXPECT_EQ(rtn, 0);
  EXPECT_EQ(DM_find_load_by_tag(rtn, model, springs, patch), nullptr);
  for (int i = 0; i < 3; ++i)
  {
    auto* made = static_cast<DS_point_cstrn*>(pickCstrn(model, springs + 1 + i));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->dpt[0], set[2 * i]);
    EXPECT_EQ(made->dpt[1], set[2 * i + 1]);
  }

  // Back: the constraint goes and a spring of gain 100 stands at its point.
  const int spring = DM_convert_cstrns_and_loads(rtn, model, point);
  EXPECT_EQ(rtn, 0);
  EXPECT_EQ(pickCstrn(model, point), nullptr);
  double uv[2], freePt[3], basePt[3], gain = 0.0;
  DM_get_spring(rtn, model, spring, 2, uv, freePt, basePt, gain);
  ASSERT_EQ(rtn, 0);
  EXPECT_EQ(gain, 100.0);
  EXPECT_EQ(uv[0], dp[0]);
  EXPECT_EQ(uv[1], dp[1]);

  // Without the delete right a constraint that is on stays, switched off.
  DS_cstrn* kept = pickCstrn(model, springs + 1);
  kept->behavior &= ~static_cast<unsigned>(DS_CST_DELETABLE);
  EXPECT_GT(DM_convert_cstrns_and_loads(rtn, model, springs + 1), 0);
  EXPECT_EQ(pickCstrn(model, springs + 1), kept);
  EXPECT_EQ(DM_get_cstrn_state(rtn, model, springs + 1), 0);

  // Curves both ways: the domain curve is carried over.
  const int curveLoad = DM_add_crv_load(rtn, model, 1, 2, pickDomainLine(0.1, 0.3, 0.9, 0.5), nullptr, 1.0, -1);
  const int curveCstrn = DM_convert_cstrns_and_loads(rtn, model, curveLoad);
  ASSERT_EQ(rtn, 0);
  ASSERT_NE(pickCstrn(model, curveCstrn), nullptr);
  EXPECT_EQ(pickCstrn(model, curveCstrn)->type_id, ds_curve_cstrn);
  const int backLoad = DM_convert_cstrns_and_loads(rtn, model, curveCstrn);
  ASSERT_EQ(rtn, 0);
  DS_pfunc *C = nullptr, *W = nullptr;
  DM_get_curve_load(rtn, model, backLoad, C, W, gain);
  ASSERT_EQ(rtn, 0);
  EXPECT_EQ(gain, 100.0);
  const double line[4] = {0.1, 0.3, 0.9, 0.5};
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(C->dof_vec()[i], line[i]);
  DM_delete_dmod(rtn, model);
}

// Refusals: each code, the result equal to it, and the object kept.
TEST(DMPickInterface, ConversionRefusals)
{
  DS_dmod* a = pickModel(0);
  DS_dmod* b = pickModel(0);
  int rtn = 0, shift = 0, patch = 0;
  const int link = DM_add_link_cstrn(rtn, shift, a, b, 2, pickDomainLine(1.0, 0.0, 1.0, 2.0),
                                     pickDomainLine(0.0, 0.0, 0.0, 2.0), nullptr, nullptr, nullptr,
                                     static_cast<int>(DS_CST_POS_LINK_1 | DS_CST_POS_LINK_2), 1.0, -1);
  ASSERT_EQ(rtn, 0);
  double vec[3] = {0.0, 0.0, 1.0};
  const int vector = DM_add_vector_load(rtn, a, 1, vec, 1.0, -1);
  double dp[2] = {0.4, 0.6};
  const int fixed =
    DM_add_pt_cstrn(rtn, a, 2, nullptr, 2, dp, nullptr, nullptr, nullptr, ds_src_fixed, DS_CST_POS_1, 1.0, -1);
  ASSERT_EQ(rtn, 0);
  struct Case
  {
    const char* what;
    DS_dmod* model;
    int tag, code;
  };
  const Case cases[] = {{"null model", nullptr, vector, -102},
                        {"no such tag", a, 999, -120},
                        {"vector load", a, vector, -143},
                        {"link", a, link, -144},
                        {"no convert right", a, fixed, -140}};
  for (const Case& k : cases)
  {
    EXPECT_EQ(DM_convert_cstrns_and_loads(rtn, k.model, k.tag), k.code) << k.what;
    EXPECT_EQ(rtn, k.code) << k.what;
  }
  EXPECT_NE(DM_find_load_by_tag(rtn, a, vector, patch), nullptr);
  EXPECT_NE(pickCstrn(a, link), nullptr);
  EXPECT_NE(pickCstrn(a, fixed), nullptr);
  DM_delete_dmod(rtn, a);
  DM_delete_dmod(rtn, b);
}

// The tag flag without an active patch, and the summary of a bare patch (itself and its absent relatives).
TEST(DMPickInterface, TagFlagWithoutActivePatchAndBareSummary)
{
  DS_dmod* model = pickModel(0);
  int rtn = 0, walk = -7;
  model->active_patch = nullptr;
  for (const int flag : {1, -1})
  {
    EXPECT_EQ(DM_parse_tag_flag(rtn, model, flag, walk), nullptr);
    EXPECT_EQ(rtn, -103);
    EXPECT_EQ(walk, -7);
  }
  EXPECT_EQ(DM_parse_tag_flag(rtn, model, 2, walk), model);
  EXPECT_EQ(model->active_patch, model);
  int count = 0;
  int* summary = nullptr;
  DM_get_tag_summary(rtn, model, count, summary);
  ASSERT_EQ(rtn, 0);
  ASSERT_EQ(count, 4);
  const std::vector<int> expected = {2, 12, -1, 0, -1, 0, -1, 0};
  EXPECT_EQ(std::vector<int>(summary, summary + 8), expected);
  DM_free(summary);
  DM_delete_dmod(rtn, model);
}
