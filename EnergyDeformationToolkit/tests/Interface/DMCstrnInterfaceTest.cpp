#include "DMCstrnInterface.h"
#include "DMErrorFrame.h"
#include "DMJournal.h"
#include "DMModelInterface.h"
#include "DMPfuncInterface.h"
#include "DMSolveInterface.h"
#include "DMTagInterface.h"
#include "DSTolerances.h"
#include "DS_area_zone_cstrn.h"
#include "DS_bspline_curve_pfunc.h"
#include "DS_curve_cstrn.h"
#include "DS_link_cstrn_coupling.h"
#include "DS_link_mesh.h"
#include "DS_patch_link_cstrn.h"
#include "DS_point_cstrn.h"
#include "DS_square_zone.h"
#include "DS_surface_dmod.h"
#include "KORChildProcess.h"
#include "KORUniqueTempFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// Clamped uniform cubic knots over [0, 2] for n poles, in the interface's (knot, last index) form.
void cstrnTestKnots(int n, std::vector<double>& knots, std::vector<int>& index)
{
  const int spans = n - 3;
  for (int i = 0; i <= spans; ++i)
    knots.push_back(2.0 * i / spans);
  index.push_back(2);
  for (int i = 1; i < spans; ++i)
    index.push_back(2 + i);
  index.push_back(n + 1);
}

// A bicubic of n x n poles over [0, 2]^2 on a tilted, wavy sheet far from the origin; du shifts the sheet's
// first parameter, so sheets at du and du + 1 share a border pole for pole.
DS_pfunc* cstrnTestSheet(int n, double du = 0.0)
{
  std::vector<double> knots;
  std::vector<int> index;
  cstrnTestKnots(n, knots, index);
  std::vector<double> poles;
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j)
    {
      const double x = 4.0 * (du + static_cast<double>(i) / (n - 1)), y = 3.0 * j / (n - 1), z = 0.3 * std::sin(2.0 * x + 1.0) * std::cos(y);
      poles.insert(poles.end(), {10.0 + 0.8 * x - 0.36 * y + 0.48 * z, -7.0 + 0.6 * x + 0.48 * y - 0.64 * z,
                                 3.0 + 0.8 * y + 0.6 * z});
    }
  int rtn = 0;
  DS_pfunc* shape =
    DM_make_bspline_surface(rtn, 3, 3, n, static_cast<int>(knots.size()), index.data(), knots.data(), 3, n,
                            static_cast<int>(knots.size()), index.data(), knots.data(), poles.data(), poles.data(), 0,
                            0, 0, 0);
  EXPECT_EQ(rtn, 0);
  return shape;
}

DS_dmod* cstrnTestModel(int n, double du = 0.0)
{
  int rtn = 0;
  DS_dmod* model = DM_make_dmod_surface(rtn, cstrnTestSheet(n, du), nullptr, 0, 2, 1.0, 1.0, 0.0, 1.0, 1.0, 0.0, 0.0, 0.0,
                                        1.0, 0.0, 0.0);
  EXPECT_EQ(rtn, 0);
  return model;
}

std::vector<double> cstrnTestEval(DS_pfunc* shape, const double* dpt)
{
  std::vector<double> out(static_cast<size_t>(10 * shape->image_dim()));
  EXPECT_EQ(shape->eval(1, dpt, 0, static_cast<int>(out.size()), out.data()), 0);
  out.resize(3);
  return out;
}

// A straight domain curve from a to b (2 poles, degree 1).
DS_pfunc* cstrnTestLine(const double* a, const double* b)
{
  int index[2] = {0, 1};
  double knots[2] = {0.0, 1.0};
  double poles[4] = {a[0], a[1], b[0], b[1]};
  int rtn = 0;
  DS_pfunc* line = DM_make_bspline_curve(rtn, 2, 1, 2, 2, index, knots, poles, nullptr, 0);
  EXPECT_EQ(rtn, 0);
  return line;
}
} // namespace

// The road through the interface only gives the poles of the kernel's own path, and the surface passes
// through the target; a moved target moves the solved surface through it.
TEST(DMCstrnInterface, PointConstraintRoadMatchesTheKernelPath)
{
  const int n = 6;
  const double dpt[2] = {0.83, 1.27};
  DS_dmod* road = cstrnTestModel(n);
  DS_dmod* kernel = cstrnTestModel(n);
  std::vector<double> target = cstrnTestEval(road->pfunc, dpt);
  target[0] += 0.21;
  target[1] -= 0.35;
  target[2] += 0.5;

  int rtn = 0;
  double dptCopy[2] = {dpt[0], dpt[1]};
  const int tag = DM_add_pt_cstrn(rtn, road, 1, nullptr, 2, dptCopy, target.data(), nullptr, nullptr, ds_src_user,
                                  DS_CST_POS_1, 1.0, -1);
  ASSERT_EQ(rtn, 0);
  EXPECT_EQ(tag, 3);
  EXPECT_EQ(dptCopy[0], dpt[0]);
  DM_solve(rtn, road, 1, 0.0);
  ASSERT_EQ(rtn, 0);

  kernel->add_cstrn(new DS_point_cstrn(kernel, nullptr, ds_src_user, nullptr, dpt, target.data(), nullptr, nullptr,
                                       nullptr, nullptr, DS_CST_POS_1, 1.0, 1.0, 3, nullptr),
                    1);
  DM_solve(rtn, kernel, 1, 0.0);
  ASSERT_EQ(rtn, 0);

  int image_dim, du, nu, ku, dv, nv, kv, ecu, su, ecv, sv, ntgrl;
  int *iu, *iv;
  double *knu, *knv, *poles, *def;
  DM_get_bspline_surface(rtn, road->pfunc, image_dim, du, nu, ku, iu, knu, dv, nv, kv, iv, knv, poles, def, ecu, su,
                         ecv, sv, ntgrl);
  ASSERT_EQ(rtn, 0);
  ASSERT_EQ(nu * nv, n * n);
  bool moved = false;
  for (int i = 0; i < n * n * 3; ++i)
  {
    EXPECT_NEAR(poles[i], kernel->pfunc->dof_vec()[i], 1e-12);
    moved = moved || std::fabs(poles[i] - def[i]) > 1e-3;
  }
  EXPECT_TRUE(moved);
  const std::vector<double> reached = cstrnTestEval(road->pfunc, dpt);
  for (int c = 0; c < 3; ++c)
    EXPECT_NEAR(reached[c], target[c], 1e-10);

  // A new target through the kernel's point setter: the next solve passes through it.
  auto* c = static_cast<DS_point_cstrn*>(road->cstrns);
  const double moved_target[3] = {target[0] - 0.4, target[1] + 0.1, target[2] + 0.3};
  ASSERT_NE(road->set_pt_cstrn_xyz(c, 0, moved_target), static_cast<int>(ds_failed_cstrn));
  DM_solve(rtn, road, 1, 0.0);
  ASSERT_EQ(rtn, 0);
  const std::vector<double> again = cstrnTestEval(road->pfunc, dpt);
  for (int k = 0; k < 3; ++k)
    EXPECT_NEAR(again[k], moved_target[k], 1e-10);

  DM_delete_dmod(rtn, road);
  DM_delete_dmod(rtn, kernel);
}

// Point constraints: each bad input answers its code (also as the result) with nothing made and the tag
// counter untouched; the first failing check wins.
TEST(DMCstrnInterface, PointConstraintRefusalsChangeNothing)
{
  DS_dmod* model = cstrnTestModel(5);
  double in[2] = {0.5, 0.5}, out[2] = {2.5, 0.5}, unitOut[2] = {1.0 + 1e-6, 0.5};
  struct Case
  {
    DS_dmod* dmod;
    int tag_flag, domain_flag;
    double* dpt;
    int tag, code;
  };
  const Case cases[] = {
    {nullptr, 1, 2, nullptr, 0, -102}, // null model before null point and bad tag
    {model, 1, 2, nullptr, 0, -151},   {model, 1, 2, in, 0, -160},      {model, 1, 2, in, -2, -160},
    {model, 1, 3, in, -1, -207},       {model, 1, -1, in, -1, -207},    {model, 0, 2, in, -1, -152},
    {model, 7, 2, in, -1, -114},       {model, 1, 2, out, -1, -123},    {model, 1, 1, unitOut, -1, -123},
  };
  for (const Case& k : cases)
  {
    int rtn = 0;
    const int counter = model->tag_counter;
    const int result = DM_add_pt_cstrn(rtn, k.dmod, k.tag_flag, nullptr, k.domain_flag, k.dpt, nullptr, nullptr,
                                       nullptr, ds_src_user, DS_CST_POS_1, 1.0, k.tag);
    EXPECT_EQ(rtn, k.code);
    EXPECT_EQ(result, k.code);
    EXPECT_EQ(model->cstrn_count, 0);
    EXPECT_EQ(model->tag_counter, counter);
  }

  // A seam source without a parent: the constructor refuses; the drawn tag is given back.
  int rtn = 0;
  const int counter = model->tag_counter;
  EXPECT_EQ(DM_add_pt_cstrn(rtn, model, 1, nullptr, 2, in, nullptr, nullptr, nullptr, ds_src_seam, DS_CST_POS_1, 1.0,
                            -1),
            -123);
  EXPECT_EQ(model->tag_counter, counter);
  EXPECT_EQ(model->cstrn_count, 0);

  // Tag 1 is a valid explicit tag; unit space converts; behaviour bits outside the mask are dropped.
  EXPECT_EQ(DM_add_pt_cstrn(rtn, model, 1, nullptr, 1, in, nullptr, nullptr, nullptr, ds_src_user,
                            static_cast<int>(DS_CST_POS_1 | DS_CST_IPT_GIVEN | DS_CST_DELETABLE), 1.0, 1),
            1);
  EXPECT_EQ(rtn, 0);
  EXPECT_EQ(model->tag_counter, counter);
  auto* c = static_cast<DS_point_cstrn*>(model->cstrns);
  EXPECT_NEAR(c->dpt[0], 1.0, 1e-15);
  EXPECT_EQ(c->behavior & (DS_CST_SETTABLE | 0x7u), DS_CST_POS_1 | DS_CST_ON | 0x3u);
  DM_delete_dmod(rtn, model);
}


// Curve constraints: the source rule per kind, the checks in order, nothing made on refusal; a seam takes
// the new slot of the target's seams.
TEST(DMCstrnInterface, CurveConstraintSourcesAndSeamSlot)
{
  DS_dmod* model = cstrnTestModel(6);
  const double a[2] = {0.2, 0.3}, b[2] = {1.7, 1.6};
  int data = 0;
  DS_pfunc* line = cstrnTestLine(a, b);
  DS_pfunc* line3 = cstrnTestLine(a, b);
  struct Case
  {
    int tag_flag, domain_flag;
    DS_pfunc* C;
    DS_CW_FUNC CW;
    void* src_data;
    int src_type, tag, code;
  };
  const Case cases[] = {
    {0, 0, line, nullptr, nullptr, 2, -1, -152},
    {1, 0, line, nullptr, nullptr, 2, 0, -160},
    {1, 1, line, nullptr, nullptr, 2, -1, -207},
    {1, 0, line, nullptr, nullptr, 5, -1, -127},
    {1, 0, line, nullptr, &data, 2, -1, -128},   // kind 2 with a curve and data
    {1, 0, line, nullptr, nullptr, 0, -1, -128}, // kind 0 wants a function
    {1, 0, nullptr, nullptr, &data, 1, -1, -128}, // kind 1 wants a curve
    {1, 0, line, nullptr, &data, 3, -1, -128},    // a seam without its parent
  };
  for (const Case& k : cases)
  {
    int rtn = 0;
    const int counter = model->tag_counter;
    EXPECT_EQ(DM_add_crv_cstrn(rtn, model, k.tag_flag, nullptr, k.domain_flag, k.C, nullptr, k.CW, k.src_data,
                               static_cast<DS_CSTRN_SRC>(k.src_type), DS_CST_POS_1, 1.0, k.tag),
              k.code);
    EXPECT_EQ(rtn, k.code);
    EXPECT_EQ(model->cstrn_count, 0);
    EXPECT_EQ(model->tag_counter, counter);
  }
  int rtn = 0;
  EXPECT_EQ(DM_add_crv_cstrn(rtn, nullptr, 0, nullptr, 9, nullptr, nullptr, nullptr, nullptr, ds_src_user, 0, 1.0, 0),
            -102);
  // A surface given as the domain curve: image dimension 3.
  DS_pfunc* sheet = cstrnTestSheet(4);
  EXPECT_EQ(DM_add_crv_cstrn(rtn, model, 1, nullptr, 2, sheet, nullptr, nullptr, nullptr, ds_src_user, 0, 1.0, -1),
            -129);
  delete sheet;

  // Model space (domain scale 1 here) and the shape's own space.
  const int t1 = DM_add_crv_cstrn(rtn, model, 1, nullptr, 0, line, nullptr, nullptr, nullptr, ds_src_user,
                                  DS_CST_POS_1, 1.0, -1);
  EXPECT_EQ(rtn, 0);
  EXPECT_EQ(t1, 3);
  const int t2 = DM_add_crv_cstrn(rtn, model, 1, nullptr, 2, cstrnTestLine(b, a), nullptr, nullptr, &data,
                                  ds_src_switchable, DS_CST_POS_1, 1.0, 9);
  EXPECT_EQ(rtn, 0);
  EXPECT_EQ(t2, 9);
  EXPECT_EQ(model->cstrn_count, 2);

  // A seam against a parent: the target's seams grow by one slot holding it.
  DS_dmod* parent = cstrnTestModel(6);
  const int seams = model->seam_count;
  const int t3 = DM_add_crv_cstrn(rtn, model, 1, parent, 2, line3, nullptr, nullptr, &data, ds_src_seam,
                                  DS_CST_POS_1, 1.0, -1);
  ASSERT_EQ(rtn, 0);
  ASSERT_EQ(model->seam_count, seams + 1);
  EXPECT_EQ(model->seams[seams], model->cstrns);
  EXPECT_EQ(model->cstrns->tag, t3);
  int type_id = 0, p1 = 0, p2 = 0, behavior = 0, state = 0, rights = 0, count1 = -1, count2 = -1, degree = 0;
  DS_CSTRN_SRC src = ds_src_fixed;
  char shape1[20] = "", shape2[20] = "";
  void *d1 = nullptr, *d2 = nullptr;
  double uv1[6] = {}, uv2[6] = {}, gain = 0.0;
  DM_get_cstrn(rtn, model, t3, type_id, src, p1, p2, shape1, shape2, behavior, state, rights, d1, d2, 2, count1,
               count2, uv1, uv2, gain, degree);
  EXPECT_EQ(rtn, 0);
  EXPECT_EQ(type_id, 11);
  EXPECT_STREQ(shape1, "straight");
  EXPECT_EQ(count1, 2);
  EXPECT_DOUBLE_EQ(uv1[2], b[0]);
  EXPECT_DOUBLE_EQ(uv1[3], b[1]);
  DM_get_cstrn(rtn, model, t2, type_id, src, p1, p2, shape1, shape2, behavior, state, rights, d1, d2, 2, count1,
               count2, uv1, uv2, gain, degree);
  EXPECT_EQ(type_id, 10);
  EXPECT_EQ(src, ds_src_switchable);
  EXPECT_EQ(rights, 2);
  EXPECT_DOUBLE_EQ(uv1[0], b[0]);
  EXPECT_EQ(d1, &data);
  DM_delete_dmod(rtn, model);
  DM_delete_dmod(rtn, parent);
}

// Area constraints: -151 for a null model (before any other check), the other checks in order; the zone's
// corners read back in unit space.
TEST(DMCstrnInterface, AreaConstraintChecksAndReadBack)
{
  DS_dmod* model = cstrnTestModel(6);
  const double lo[2] = {0.5, 0.4}, hi[2] = {1.5, 1.2};
  DS_zone* zone = new DS_square_zone(model->pfunc, lo, hi);
  int rtn = 0;
  EXPECT_EQ(DM_add_area_cstrn(rtn, nullptr, 0, 7, zone, nullptr, 0), -151);
  EXPECT_EQ(DM_add_area_cstrn(rtn, model, 1, 0, nullptr, nullptr, -1), -151);
  EXPECT_EQ(DM_add_area_cstrn(rtn, model, 0, 2, zone, nullptr, 0), -209);
  EXPECT_EQ(DM_add_area_cstrn(rtn, model, 0, 1, zone, nullptr, 0), -160);
  EXPECT_EQ(DM_add_area_cstrn(rtn, model, 0, 1, zone, nullptr, -1), -152);
  EXPECT_EQ(DM_add_area_cstrn(rtn, model, 9, 1, zone, nullptr, -1), -114);
  EXPECT_EQ(model->cstrn_count, 0);
  const int tag = DM_add_area_cstrn(rtn, model, 2, 0, zone, nullptr, -1);
  EXPECT_EQ(rtn, 0);
  EXPECT_EQ(tag, 3);
  EXPECT_EQ(model->cstrns->behavior & 0x7u, 0x7u);

  int type_id = 0, p1 = 0, p2 = 0, behavior = -1, state = 0, rights = 0, count1 = 0, count2 = -1, degree = 0;
  DS_CSTRN_SRC src = ds_src_fixed;
  char shape1[20] = "", shape2[20] = "";
  void *d1 = nullptr, *d2 = nullptr;
  double uv1[6] = {}, uv2[6] = {}, gain = 0.0;
  DM_get_cstrn(rtn, model, tag, type_id, src, p1, p2, shape1, shape2, behavior, state, rights, d1, d2, 1, count1,
               count2, uv1, uv2, gain, degree);
  EXPECT_EQ(rtn, 0);
  EXPECT_EQ(type_id, 17);
  EXPECT_EQ(src, ds_src_user);
  EXPECT_STREQ(shape1, "area");
  EXPECT_STREQ(shape2, "none");
  EXPECT_EQ(count1, 2);
  EXPECT_EQ(count2, 0);
  EXPECT_EQ(state, 1);
  EXPECT_EQ(rights, 3);
  EXPECT_EQ(behavior, 0);
  EXPECT_EQ(p1, 2);
  EXPECT_EQ(p2, -1);
  const double expected[4] = {0.25, 0.2, 0.75, 0.6};
  for (int i = 0; i < 4; ++i)
    EXPECT_NEAR(uv1[i], expected[i], 1e-15);
  DM_delete_dmod(rtn, model);
}

// Lookup, behaviour and tangent direction: unknown tags -120, a refused bit -139 with the others kept, a
// zero direction -139 with the old one kept.
TEST(DMCstrnInterface, BehaviourAndTangentDirectionEdits)
{
  DS_dmod* model = cstrnTestModel(6);
  int rtn = 0, p1 = 0, p2 = 0;
  double dpt[2] = {0.7, 1.1};
  const int user = DM_add_pt_cstrn(rtn, model, 1, nullptr, 2, dpt, nullptr, nullptr, nullptr, ds_src_user,
                                   DS_CST_POS_1, 1.0, -1);
  const int fixed = DM_add_pt_cstrn(rtn, model, 1, nullptr, 2, dpt, nullptr, nullptr, nullptr, ds_src_fixed,
                                    DS_CST_POS_1, 1.0, -1);
  ASSERT_EQ(rtn, 0);
  EXPECT_EQ(DM_find_cstrn_by_tag(rtn, model, 99, p1, p2), nullptr);
  EXPECT_EQ(rtn, -120);
  EXPECT_EQ(p2, -1);
  EXPECT_EQ(DM_find_cstrn_by_tag(rtn, nullptr, user, p1, p2), nullptr);
  EXPECT_EQ(rtn, -151);
  EXPECT_NE(DM_find_cstrn_by_tag(rtn, model, user, p1, p2), nullptr);
  EXPECT_EQ(p1, 2);

  EXPECT_EQ(DM_get_cstrn_behavior(rtn, model, 99), -120);
  EXPECT_EQ(DM_get_cstrn_behavior(rtn, nullptr, user), -151);
  EXPECT_EQ(DM_get_cstrn_behavior(rtn, model, user), static_cast<int>(DS_CST_POS_1));
  DM_set_cstrn_behavior(rtn, model, user, static_cast<int>(DS_CST_POS_1 | DS_CST_IPT_GIVEN));
  EXPECT_EQ(rtn, 0); // the same settable bits: nothing to do
  double along_u[2] = {2.0, 0.0};
  DM_set_cstrn_pttan_uv_dir(rtn, model, fixed, along_u, 2);
  EXPECT_EQ(rtn, 0);
  DM_set_cstrn_behavior(rtn, model, fixed, static_cast<int>(DS_CST_TAN_1));
  EXPECT_EQ(rtn, -139);
  EXPECT_EQ(DM_get_cstrn_behavior(rtn, model, fixed), static_cast<int>(DS_CST_POS_1 | DS_CST_TAN_1));

  auto* c = static_cast<DS_point_cstrn*>(model->find_cstrn_by_tag(user, nullptr, 0));
  ASSERT_NE(c, nullptr);
  // A held tangent along a zero domain direction would be a zero row: refused, the bits kept.
  const unsigned before = c->behavior;
  DM_set_cstrn_behavior(rtn, model, user, static_cast<int>(DS_CST_POS_1 | DS_CST_TAN_1));
  EXPECT_EQ(rtn, -139);
  EXPECT_EQ(c->behavior, before);
  double dir[2] = {3.0, 4.0}, zero[2] = {0.0, 0.0};
  DM_set_cstrn_pttan_uv_dir(rtn, model, user, dir, 2);
  EXPECT_EQ(rtn, 0);
  EXPECT_NEAR(c->domain_dir1[0], 0.6, 1e-15);
  EXPECT_NEAR(c->domain_dir1[1], 0.8, 1e-15);
  DM_set_cstrn_pttan_uv_dir(rtn, model, user, zero, 2);
  EXPECT_EQ(rtn, -139);
  EXPECT_NEAR(c->domain_dir1[0], 0.6, 1e-15);
  DM_set_cstrn_behavior(rtn, model, user, static_cast<int>(DS_CST_POS_1 | DS_CST_TAN_1));
  EXPECT_EQ(rtn, 0);
  EXPECT_EQ(DM_get_cstrn_behavior(rtn, model, user), static_cast<int>(DS_CST_POS_1 | DS_CST_TAN_1));
  DM_solve(rtn, model, 1, 0.0);
  EXPECT_EQ(rtn, 0);
  DM_set_cstrn_pttan_uv_dir(rtn, model, user, dir, 4);
  EXPECT_EQ(rtn, -139);
  DM_set_cstrn_pttan_uv_dir(rtn, model, user, nullptr, 2);
  EXPECT_EQ(rtn, -151);
  DM_delete_dmod(rtn, model);
}

// Tag flags pick patches and walk flags; the counter draws; parameter lists merge within DS_tolerance.
TEST(DMCstrnInterface, TagFlagsCounterAndMergedParameters)
{
  DS_dmod* model = cstrnTestModel(5);
  int rtn = 0, walk = -7;
  struct Case
  {
    int flag, code, walk;
  };
  const Case cases[] = {{1, 0, 0}, {-1, 0, 2}, {2, 0, 0}, {-2, 0, 2}, {0, -152, -7}, {3, -114, -7}, {-3, -114, -7}};
  for (const Case& k : cases)
  {
    walk = -7;
    DS_dmod* got = DM_parse_tag_flag(rtn, model, k.flag, walk);
    EXPECT_EQ(rtn, k.code) << k.flag;
    EXPECT_EQ(got, k.code == 0 ? model : nullptr);
    EXPECT_EQ(walk, k.walk) << k.flag;
  }
  EXPECT_EQ(DM_parse_tag_flag(rtn, nullptr, 1, walk), nullptr);
  EXPECT_EQ(rtn, -102);
  EXPECT_EQ(DM_assign_next_tag(rtn, nullptr), -151);
  const int next = model->tag_counter + 1;
  EXPECT_EQ(DM_assign_next_tag(rtn, model), next);
  EXPECT_EQ(model->tag_counter, next);
  DM_delete_dmod(rtn, model);

  const double a[2] = {0.0, 0.5}, b[2] = {0.5 + 1e-7, 1.0};
  const int la[2] = {3, 1}, lb[2] = {0, 7};
  int count = 0;
  double* values = nullptr;
  int* labels = nullptr;
  DM_merge_param_lists(2, a, la, 2, b, lb, count, values, labels);
  ASSERT_EQ(count, 3);
  const double wantV[3] = {0.0, 0.5, 1.0};
  const int wantL[3] = {3, 0, 7};
  for (int i = 0; i < 3; ++i)
  {
    EXPECT_EQ(values[i], wantV[i]);
    EXPECT_EQ(labels[i], wantL[i]);
  }
  DM_free(values);
  DM_free(labels);
  const int kinds[6] = {0, 8, 10, 16, 0, 17};
  for (int t = 0; t < 6; ++t)
    EXPECT_EQ(DM_tag_type_of_cstrn(t, 2), kinds[t]);
  EXPECT_EQ(DM_tag_type_of_cstrn(1, 3), 9);
  EXPECT_EQ(DM_tag_type_of_cstrn(2, 3), 11);
}

namespace
{
// The domain line u = at, v from 0 to 2.
DS_pfunc* cstrnTestBorder(double at)
{
  const double a[2] = {at, 0.0}, b[2] = {at, 2.0};
  return cstrnTestLine(a, b);
}
} // namespace

// Two sheets sharing a border, linked through the interface and pulled at a point of the first: the poles of
// the kernel's own path (mesh, link, point, joint solve), the borders meet and the target is reached.
TEST(DMCstrnInterface, LinkRoadMatchesTheKernelPath)
{
  const int n = 6;
  DS_dmod* a = cstrnTestModel(n, 0.0);
  DS_dmod* b = cstrnTestModel(n, 1.0);
  DS_dmod* ka = cstrnTestModel(n, 0.0);
  DS_dmod* kb = cstrnTestModel(n, 1.0);
  const double uv[2] = {0.8, 1.1};
  std::vector<double> target = cstrnTestEval(a->pfunc, uv);
  target[0] += 0.2;
  target[1] -= 0.1;
  target[2] += 0.35;
  const unsigned linked = DS_CST_POS_LINK_1 | DS_CST_POS_LINK_2;

  int rtn = 0, shift = -1;
  const int link = DM_add_link_cstrn(rtn, shift, a, b, 2, cstrnTestBorder(2.0), cstrnTestBorder(0.0), nullptr,
                                     nullptr, nullptr, static_cast<int>(linked), 5.0, -1);
  ASSERT_EQ(rtn, 0);
  EXPECT_EQ(link, 3);
  ASSERT_NE(a->link_mesh, nullptr);
  EXPECT_EQ(a->link_mesh, b->link_mesh);
  EXPECT_EQ(a->cstrns, b->cstrns);
  EXPECT_EQ(a->cstrns->tang_gain, 1.0);
  EXPECT_EQ(a->cstrns->behavior & (DS_CST_SETTABLE | 0x7u), linked | 0x6u);
  double uvCopy[2] = {uv[0], uv[1]};
  DM_add_pt_cstrn(rtn, a, 2, nullptr, 2, uvCopy, target.data(), nullptr, nullptr, ds_src_user, DS_CST_POS_1, 1.0,
                  50);
  ASSERT_EQ(rtn, 0);
  DM_solve(rtn, a, 1, 0.0);
  ASSERT_EQ(rtn, 0);

  // The kernel's path.
  const double params[4] = {0.0, 1.0 / 3.0, 2.0 / 3.0, 1.0};
  DS_link_coupling* coupling = new DS_link_cstrn_coupling();
  auto* klink = new DS_patch_link_cstrn(coupling, ka, kb, cstrnTestBorder(2.0), cstrnTestBorder(0.0), nullptr,
                                        nullptr, nullptr, ds_src_link, 3, params, params, linked | 3u, 3, nullptr,
                                        nullptr);
  ASSERT_EQ(klink->type_id, ds_link_cstrn);
  auto* mesh = new DS_link_mesh(ka, -1);
  int offset = 0;
  mesh->add_dmod(kb, &offset);
  mesh->add_link(klink, 3);
  ka->add_cstrn(klink, 1);
  kb->add_cstrn(klink, 2);
  ka->add_cstrn(new DS_point_cstrn(ka, nullptr, ds_src_user, nullptr, uv, target.data(), nullptr, nullptr, nullptr,
                                   nullptr, DS_CST_POS_1, 1.0, 1.0, 50, nullptr),
                1);
  DM_solve(rtn, ka, 1, 0.0);
  ASSERT_EQ(rtn, 0);

  for (int side = 0; side < 2; ++side)
  {
    const double* got = (side == 0 ? a : b)->pfunc->dof_vec();
    const double* want = (side == 0 ? ka : kb)->pfunc->dof_vec();
    for (int i = 0; i < n * n * 3; ++i)
      EXPECT_NEAR(got[i], want[i], 1e-12) << side << " " << i;
  }
  const std::vector<double> reached = cstrnTestEval(a->pfunc, uv);
  for (int c = 0; c < 3; ++c)
    EXPECT_NEAR(reached[c], target[c], 1e-10);
  for (double v : {0.0, 0.37, 1.3, 2.0})
  {
    const double pa[2] = {2.0, v}, pb[2] = {0.0, v};
    const std::vector<double> wa = cstrnTestEval(a->pfunc, pa), wb = cstrnTestEval(b->pfunc, pb);
    for (int c = 0; c < 3; ++c)
      EXPECT_NEAR(wa[c], wb[c], 1e-9);
  }

  // A second link reuses the mesh; the link loads carry their fixed words.
  DS_link_mesh* before = a->link_mesh;
  shift = -1;
  const int c0 = DM_add_link_C0_load(rtn, shift, a, b, 2, cstrnTestBorder(2.0), cstrnTestBorder(0.0), nullptr,
                                     nullptr, nullptr, 3.0, -1);
  EXPECT_EQ(rtn, 0);
  EXPECT_GT(c0, link);
  EXPECT_EQ(shift, 0);
  EXPECT_EQ(a->link_mesh, before);
  EXPECT_EQ(a->cstrns->behavior & DS_CST_SETTABLE, 0x410u);
  DM_add_link_C1_load(rtn, shift, a, b, 2, cstrnTestBorder(2.0), cstrnTestBorder(0.0), nullptr, nullptr, nullptr,
                      3.0, -1);
  EXPECT_EQ(rtn, 0);
  EXPECT_EQ(a->cstrns->behavior & DS_CST_SETTABLE, 0x1040u);
  int t1 = 0, t2 = 0;
  EXPECT_EQ(DM_find_cstrn_by_tag(rtn, b, link, t1, t2), before->find_link_by_tag(link, nullptr)->link);

  // Refusals: nothing made, the counter untouched.
  DS_pfunc* line = cstrnTestBorder(2.0);
  DS_pfunc* sheet = cstrnTestSheet(4);
  DS_pfunc* wide = cstrnTestBorder(0.0);
  struct Case
  {
    DS_dmod* m1;
    int domain_flag;
    DS_pfunc* c1;
    DS_pfunc* c2;
    int tag, code;
  };
  const Case cases[] = {{nullptr, 2, line, wide, -1, -102}, {a, 1, line, wide, -1, -207}, {a, 2, line, nullptr, -1, -128},
                        {a, 2, sheet, wide, -1, -129},      {a, 2, line, wide, 0, -160}};
  const int counter = a->get_root_dmod()->tag_counter;
  const int count = a->cstrn_count;
  for (const Case& k : cases)
  {
    EXPECT_EQ(DM_add_link_cstrn(rtn, shift, k.m1, b, k.domain_flag, k.c1, k.c2, nullptr, nullptr, nullptr, 0, 1.0,
                                k.tag),
              k.code);
    EXPECT_EQ(rtn, k.code);
    EXPECT_EQ(a->get_root_dmod()->tag_counter, counter);
    EXPECT_EQ(a->cstrn_count, count);
  }
  delete line;
  delete sheet;
  delete wide;
  DM_delete_dmod(rtn, a);
  DM_delete_dmod(rtn, b);
  DM_delete_dmod(rtn, ka);
  DM_delete_dmod(rtn, kb);
}

// The journal of a constraint call, byte for byte, at cascade 0 and 1 (with 1, the patch choice and the drawn
// tag are journaled as nested calls; domain_flag 2 needs no conversion).
TEST(DMCstrnInterface, PointConstraintJournalLines)
{
  KOR_EXPECT_PASSES_IN_CHILD_PROCESS_WITHIN(KORChildHangSeconds, [] {
    DS_dmod* model = cstrnTestModel(5);
    for (const int cascade : {0, 1})
    {
      const std::string path = KORUniqueTempFile("cstrn-journal" + std::to_string(cascade) + ".txt");
      int rtn = 0;
      DM_journal_on(rtn, const_cast<char*>(path.c_str()), cascade);
      ASSERT_EQ(rtn, 0);
      std::ifstream opened(path, std::ios::binary);
      std::ostringstream before;
      before << opened.rdbuf();
      double dpt[2] = {0.5, 0.25};
      const int tag = DM_add_pt_cstrn(rtn, model, 1, nullptr, 2, dpt, nullptr, nullptr, nullptr, ds_src_user,
                                      DS_CST_POS_1, 1.0, -1);
      ASSERT_EQ(rtn, 0);
      std::ifstream stream(path, std::ios::binary);
      std::ostringstream text;
      text << stream.rdbuf();
      const std::string modelText = std::to_string(reinterpret_cast<long>(model));
      const std::string nested = cascade == 0 ? std::string()
                                              : "\n >>>Calling cascade DM_parse_tag_flag with 2 input arg values : \n"
                                                "    int tag_flag = 1\n"
                                                "    DS_dmod * dmod = " +
                                                  modelText +
                                                  "\n"
                                                  " <<<Exiting cascade DM_parse_tag_flag with 2 output arg values : \n"
                                                  "    int rtn_err = 0\n"
                                                  "    int walk_flag = 0\n"
                                                  "    Returning      DS_dmod *  = " +
                                                  modelText +
                                                  "\n\n"
                                                  "\n >>>Calling cascade DM_assign_next_tag with 1 input arg values : \n"
                                                  "    DS_dmod * dmod = " +
                                                  modelText +
                                                  "\n"
                                                  " <<<Exiting cascade DM_assign_next_tag with 1 output arg values : \n"
                                                  "    int rtn_err = 0\n"
                                                  "    Returning      int  = " +
                                                  std::to_string(tag) + "\n\n";
      const std::string expected =
        "\n >>>Calling entry DM_add_pt_cstrn with 12 input arg values : \n"
        "    int tag_flag = 1\n"
        "    int domain_flag = 2\n"
        "    int behavior = 8\n"
        "    int tag = -1\n"
        "    DS_dmod * dmod = " +
        std::to_string(reinterpret_cast<long>(model)) +
        "\n"
        "    DS_dmod * parent_dmod = 0\n"
        "    double array dpt sized[2] = [ 0.5, 0.25 ]\n"
        "    double array ipt sized[3] =  0\n"
        "    double array itang sized[3] =  0\n"
        "    void * src_data = 0\n"
        "    DS_CSTRN_SRC src_type = 2\n"
        "    double tang_gain = 1\n" +
        nested +
        " <<<Exiting entry DM_add_pt_cstrn with 1 output arg values : \n"
        "    int rtn_err = 0\n"
        "    Returning      int  = " +
        std::to_string(tag) + "\n\n";
      EXPECT_EQ(text.str(), before.str() + expected);
    }
  });
}

// Curve and area constraints through the interface give the poles of the kernel's own constructors: a sheet
// held along a line and limited to a zone, pulled at a point inside; poles outside the zone stay and the line
// keeps its place.
TEST(DMCstrnInterface, CurveAndAreaRoadsMatchTheKernelPath)
{
  const int n = 7;
  DS_dmod* road = cstrnTestModel(n);
  DS_dmod* kernel = cstrnTestModel(n);
  const double a[2] = {0.3, 1.4}, b[2] = {1.7, 1.5}, lo[2] = {0.2, 0.2}, hi[2] = {1.8, 1.8};
  const double uv[2] = {1.0, 0.8};
  std::vector<double> target = cstrnTestEval(road->pfunc, uv);
  target[2] += 0.4;
  target[0] -= 0.1;

  int rtn = 0;
  double uvCopy[2] = {uv[0], uv[1]};
  DM_add_crv_cstrn(rtn, road, 1, nullptr, 2, cstrnTestLine(a, b), nullptr, nullptr, nullptr, ds_src_user,
                   DS_CST_POS_1, 1.0, -1);
  ASSERT_EQ(rtn, 0);
  DM_add_area_cstrn(rtn, road, 1, 0, new DS_square_zone(road->pfunc, lo, hi), nullptr, -1);
  ASSERT_EQ(rtn, 0);
  DM_add_pt_cstrn(rtn, road, 1, nullptr, 2, uvCopy, target.data(), nullptr, nullptr, ds_src_user, DS_CST_POS_1, 1.0,
                  -1);
  ASSERT_EQ(rtn, 0);
  DM_solve(rtn, road, 1, 0.0);
  ASSERT_EQ(rtn, 0);

  DS_pfunc* line = cstrnTestLine(a, b);
  int segs = 0, breaks = 0;
  int* cont = nullptr;
  double* params = nullptr;
  ASSERT_EQ(DS_segment_cstrn_curve(kernel, line, nullptr, nullptr, &segs, &breaks, &cont, &params), 0);
  auto* curve = new DS_curve_cstrn(kernel, nullptr, line, nullptr, nullptr, nullptr, ds_src_user, segs, params,
                                   DS_CST_POS_1, 1.0, 3, nullptr);
  DM_free(cont);
  DM_free(params);
  ASSERT_EQ(curve->type_id, ds_curve_cstrn);
  kernel->add_cstrn(curve, 1);
  kernel->add_cstrn(new DS_area_zone_cstrn(kernel, ds_src_user, nullptr, 0, new DS_square_zone(kernel->pfunc, lo, hi),
                                           4, nullptr),
                    1);
  kernel->add_cstrn(new DS_point_cstrn(kernel, nullptr, ds_src_user, nullptr, uv, target.data(), nullptr, nullptr,
                                       nullptr, nullptr, DS_CST_POS_1, 1.0, 1.0, 5, nullptr),
                    1);
  DM_solve(rtn, kernel, 1, 0.0);
  ASSERT_EQ(rtn, 0);

  const double* got = road->pfunc->dof_vec();
  const double* start = road->pfunc->dof_def();
  bool moved = false;
  for (int i = 0; i < n * n * 3; ++i)
  {
    EXPECT_NEAR(got[i], kernel->pfunc->dof_vec()[i], 1e-12);
    moved = moved || std::fabs(got[i] - start[i]) > 1e-3;
  }
  EXPECT_TRUE(moved);
  // Border poles lie outside the zone's elements: they stay.
  for (int j = 0; j < n; ++j)
    for (int c = 0; c < 3; ++c)
      EXPECT_EQ(got[j * 3 + c], start[j * 3 + c]);
  const std::vector<double> reached = cstrnTestEval(road->pfunc, uv);
  for (int c = 0; c < 3; ++c)
    EXPECT_NEAR(reached[c], target[c], 1e-10);
  DM_delete_dmod(rtn, road);
  DM_delete_dmod(rtn, kernel);
}
