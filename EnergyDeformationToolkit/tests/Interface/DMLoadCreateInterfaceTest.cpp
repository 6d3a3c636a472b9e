#include "DMErrorFrame.h"
#include "DMJournal.h"
#include "DMLoadInterface.h"
#include "DMModelInterface.h"
#include "DMSolveInterface.h"
#include "DSGeometryUtilities.h"
#include "DS_attractor_load.h"
#include "DS_curve_load.h"
#include "DS_dist_pressure_load.h"
#include "DS_dmod.h"
#include "DS_point_cstrn.h"
#include "DS_point_pressure_load.h"
#include "DS_spring_load.h"
#include "DS_spring_set_load.h"
#include "DS_vector_force_load.h"
#include "KORChildProcess.h"
#include "KORUniqueTempFile.h"
#include "../Loads/LoadsTestShapes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <memory>
#include <vector>

namespace
{
// Domain [0, 2] x [-1, 1]: the unit point (a, b) is the shape's (2a, 2b - 1).
const std::vector<double> kAddKnotsU = {0.0, 0.4, 1.1, 2.0};
const std::vector<double> kAddKnotsV = {-1.0, 0.3, 1.0};

DS_dmod* addTestModel()
{
  int rtn = 0;
  DS_dmod* model = DM_make_dmod_surface(rtn, loads_test::Surface(kAddKnotsU, kAddKnotsV, 0.3, 0.1).release(), nullptr,
                                        0, 2, 1.0, 1.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0);
  EXPECT_EQ(rtn, 0);
  return model;
}

// The corners held where they are (tags 101 to 104), so that a load alone gives a well-posed solve.
void addTestHoldCorners(DS_dmod* model)
{
  const double corners[4][2] = {{0.0, -1.0}, {2.0, -1.0}, {0.0, 1.0}, {2.0, 1.0}};
  for (int k = 0; k < 4; ++k)
    model->add_cstrn(new DS_point_cstrn(model, nullptr, ds_src_user, nullptr, corners[k], nullptr, nullptr, nullptr,
                                        nullptr, nullptr, DS_CST_POS_1, 1.0, 1.0, 101 + k, nullptr),
                     1);
}

struct AddTestModel
{
  DS_dmod* model = addTestModel();
  AddTestModel() = default;
  AddTestModel(const AddTestModel&) = delete;
  AddTestModel& operator=(const AddTestModel&) = delete;
  ~AddTestModel()
  {
    int rtn = 0;
    DM_delete_dmod(rtn, model);
  }
};

// The load's stiffness and load vector on its model's shape.
std::vector<double> addTestTerms(DS_dmod* model, DS_load* load)
{
  auto eqns = loads_test::Eqns(model->pfunc);
  load->add_stiffness(model->pfunc, eqns.get());
  load->add_load_vector(model->pfunc, eqns.get(), nullptr, nullptr);
  const int n = eqns->dof_count;
  std::vector<double> terms(eqns->load, eqns->load + n * eqns->image_dim);
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j)
      terms.push_back(*eqns->stiffness_elem(i, j));
  return terms;
}

// A straight domain curve of the surface at v = v0 from u = t0 to t1, and a target curve offset from the
// surface's image of it.
std::unique_ptr<DS_bspline_curve_pfunc> addTestDomainCurve()
{
  return loads_test::Curve({0.1, 1.9}, 2, [](double t, int c) { return c == 0 ? t : 0.55; });
}

std::unique_ptr<DS_bspline_curve_pfunc> addTestTargetCurve()
{
  double o[3], ex[3], ey[3], ez[3];
  loads_test::Frame(o, ex, ey, ez);
  return loads_test::Curve({0.0, 1.0}, 3, [&](double s, int c) {
    return o[c] + 1.5 * (0.1 + 1.8 * s) * ex[c] + 0.8 * 0.55 * ey[c] + 0.4 * ez[c] + 0.1 * s * ex[c];
  });
}

struct AddTwin
{
  const char* name;
  std::function<int(int&, DS_dmod*)> road;
  std::function<DS_load*(DS_pfunc*, int)> kernel;
};
} // namespace

// Each load made through the interface (unit-space points mapped onto the shape) carries the terms of the
// kernel's own constructor fed with the mapped points, and solves to the same poles.
TEST(DMLoadCreate, EveryKindMatchesItsKernelTwin)
{
  double unitPt[2] = {0.35, 0.6}, free[3] = {4.0, -1.0, 3.0}, vec[3] = {0.2, -0.4, 0.9},
                attract[3] = {2.0, 1.0, 5.0}, unitLo[2] = {0.25, 0.2}, unitHi[2] = {0.8, 0.9},
                unitSet[6] = {0.1, 0.1, 0.5, 0.5, 0.9, 0.3}, setFree[9] = {3, -2, 2, 4, -1, 2.5, 5, -1.5, 3};
  const double pt[2] = {0.7, 0.2}, lo[2] = {0.5, -0.6}, hi[2] = {1.6, 0.8}, set[6] = {0.2, -0.8, 1.0, 0.0, 1.8, -0.4};
  const AddTwin twins[] = {
    {"point pressure", [&](int& rtn, DS_dmod* m) { return DM_add_pt_press(rtn, m, 1, 1, unitPt, 2.5, 1, -1); },
     [&](DS_pfunc* s, int t) { return new DS_point_pressure_load(2.5, s, 1, pt, t, nullptr); }},
    {"distributed pressure",
     [&](int& rtn, DS_dmod* m) { return DM_add_dist_press(rtn, m, 1, 1, unitLo, unitHi, 1.5, 0, -1); },
     [&](DS_pfunc*, int t) { return new DS_dist_pressure_load(1.5, 2, 0, lo, hi, t, nullptr); }},
    {"vector", [&](int& rtn, DS_dmod* m) { return DM_add_vector_load(rtn, m, 1, vec, 0.7, -1); },
     [&](DS_pfunc* s, int t) { return new DS_vector_force_load(0.7, s, vec, t, nullptr); }},
    {"attractor", [&](int& rtn, DS_dmod* m) { return DM_add_attractor(rtn, m, 1, attract, 2, 3.0, -1); },
     [&](DS_pfunc* s, int t) { return new DS_attractor_load(3.0, s, attract, 2, t, nullptr); }},
    {"spring", [&](int& rtn, DS_dmod* m) { return DM_add_spring(rtn, m, 1, 1, unitPt, free, 1, 40.0, -1); },
     [&](DS_pfunc* s, int t) { return new DS_spring_load(40.0, s, pt, free, t, nullptr); }},
    {"spring set",
     [&](int& rtn, DS_dmod* m) { return DM_add_spring_set(rtn, m, 1, 1, 3, unitSet, setFree, 20.0, -1); },
     [&](DS_pfunc* s, int t) { return new DS_spring_set_load(20.0, s, 3, set, setFree, t, nullptr); }},
    {"curve",
     [&](int& rtn, DS_dmod* m) {
       return DM_add_crv_load(rtn, m, 1, 2, addTestDomainCurve().release(), addTestTargetCurve().release(), 30.0,
                              -1);
     },
     [&](DS_pfunc* s, int t) {
       auto C = addTestDomainCurve();
       int count = 0;
       int* cont = nullptr;
       double* params = s->segment_dcurve(C.get(), &cont, &count);
       auto* load = new DS_curve_load(30.0, s, C.release(), addTestTargetCurve().release(), count, params, t, nullptr);
       DM_free(params);
       DM_free(cont);
       return load;
     }},
  };
  for (const AddTwin& twin : twins)
  {
    SCOPED_TRACE(twin.name);
    AddTestModel road, kernel;
    addTestHoldCorners(road.model);
    addTestHoldCorners(kernel.model);
    int rtn = 0;
    const int counter = road.model->tag_counter;
    const int tag = twin.road(rtn, road.model);
    ASSERT_EQ(rtn, 0);
    EXPECT_EQ(tag, counter + 1);
    EXPECT_EQ(road.model->tag_counter, tag);
    ASSERT_EQ(road.model->load_count, 1);
    EXPECT_EQ(road.model->loads->tag(), tag);
    kernel.model->add_load(twin.kernel(kernel.model->pfunc, tag));
    ASSERT_NE(kernel.model->loads->type_id(), ds_bad_load);
    EXPECT_EQ(road.model->loads->type_id(), kernel.model->loads->type_id());
    const std::vector<double> a = addTestTerms(road.model, road.model->loads);
    const std::vector<double> b = addTestTerms(kernel.model, kernel.model->loads);
    ASSERT_EQ(a.size(), b.size());
    double size = 0.0;
    for (size_t i = 0; i < a.size(); ++i)
    {
      EXPECT_NEAR(a[i], b[i], 1e-12 * (1.0 + std::fabs(b[i])));
      size = std::max(size, std::fabs(b[i]));
    }
    EXPECT_GT(size, 1e-6);

    DM_solve(rtn, road.model, 1, 0.0);
    ASSERT_EQ(rtn, 0);
    DM_solve(rtn, kernel.model, 1, 0.0);
    ASSERT_EQ(rtn, 0);
    const double* got = road.model->pfunc->dof_vec();
    const double* want = kernel.model->pfunc->dof_vec();
    const double* start = road.model->pfunc->dof_def();
    double moved = 0.0;
    for (int i = 0; i < road.model->pfunc->dof_count() * 3; ++i)
    {
      EXPECT_NEAR(got[i], want[i], 1e-10);
      moved = std::max(moved, std::fabs(got[i] - start[i]));
    }
    EXPECT_GT(moved, 1e-4);
  }
}

// Bad input, a table per family: the code comes back as rtn_err and result, nothing is added and the tag
// counter stays; the first failing check wins (tag before model for the point pressure, model before tag for
// the vector load).
TEST(DMLoadCreate, BadInputTables)
{
  AddTestModel m;
  DS_dmod* d = m.model;
  double in[2] = {0.5, 0.5}, out[2] = {1.5, 0.5}, ipt[3] = {1.0, 2.0, 3.0};
  auto C = [] { return addTestDomainCurve(); };
  auto W = [] { return addTestTargetCurve(); };
  // Curves a refused call must leave to the caller.
  auto keepC = C();
  auto keepW = W();
  auto flat = loads_test::Curve({0.0, 1.0}, 3, [](double s, int c) { return c == 0 ? s : 0.0; });
  auto wrongW = loads_test::Curve({0.0, 1.0}, 2, [](double s, int c) { return c == 0 ? s : 0.0; });
  struct Case
  {
    const char* name;
    int code;
    std::function<int(int&)> call;
  };
  const Case cases[] = {
    {"pt_press tag 0, null model", -160, [&](int& r) { return DM_add_pt_press(r, nullptr, 1, 1, in, 1.0, 0, 0); }},
    {"pt_press tag -2", -160, [&](int& r) { return DM_add_pt_press(r, d, 1, 1, in, 1.0, 0, -2); }},
    {"pt_press negate 2", -163, [&](int& r) { return DM_add_pt_press(r, d, 1, 1, in, 1.0, 2, -1); }},
    {"pt_press null model", -102, [&](int& r) { return DM_add_pt_press(r, nullptr, 1, 1, in, 1.0, 0, -1); }},
    {"pt_press null point", -151, [&](int& r) { return DM_add_pt_press(r, d, 1, 1, nullptr, 1.0, 0, -1); }},
    {"pt_press domain_flag 3", -207, [&](int& r) { return DM_add_pt_press(r, d, 1, 3, in, 1.0, 0, -1); }},
    {"pt_press tag_flag 0", -152, [&](int& r) { return DM_add_pt_press(r, d, 0, 1, in, 1.0, 0, -1); }},
    {"pt_press no patch 9", -114, [&](int& r) { return DM_add_pt_press(r, d, 9, 1, in, 1.0, 0, -1); }},
    {"pt_press off the shape", -123, [&](int& r) { return DM_add_pt_press(r, d, 1, 1, out, 1.0, 0, -1); }},
    {"dist tag 0", -160, [&](int& r) { return DM_add_dist_press(r, nullptr, 1, 1, in, in, 1.0, 0, 0); }},
    {"dist null model", -102, [&](int& r) { return DM_add_dist_press(r, nullptr, 1, 1, in, in, 1.0, 5, -1); }},
    {"dist negate -1", -163, [&](int& r) { return DM_add_dist_press(r, d, 1, 1, in, in, 1.0, -1, -1); }},
    {"dist domain_flag -1", -207, [&](int& r) { return DM_add_dist_press(r, d, 1, -1, in, in, 1.0, 0, -1); }},
    {"vector null model, tag 0", -102, [&](int& r) { return DM_add_vector_load(r, nullptr, 1, ipt, 1.0, 0); }},
    {"vector tag 0", -160, [&](int& r) { return DM_add_vector_load(r, d, 1, ipt, 1.0, 0); }},
    {"vector tag_flag 0", -152, [&](int& r) { return DM_add_vector_load(r, d, 0, ipt, 1.0, -1); }},
    {"attractor null model", -102, [&](int& r) { return DM_add_attractor(r, nullptr, 1, ipt, 1, 1.0, 0); }},
    {"attractor tag -3", -160, [&](int& r) { return DM_add_attractor(r, d, 1, ipt, 1, 1.0, -3); }},
    {"spring null model", -102, [&](int& r) { return DM_add_spring(r, nullptr, 1, 1, nullptr, ipt, 1, 1.0, 0); }},
    {"spring null point", -151, [&](int& r) { return DM_add_spring(r, d, 1, 1, nullptr, ipt, 7, 1.0, 0); }},
    {"spring ipt_flag 2", -181, [&](int& r) { return DM_add_spring(r, d, 1, 1, in, ipt, 2, 1.0, 0); }},
    {"spring ipt null", -151, [&](int& r) { return DM_add_spring(r, d, 1, 1, in, nullptr, 1, 1.0, 0); }},
    {"spring tag 0", -160, [&](int& r) { return DM_add_spring(r, d, 1, 1, in, ipt, 1, 1.0, 0); }},
    {"spring domain_flag 3", -207, [&](int& r) { return DM_add_spring(r, d, 1, 3, in, ipt, 1, 1.0, -1); }},
    {"spring off the shape", -123, [&](int& r) { return DM_add_spring(r, d, 1, 1, out, ipt, 1, 1.0, -1); }},
    {"set null model", -102, [&](int& r) { return DM_add_spring_set(r, nullptr, 1, 1, 0, nullptr, nullptr, 1.0, 0); }},
    {"set count 0", -164, [&](int& r) { return DM_add_spring_set(r, d, 1, 1, 0, nullptr, nullptr, 1.0, 0); }},
    {"set null points", -151, [&](int& r) { return DM_add_spring_set(r, d, 1, 1, 1, nullptr, nullptr, 1.0, 0); }},
    {"set tag 0", -160, [&](int& r) { return DM_add_spring_set(r, d, 1, 1, 1, in, nullptr, 1.0, 0); }},
    {"set domain_flag 4", -207, [&](int& r) { return DM_add_spring_set(r, d, 1, 4, 1, in, nullptr, 1.0, -1); }},
    {"set one off the shape", -123,
     [&](int& r) {
       double pts[4] = {0.5, 0.5, 1.5, 0.5};
       return DM_add_spring_set(r, d, 1, 1, 2, pts, nullptr, 1.0, -1);
     }},
    {"curve null model", -102, [&](int& r) { return DM_add_crv_load(r, nullptr, 1, 1, nullptr, nullptr, 1.0, 0); }},
    {"curve unit space", -207,
     [&](int& r) { return DM_add_crv_load(r, d, 1, 1, keepC.get(), keepW.get(), 1.0, -1); }},
    {"curve null domain curve", -151, [&](int& r) { return DM_add_crv_load(r, d, 1, 2, nullptr, nullptr, 1.0, 0); }},
    {"curve tag 0", -160, [&](int& r) { return DM_add_crv_load(r, d, 1, 2, keepC.get(), nullptr, 1.0, 0); }},
    {"curve domain curve of image 3", -132,
     [&](int& r) { return DM_add_crv_load(r, d, 1, 2, flat.get(), nullptr, 1.0, -1); }},
    {"curve target of image 2", -133,
     [&](int& r) { return DM_add_crv_load(r, d, 1, 2, keepC.get(), wrongW.get(), 1.0, -1); }},
    {"curve tag_flag 0", -152,
     [&](int& r) { return DM_add_crv_load(r, d, 0, 2, keepC.get(), keepW.get(), 1.0, -1); }},
  };
  const std::vector<double> poles(keepC->dof_vec(), keepC->dof_vec() + keepC->dof_count() * 2);
  for (const Case& k : cases)
  {
    SCOPED_TRACE(k.name);
    int rtn = 0;
    const int counter = d->tag_counter;
    EXPECT_EQ(k.call(rtn), k.code);
    EXPECT_EQ(rtn, k.code);
    EXPECT_EQ(d->load_count, 0);
    EXPECT_EQ(d->loads, nullptr);
    EXPECT_EQ(d->tag_counter, counter);
  }
  for (size_t i = 0; i < poles.size(); ++i)
    EXPECT_EQ(keepC->dof_vec()[i], poles[i]);
}

// A refused load gives back only a tag the call drew while the counter still holds it: the next drawn tag
// repeats it; a caller's tag never moves the counter.
TEST(DMLoadCreate, RefusedLoadsGiveBackOnlyTheirDrawnTag)
{
  AddTestModel m;
  DS_dmod* d = m.model;
  double out[2] = {0.5, 3.0}, in[2] = {0.5, 0.5};
  int rtn = 0;
  const int counter = d->tag_counter;
  EXPECT_EQ(DM_add_spring(rtn, d, 1, 2, out, nullptr, 0, 1.0, -1), -123);
  EXPECT_EQ(d->tag_counter, counter);
  EXPECT_EQ(DM_add_pt_press(rtn, d, 1, 2, out, 1.0, 0, 40), -123);
  EXPECT_EQ(d->tag_counter, counter);
  EXPECT_EQ(DM_add_pt_press(rtn, d, 1, 2, in, 1.0, 0, -1), counter + 1);
  EXPECT_EQ(DM_add_pt_press(rtn, d, 1, 2, in, 1.0, 0, 40), 40);
  EXPECT_EQ(d->tag_counter, counter + 1);
  EXPECT_EQ(d->load_count, 2);
  EXPECT_EQ(d->loads->tag(), 40);
}

// The defaults of the functions: a null box is the shape's domain, a null vector the normal at the middle
// of the unit domain (kept at length 10), a null attractor point 5 units along the unit normal from the
// middle point; a spring without ipt_flag ignores ipt and holds the present point.
TEST(DMLoadCreate, DefaultsComeFromTheShape)
{
  AddTestModel m;
  DS_dmod* d = m.model;
  int rtn = 0;
  DM_add_dist_press(rtn, d, 1, 0, nullptr, nullptr, 1.0, 0, -1);
  ASSERT_EQ(rtn, 0);
  auto* box = static_cast<DS_dist_pressure_load*>(d->loads);
  EXPECT_EQ(box->domain_min()[0], 0.0);
  EXPECT_EQ(box->domain_min()[1], -1.0);
  EXPECT_EQ(box->domain_max()[0], 2.0);
  EXPECT_EQ(box->domain_max()[1], 1.0);

  const double mid[2] = {1.0, 0.0};
  const std::vector<double> e = loads_test::Eval(d->pfunc, mid, 1);
  double n[3];
  DS_cross_3d(e.data() + 3, e.data() + 6, n);
  DS_normalize_3d(n);
  DM_add_vector_load(rtn, d, 1, nullptr, 1.0, -1);
  ASSERT_EQ(rtn, 0);
  auto* v = static_cast<DS_vector_force_load*>(d->loads);
  for (int c = 0; c < 3; ++c)
    EXPECT_NEAR(v->vector()[c], 10.0 * n[c], 1e-10);

  DM_add_attractor(rtn, d, 1, nullptr, 2, 1.0, -1);
  ASSERT_EQ(rtn, 0);
  auto* a = static_cast<DS_attractor_load*>(d->loads);
  for (int c = 0; c < 3; ++c)
    EXPECT_NEAR(a->image_pt()[c], e[static_cast<size_t>(c)] + 5.0 * n[c], 1e-10);

  double dpt[2] = {0.7, 0.2}, ipt[3] = {9.0, 9.0, 9.0};
  DM_add_spring(rtn, d, 1, 2, dpt, ipt, 0, 1.0, -1);
  ASSERT_EQ(rtn, 0);
  auto* s = static_cast<DS_spring_load*>(d->loads);
  const std::vector<double> at = loads_test::Eval(d->pfunc, dpt, 0);
  for (int c = 0; c < 3; ++c)
    EXPECT_NEAR(s->free_pt()[c], at[static_cast<size_t>(c)], 1e-12);
  EXPECT_EQ(d->load_count, 4);
}

// On a planar curve model the default vector is the tangent at the middle turned a quarter turn.
TEST(DMLoadCreate, PlanarCurveDefaultVectorTurnsTheTangent)
{
  int rtn = 0;
  auto curve = loads_test::Curve({0.0, 0.8, 2.0}, 2, [](double t, int c) { return c == 0 ? 3.0 + t : t * t - 1.0; });
  DS_dmod* d = DM_make_dmod_curve(rtn, curve.release(), nullptr, 0, 2, 1.0, 1.0, 0.0, 0.0, 1.0, 0.0, 0.0);
  ASSERT_EQ(rtn, 0);
  DM_add_vector_load(rtn, d, 1, nullptr, 1.0, -1);
  ASSERT_EQ(rtn, 0);
  auto* v = static_cast<DS_vector_force_load*>(d->loads);
  const double mid = 1.0;
  const std::vector<double> e = loads_test::Eval(d->pfunc, &mid, 1);
  const double len = std::hypot(e[2], e[3]);
  EXPECT_NEAR(v->vector()[0], -10.0 * e[3] / len, 1e-10);
  EXPECT_NEAR(v->vector()[1], 10.0 * e[2] / len, 1e-10);
  DM_delete_dmod(rtn, d);
}

// In model space (flag 0) the caller's domain curve is scaled into the shape's space in place, and the target
// fitted to its image: the loaded model's curve has the rescaled poles.
TEST(DMLoadCreate, CurveLoadScalesAModelSpaceCurve)
{
  int rtn = 0;
  // Elements of 0.1 are rescaled to 0.3: the model's domain is a third of the shape's.
  DS_dmod* d = DM_make_dmod_surface(rtn, loads_test::Surface({0.0, 0.1, 0.25}, {0.0, 0.2}, 0.2, 0.0).release(),
                                    nullptr, 0, 2, 1.0, 1.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0);
  ASSERT_EQ(rtn, 0);
  const double s = d->total_domain_scale();
  ASSERT_GT(std::fabs(s - 1.0), 0.1);
  auto C = loads_test::Curve({0.0, 1.0}, 2, [](double t, int c) { return c == 0 ? 0.02 + 0.2 * t : 0.05 + 0.1 * t; });
  const std::vector<double> poles(C->dof_vec(), C->dof_vec() + 2 * C->dof_count());
  DS_pfunc* given = C.release();
  const int tag = DM_add_crv_load(rtn, d, 1, 0, given, nullptr, 2.0, -1);
  ASSERT_EQ(rtn, 0);
  EXPECT_EQ(tag, d->tag_counter);
  auto* load = static_cast<DS_curve_load*>(d->loads);
  ASSERT_EQ(load->type_id(), ds_cld);
  EXPECT_EQ(load->src_C_pfunc(), given);
  for (size_t i = 0; i < poles.size(); ++i)
    EXPECT_NEAR(given->dof_vec()[i], s * poles[i], 1e-14);
  ASSERT_NE(load->src_W_pfunc(), nullptr);
  EXPECT_EQ(load->src_W_pfunc()->image_dim(), 3);
  DM_delete_dmod(rtn, d);
}

// The journal of a spring set, byte for byte: its exit block repeats the caller's domain points.
TEST(DMLoadCreate, SpringSetJournalRepeatsTheDomainPoints)
{
  KOR_EXPECT_PASSES_IN_CHILD_PROCESS_WITHIN(KORChildHangSeconds, [] {
    DS_dmod* model = addTestModel();
    const std::string path = KORUniqueTempFile("spring-set-journal.txt");
    int rtn = 0;
    DM_journal_on(rtn, const_cast<char*>(path.c_str()), 0);
    ASSERT_EQ(rtn, 0);
    std::ifstream opened(path, std::ios::binary);
    std::ostringstream before;
    before << opened.rdbuf();
    double pts[4] = {0.5, 0.25, 1.0, 0.5};
    const int tag = DM_add_spring_set(rtn, model, 1, 2, 2, pts, nullptr, 2.0, -1);
    ASSERT_EQ(rtn, 0);
    std::ifstream stream(path, std::ios::binary);
    std::ostringstream text;
    text << stream.rdbuf();
    const std::string expected = "\n >>>Calling entry DM_add_spring_set with 8 input arg values : \n"
                                 "    int tag_flag = 1\n"
                                 "    int domain_flag = 2\n"
                                 "    int pt_count = 2\n"
                                 "    int tag = -1\n"
                                 "    DS_dmod * dmod = " +
                                 std::to_string(reinterpret_cast<long>(model)) +
                                 "\n"
                                 "    double array domain_pts sized[4] = [ 0.5, 0.25, 1, 0.5 ]\n"
                                 "    double array free_pts sized[6] =  0\n"
                                 "    double gain = 2\n"
                                 " <<<Exiting entry DM_add_spring_set with 2 output arg values : \n"
                                 "    int rtn_err = 0\n"
                                 "    double array domain_pts sized[4] = [ 0.5, 0.25, 1, 0.5 ]\n"
                                 "    Returning      int  = " +
                                 std::to_string(tag) + "\n\n";
    EXPECT_EQ(text.str(), before.str() + expected);
  });
}
