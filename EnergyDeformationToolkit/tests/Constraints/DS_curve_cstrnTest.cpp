#include "CstrnTestRig.h"
#include "DMErrorFrame.h"
#include "DSSupportCallbacks.h"
#include "DS_curve_cstrn.h"
#include "DS_point_cstrn.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace crig = cstrn_rig;

namespace
{

// An iso-line v = v0 of a 12 x 12 bicubic from u0 to u1, cut at the u knots (k / 9) it crosses.
struct CurveIsoLine
{
  double v0 = 0.77;
  double u0 = 0.05;
  double u1 = 0.93;
  std::vector<double> params;

  CurveIsoLine()
  {
    params.push_back(0.0);
    for (int k = 1; k < 9; ++k)
    {
      const double u = k / 9.0;
      if (u > u0 && u < u1)
        params.push_back((u - u0) / (u1 - u0));
    }
    params.push_back(1.0);
  }
  int Segments() const { return static_cast<int>(params.size()) - 1; }
  DS_pfunc* Line() const
  {
    const double a[2] = {u0, v0};
    const double b[2] = {u1, v0};
    return crig::DomainLine(a, b);
  }
};

// A copy of the surface with a smooth displacement of every pole.
DS_pfunc* curveTargetSurface(DS_pfunc* shape)
{
  DS_pfunc* w = shape->copy();
  for (int i = 0; i < w->dof_count(); ++i)
    for (int c = 0; c < 3; ++c)
      w->dof_vec()[i * 3 + c] += 0.15 * std::sin(0.9 * i + 1.3 * c) + 0.05 * c;
  return w;
}
} // namespace

// Position and cross tangent held along an iso-line at a target surface: after the solve the surface and
// its derivative across the line equal the target's at every Gauss point and between.
TEST(DSCurveCstrn, IsoLineHoldsAtGaussPointsAndBetween)
{
  DS_bspline_surface_pfunc* shape = crig::Surface(12);
  auto model = crig::SurfaceModel(shape);
  const CurveIsoLine iso;
  DS_pfunc* target = curveTargetSurface(shape);
  DS_curve_cstrn cc(model.get(), nullptr, iso.Line(), target, nullptr, nullptr, ds_src_user, iso.Segments(),
                    iso.params.data(), DS_CST_POS_1 | DS_CST_TAN_1, 1.0, 4, nullptr);
  ASSERT_EQ(cc.type_id, ds_curve_cstrn);
  EXPECT_EQ(cc.sample_count(), iso.Segments() * 21 + 2);
  EXPECT_EQ(cc.touched_count(), 12 * 4);
  EXPECT_EQ(cc.fixes_dofs(model.get(), 0), 1);

  const crig::SolveResult solved = crig::Solve(model.get(), shape, &cc);
  ASSERT_EQ(solved.code, 0);
  std::vector<double> uv;
  const int samples = cc.sample_count();
  for (int i = 0; i < samples; ++i)
    uv.push_back(cc.sample_uv()[i]);
  for (int i = 0; i <= 300; ++i)
    uv.push_back(iso.u0 + (iso.u1 - iso.u0) * i / 300.0);
  const int npts = static_cast<int>(uv.size());
  uv.resize(static_cast<size_t>(2 * npts), iso.v0);
  std::vector<double> s(static_cast<size_t>(9 * npts));
  std::vector<double> w(static_cast<size_t>(9 * npts));
  ASSERT_EQ(shape->eval(npts, uv.data(), 1, 9 * npts, s.data()), 0);
  ASSERT_EQ(target->eval(npts, uv.data(), 1, 9 * npts, w.data()), 0);
  for (int k = 0; k < 3 * npts; ++k)
    ASSERT_NEAR(s[static_cast<size_t>(k)], w[static_cast<size_t>(k)], 1e-9) << "position " << k;
  for (int k = 6 * npts; k < 9 * npts; ++k)
    ASSERT_NEAR(s[static_cast<size_t>(k)], w[static_cast<size_t>(k)], 1e-9) << "cross tangent " << k;
  double posErr = -1.0;
  double tanErr = -1.0;
  EXPECT_LT(cc.curve_errors(&posErr, &tanErr), 1e-9);
  EXPECT_LT(tanErr, 1e-9);
}

// Held at the shape itself (no target surface): a point constraint beside the line moves the surface,
// the line stays; hint 0x10 reads the targets again from the moved shape.
TEST(DSCurveCstrn, HeldWhereItIsAndTargetsReRead)
{
  DS_bspline_surface_pfunc* shape = crig::Surface(12);
  auto model = crig::SurfaceModel(shape);
  const CurveIsoLine iso;
  DS_curve_cstrn cc(model.get(), nullptr, iso.Line(), nullptr, nullptr, nullptr, ds_src_user, iso.Segments(),
                    iso.params.data(), DS_CST_POS_1, 1.0, 4, nullptr);
  ASSERT_EQ(cc.type_id, ds_curve_cstrn);
  const std::vector<double> before(cc.target_pts(), cc.target_pts() + 3 * cc.sample_count());
  for (int i = 0; i < shape->dof_count() * 3; ++i)
    shape->dof_vec()[i] += 0.01 * (i % 7);
  EXPECT_EQ(cc.rebuild(1.0, 0x1), 0);
  for (size_t k = 0; k < before.size(); ++k)
    ASSERT_EQ(cc.target_pts()[k], before[k]);
  EXPECT_GT(std::fabs(cc.shape_pts()[5] - before[5]), 1e-4);
  EXPECT_EQ(cc.rebuild(1.0, 0x10), 0);
  for (size_t k = 0; k < before.size(); ++k)
    ASSERT_NEAR(cc.target_pts()[k], cc.shape_pts()[k], 1e-14);

  // Off: the domain curve is marked changed; on again rebuilds from the current data.
  ASSERT_EQ(cc.set_state(0, 0), 1);
  EXPECT_EQ(cc.src_C_pfunc()->structure_changed(), 1);
  EXPECT_EQ(cc.adds_rows(model.get(), 0), 0);
  ASSERT_EQ(cc.set_state(1, 0), 1);
  EXPECT_EQ(cc.adds_rows(model.get(), 0), 1);
  // A copy owns its own domain curve.
  std::unique_ptr<DS_cstrn> copy(cc.make_copy());
  auto* cp = static_cast<DS_curve_cstrn*>(copy.get());
  EXPECT_NE(cp->src_C_pfunc(), cc.src_C_pfunc());
  EXPECT_EQ(cp->touched_count(), cc.touched_count());
  EXPECT_EQ(cp->rows()[3], cc.rows()[3]);
}

// Refused constructions leave type 6; before the samples exist the caller keeps its shapes.
TEST(DSCurveCstrn, RefusedConstructionLeavesTheShapesToTheCaller)
{
  DS_bspline_surface_pfunc* shape = crig::Surface(8);
  auto model = crig::SurfaceModel(shape);
  const CurveIsoLine iso;
  const double noParams[1] = {0.0};
  std::unique_ptr<DS_pfunc> line(iso.Line());
  std::unique_ptr<DS_pfunc> flat(crig::Curve(5)); // image_dim 3: no domain curve of a surface
  struct Case
  {
    const char* name;
    DS_dmod* parent;
    DS_pfunc* c;
    DS_CSTRN_SRC src;
    int segs;
    const double* params;
  };
  const Case cases[] = {
      {"no segment", nullptr, line.get(), ds_src_user, 0, noParams},
      {"no curve", nullptr, nullptr, ds_src_user, iso.Segments(), iso.params.data()},
      {"curve in 3-D", nullptr, flat.get(), ds_src_user, iso.Segments(), iso.params.data()},
      {"seam without parent", nullptr, line.get(), ds_src_seam, iso.Segments(), iso.params.data()},
      {"fixed kind with a pfunc", nullptr, line.get(), ds_src_fixed, iso.Segments(), iso.params.data()},
  };
  for (const Case& c : cases)
  {
    DS_curve_cstrn cc(model.get(), c.parent, c.c, nullptr, nullptr, nullptr, c.src, c.segs, c.params, DS_CST_POS_1,
                      1.0, 1, nullptr);
    EXPECT_EQ(cc.type_id, ds_failed_cstrn) << c.name;
    EXPECT_EQ(cc.src_C_pfunc(), nullptr) << c.name;
    EXPECT_EQ(cc.dmod1, nullptr) << c.name;
  }
  // A domain curve that leaves the surface cannot be sampled.
  const double a[2] = {0.5, 0.5};
  const double b[2] = {1.5, 0.5};
  std::unique_ptr<DS_pfunc> outside(crig::DomainLine(a, b));
  const double params[2] = {0.0, 1.0};
  DS_curve_cstrn off(model.get(), nullptr, outside.get(), nullptr, nullptr, nullptr, ds_src_user, 1, params,
                     DS_CST_POS_1, 1.0, 1, nullptr);
  EXPECT_EQ(off.type_id, ds_failed_cstrn);
  EXPECT_EQ(off.src_C_pfunc(), nullptr);
}

namespace
{
// A true edge along v = 0.77 of the rig surface's domain; targets on a plane.
void curveTrueEdge(void* data, double s, double* C, double* Cs, double* W, double* Wu, double* Wv, double& dist2)
{
  const double scale = *static_cast<double*>(data);
  C[0] = 0.05 + 0.88 * s;
  C[1] = 0.77;
  Cs[0] = 0.88 * scale;
  Cs[1] = 0.0;
  W[0] = 1.0 + C[0];
  W[1] = 2.0 - C[0];
  W[2] = 0.5;
  Wu[0] = 1.0;
  Wu[1] = -1.0;
  Wu[2] = 0.0;
  Wv[0] = 0.0;
  Wv[1] = 0.0;
  Wv[2] = 1.0;
  dist2 = 0.0;
}
} // namespace

// The function form: samples and targets come from the caller's function, the domain point scaled by the
// model's domain scale.
TEST(DSCurveCstrn, FunctionFormTakesTheCallersTargets)
{
  DS_bspline_surface_pfunc* shape = crig::Surface(12);
  auto model = crig::SurfaceModel(shape);
  const CurveIsoLine iso;
  double scale = 1.0;
  DS_curve_cstrn cc(model.get(), nullptr, nullptr, nullptr, curveTrueEdge, &scale, ds_src_user, iso.Segments(),
                    iso.params.data(), DS_CST_POS_1, 1.0, 1, nullptr);
  ASSERT_EQ(cc.type_id, ds_curve_cstrn);
  const int t = cc.sample_count();
  for (int i = 0; i < t; ++i)
  {
    const double s = cc.sample_params()[i];
    EXPECT_NEAR(cc.sample_uv()[i], 0.05 + 0.88 * s, 1e-15);
    EXPECT_NEAR(cc.target_pts()[3 * i], 1.05 + 0.88 * s, 1e-15);
    EXPECT_NEAR(cc.target_cross()[3 * i + 2], 0.88, 1e-15);
  }
  ASSERT_EQ(crig::Solve(model.get(), shape, &cc).code, 0);
  for (int i = 0; i <= 50; ++i)
  {
    const double uv[2] = {0.05 + 0.88 * i / 50.0, 0.77};
    const std::vector<double> p = crig::Eval(shape, uv, 0);
    EXPECT_NEAR(p[0], 1.0 + uv[0], 1e-9);
    EXPECT_NEAR(p[1], 2.0 - uv[0], 1e-9);
    EXPECT_NEAR(p[2], 0.5, 1e-9);
  }
}

// Every allocation failing in turn: each constraint comes out whole or invalid, and whoever owns the
// shapes frees them (the sanitized build finds the rest).
TEST(DSCurveCstrn, FailedAllocationsLeaveNothingBehind)
{
  DS_bspline_surface_pfunc* shape = crig::Surface(8);
  auto model = crig::SurfaceModel(shape);
  const double a[2] = {0.1, 0.3};
  const double b[2] = {0.9, 1.7};
  const double params[2] = {0.0, 1.0};
  int failures = 0;
  for (int nth = 1; nth <= 40; ++nth)
  {
    std::unique_ptr<DS_pfunc> line(crig::DomainLine(a, b));
    DM_fail_allocation_after(nth);
    auto* cc = new DS_curve_cstrn(model.get(), nullptr, line.get(), nullptr, nullptr, nullptr, ds_src_user, 1, params,
                                  DS_CST_POS_1, 1.0, 1, nullptr);
    const double dpt[2] = {0.4, 0.9};
    DS_point_cstrn pc(model.get(), nullptr, ds_src_user, nullptr, dpt, nullptr, nullptr, nullptr, nullptr, nullptr,
                      DS_CST_POS_1, 1.0, 1.0, 1, nullptr);
    DM_fail_allocation_after(0);
    EXPECT_TRUE(cc->type_id == ds_curve_cstrn || cc->type_id == ds_failed_cstrn);
    EXPECT_TRUE(pc.type_id == ds_point_cstrn || pc.type_id == ds_failed_cstrn);
    failures += (cc->type_id == ds_failed_cstrn) + (pc.type_id == ds_failed_cstrn);
    if (cc->src_C_pfunc() == line.get())
      line.release(); // the constraint took it
    delete cc;
  }
  EXPECT_GT(failures, 0);
}

namespace
{
// What the cut of a function-form curve was given, and what it answers: the crossings of the true edge
// (u from 0.05 to 0.88 over s in [0, 1]) with the u knots, or nothing.
struct CurveCutRecord
{
  std::vector<double> knotU;
  std::vector<int> contU;
  int knotCountV = 0;
  bool answerNothing = false;
};
CurveCutRecord curveCutRecord;

double* curveCutTrueEdge(void*, DS_pfunc*, int nu, double* ku, int* cu, int nv, double*, int*, int*& cont, int& segs)
{
  curveCutRecord.knotU.assign(ku, ku + nu);
  curveCutRecord.contU.assign(cu, cu + nu);
  curveCutRecord.knotCountV = nv;
  segs = 0;
  cont = nullptr;
  if (curveCutRecord.answerNothing)
    return nullptr;
  std::vector<double> s = {0.0};
  for (int k = 0; k < nu; ++k)
  {
    const double at = (ku[k] - 0.05) / 0.88;
    if (at > 1e-9 && at < 1.0 - 1e-9)
      s.push_back(at);
  }
  s.push_back(1.0);
  auto* params = new double[s.size()];
  cont = new int[s.size()];
  for (size_t i = 0; i < s.size(); ++i)
  {
    params[i] = s[i];
    cont[i] = 10;
  }
  segs = static_cast<int>(s.size()) - 1;
  return params;
}
} // namespace

// The function form is cut by the modeler's callback with the surface's knots and continuities; a cut
// that yields no segment refuses the construction and a re-cut, which keeps the old segments.
TEST(DSCurveCstrn, FunctionFormIsCutAtTheKnots)
{
  DS_bspline_surface_pfunc* shape = crig::Surface(12);
  auto model = crig::SurfaceModel(shape);
  DSSupportCallbacks table;
  table.segment_curve_by_pfunc_isolines = &curveCutTrueEdge;
  DSSupportCallbacksScope scope(&table);
  curveCutRecord = CurveCutRecord();
  double scale = 1.0;
  int segs = -1;
  int breaks = -1;
  int* cont = nullptr;
  double* params = nullptr;
  ASSERT_EQ(DS_segment_cstrn_curve(model.get(), nullptr, curveTrueEdge, &scale, &segs, &breaks, &cont, &params), 0);
  ASSERT_EQ(segs, 9);
  EXPECT_EQ(breaks, 10);
  ASSERT_EQ(curveCutRecord.knotU.size(), 10u);
  EXPECT_EQ(curveCutRecord.knotCountV, 10);
  for (int k = 0; k < 10; ++k)
  {
    EXPECT_NEAR(curveCutRecord.knotU[static_cast<size_t>(k)], k / 9.0, 1e-15);
    EXPECT_EQ(curveCutRecord.contU[static_cast<size_t>(k)], k == 0 || k == 9 ? -1 : 2);
  }
  for (int k = 1; k < 9; ++k)
    EXPECT_NEAR(params[k], (k / 9.0 - 0.05) / 0.88, 1e-15);
  DS_curve_cstrn cc(model.get(), nullptr, nullptr, nullptr, curveTrueEdge, &scale, ds_src_user, segs, params,
                    DS_CST_POS_1, 1.0, 1, nullptr);
  DM_free(params);
  DM_free(cont);
  ASSERT_EQ(cc.type_id, ds_curve_cstrn);
  EXPECT_EQ(cc.rebuild(1.0, 0x8), 0);
  EXPECT_EQ(cc.seg_count(), 9);

  curveCutRecord.answerNothing = true;
  EXPECT_EQ(DS_segment_cstrn_curve(model.get(), nullptr, curveTrueEdge, &scale, &segs, &breaks, &cont, &params), 0);
  EXPECT_EQ(segs, 0);
  EXPECT_EQ(params, nullptr);
  const double firstEnd = cc.seg_params()[1];
  EXPECT_EQ(cc.rebuild(1.0, 0x8), -1);
  EXPECT_EQ(cc.seg_count(), 9);
  EXPECT_EQ(cc.seg_params()[1], firstEnd);
  EXPECT_EQ(DS_segment_cstrn_curve(model.get(), nullptr, curveTrueEdge, nullptr, &segs, &breaks, &cont, &params), -1);
  EXPECT_EQ(DS_segment_cstrn_curve(nullptr, nullptr, curveTrueEdge, &scale, &segs, &breaks, &cont, &params), -1);
}

// A diagonal domain line cut by the modeler at the surface's knot lines: the cuts are the crossings in closed
// form, the ends code 10, the crossings the surface's continuity; the curve
// constraint made on these segments holds the surface at a target along the diagonal, between the samples too.
TEST(DSCurveCstrn, DiagonalCutByTheModelerHoldsBetweenSamples)
{
  DS_bspline_surface_pfunc* shape = crig::Surface(12);
  auto model = crig::SurfaceModel(shape);
  const double a[2] = {0.05, 0.1};
  const double b[2] = {0.95, 1.3};
  DS_pfunc* line = crig::DomainLine(a, b);
  int segs = 0;
  int breaks = 0;
  int* cont = nullptr;
  double* params = nullptr;
  ASSERT_EQ(DS_segment_cstrn_curve(model.get(), line, nullptr, nullptr, &segs, &breaks, &cont, &params), 0);
  std::vector<double> expected;
  for (int k = 1; k < 9; ++k)
  {
    expected.push_back((k / 9.0 - a[0]) / (b[0] - a[0]));
    expected.push_back((2.0 * k / 9.0 - a[1]) / (b[1] - a[1]));
  }
  expected.erase(std::remove_if(expected.begin(), expected.end(), [](double s) { return s <= 0.0 || s >= 1.0; }),
                 expected.end());
  std::sort(expected.begin(), expected.end());
  for (size_t k = 1; k < expected.size(); ++k)
    ASSERT_GT(expected[k] - expected[k - 1], 0.01); // no two crossings within the modeler's resolution
  ASSERT_EQ(segs, static_cast<int>(expected.size()) + 1);
  EXPECT_EQ(params[0], 0.0);
  EXPECT_EQ(params[segs], 1.0);
  EXPECT_EQ(cont[0], 10);
  EXPECT_EQ(cont[segs], 10);
  for (int k = 1; k < segs; ++k)
  {
    EXPECT_NEAR(params[k], expected[static_cast<size_t>(k - 1)], 1e-13);
    EXPECT_EQ(cont[k], 2);
  }

  DS_pfunc* target = curveTargetSurface(shape);
  DS_curve_cstrn cc(model.get(), nullptr, line, target, nullptr, nullptr, ds_src_user, segs, params, DS_CST_POS_1, 1.0,
                    4, nullptr);
  DM_free(params);
  DM_free(cont);
  ASSERT_EQ(cc.type_id, ds_curve_cstrn);
  ASSERT_EQ(crig::Solve(model.get(), shape, &cc).code, 0);
  std::vector<double> uv;
  for (int i = 0; i <= 400; ++i)
    uv.push_back(a[0] + (b[0] - a[0]) * i / 400.0);
  for (int i = 0; i <= 400; ++i)
    uv.push_back(a[1] + (b[1] - a[1]) * i / 400.0);
  std::vector<double> s(3 * 401);
  std::vector<double> w(3 * 401);
  ASSERT_EQ(shape->eval(401, uv.data(), 0, 3 * 401, s.data()), 0);
  ASSERT_EQ(target->eval(401, uv.data(), 0, 3 * 401, w.data()), 0);
  // Along a diagonal the rows of neighbouring control points are nearly dependent: rows met to 1e-13 leave the
  // surface within about 1e-6 of the target (the shape's size is about 5).
  for (size_t k = 0; k < s.size(); ++k)
    ASSERT_NEAR(s[k], w[k], 1e-5) << k;
}
