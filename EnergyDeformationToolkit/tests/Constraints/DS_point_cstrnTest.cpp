#include "CstrnTestRig.h"
#include "DS_point_cstrn.h"
#include "DSGeometryUtilities.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace crig = cstrn_rig;

namespace
{

// Rotation of v by angle a about the unit axis k (Rodrigues).
std::vector<double> pointRotate(const double* v, const double* k, double a)
{
  double kxv[3];
  DS_cross_3d(k, v, kxv);
  const double kv = DS_dot_3d(k, v);
  std::vector<double> out(3);
  for (int c = 0; c < 3; ++c)
    out[static_cast<size_t>(c)] = v[c] * std::cos(a) + kxv[c] * std::sin(a) + k[c] * kv * (1.0 - std::cos(a));
  return out;
}

void pointExpectNear(const double* a, const double* b, int n, double tol, const char* what)
{
  for (int c = 0; c < n; ++c)
    EXPECT_NEAR(a[c], b[c], tol) << what << " coordinate " << c;
}
} // namespace

// Position, both tangents and the three second derivatives held at moved targets on a tilted surface: the
// solved surface meets every target at the point.
TEST(DSPointCstrn, SurfaceHoldsPositionTangentsAndCurvature)
{
  DS_bspline_surface_pfunc* shape = crig::Surface(10);
  auto model = crig::SurfaceModel(shape);
  const double dpt[2] = {0.37, 1.21};
  DS_point_cstrn pc(model.get(), nullptr, ds_src_user, nullptr, dpt, nullptr, nullptr, nullptr, nullptr, nullptr,
                    DS_CST_POS_1, 1.0, 1.0, 7, nullptr);
  ASSERT_EQ(pc.type_id, ds_point_cstrn);
  pc.domain_dir1[0] = 1.0;
  pc.domain_dir2[1] = 1.0;
  ASSERT_EQ(pc.update_from_shape(1.0, 0x10 | 0x80), 0); // the default shape's derivatives along them
  EXPECT_EQ(pc.set_behavior(1.0, DS_CST_POS_1 | DS_CST_TAN_1 | DS_CST_TAN_2 | DS_CST_CURV_1, 0), 1);
  EXPECT_TRUE(pc.behavior & (DS_CST_POS_ROWS_1 | DS_CST_TAN_ROWS_1 | DS_CST_CURV_ROWS_1));

  const std::vector<double> at = crig::Eval(shape, dpt, 2);
  const double axis[3] = {0.48, 0.6, 0.64};
  std::vector<double> target(at);
  for (int p = 0; p < 6; ++p)
  {
    std::vector<double> r = pointRotate(at.data() + 3 * p, axis, 0.25);
    for (int c = 0; c < 3; ++c)
    {
      const size_t k = static_cast<size_t>(3 * p + c);
      target[k] = p == 0 ? at[static_cast<size_t>(c)] + 0.2 * (c + 1) : 1.1 * r[static_cast<size_t>(c)];
    }
  }
  pc.set_image_pt(target.data(), 1.0, 0);
  pc.set_image_pt(target.data() + 3, 1.0, 2);
  pc.set_image_pt(target.data() + 6, 1.0, 3);
  for (int c = 0; c < 3; ++c)
  {
    pc.curv_uu[c] = target[static_cast<size_t>(9 + c)];
    pc.curv_uv[c] = target[static_cast<size_t>(12 + c)];
    pc.curv_vv[c] = target[static_cast<size_t>(15 + c)];
  }
  EXPECT_EQ(DS_cstrn::count_point_rows(&pc, model.get()), 6);

  const crig::SolveResult solved = crig::Solve(model.get(), shape, &pc);
  ASSERT_EQ(solved.code, 0);
  const std::vector<double> after = crig::Eval(shape, dpt, 2);
  const char* names[6] = {"P", "Pu", "Pv", "Puu", "Puv", "Pvv"};
  for (int p = 0; p < 6; ++p)
    pointExpectNear(after.data() + 3 * p, target.data() + 3 * p, 3, 1e-10 * (1.0 + DS_size(3, target.data() + 3 * p)),
                    names[p]);
}

// The normal held by its two lambda rows: the solved surface's tangent plane is normal to the target.
TEST(DSPointCstrn, SurfaceHoldsTheNormal)
{
  DS_bspline_surface_pfunc* shape = crig::Surface(10);
  auto model = crig::SurfaceModel(shape);
  const double dpt[2] = {0.61, 0.43};
  const std::vector<double> at = crig::Eval(shape, dpt, 1);
  double n0[3];
  DS_cross_3d(at.data() + 3, at.data() + 6, n0);
  DS_normalize_3d(n0);
  const double axis[3] = {0.0, 0.6, 0.8};
  std::vector<double> normal = pointRotate(n0, axis, 0.3);
  for (double& v : normal)
    v *= 10.0;
  DS_point_cstrn pc(model.get(), nullptr, ds_src_user, nullptr, dpt, nullptr, normal.data(), nullptr, nullptr, nullptr,
                    DS_CST_POS_1 | DS_CST_NORM, 1.0, 1.0, 7, nullptr);
  ASSERT_EQ(pc.type_id, ds_point_cstrn);
  EXPECT_EQ(pc.lambda_row_count(model.get()), 2);
  pointExpectNear(pc.norm, normal.data(), 3, 0.0, "given normal");

  ASSERT_EQ(crig::Solve(model.get(), shape, &pc).code, 0);
  const std::vector<double> after = crig::Eval(shape, dpt, 1);
  pointExpectNear(after.data(), at.data(), 3, 1e-10, "position");
  EXPECT_NEAR(DS_dot_3d(normal.data(), after.data() + 3) / DS_size(3, after.data() + 3), 0.0, 1e-10);
  EXPECT_NEAR(DS_dot_3d(normal.data(), after.data() + 6) / DS_size(3, after.data() + 6), 0.0, 1e-10);
}

// On a curve model: position, tangent and second derivative held at given targets.
TEST(DSPointCstrn, CurveHoldsPositionTangentAndCurvature)
{
  DS_bspline_curve_pfunc* shape = crig::Curve(12);
  auto model = crig::CurveModel(shape);
  const double dpt[1] = {0.44};
  const std::vector<double> at = crig::Eval(shape, dpt, 2);
  std::vector<double> target(at);
  for (int k = 0; k < 9; ++k)
  {
    const size_t i = static_cast<size_t>(k);
    target[i] += 0.3 * std::sin(1.7 * k + 0.2) * (1.0 + std::fabs(at[i]) * 0.1);
  }
  DS_point_cstrn pc(model.get(), nullptr, ds_src_user, nullptr, dpt, target.data(), target.data() + 3,
                    target.data() + 6, nullptr, nullptr, DS_CST_POS_1 | DS_CST_TAN_1 | DS_CST_CURV_1, 1.0, 1.0, 3,
                    nullptr);
  ASSERT_EQ(pc.type_id, ds_point_cstrn);
  EXPECT_EQ(pc.domain_dir1[0], 1.0);
  EXPECT_EQ(DS_cstrn::count_point_rows(&pc, model.get()), 3);
  ASSERT_EQ(crig::Solve(model.get(), shape, &pc).code, 0);
  const std::vector<double> after = crig::Eval(shape, dpt, 2);
  for (int k = 0; k < 9; ++k)
  {
    const size_t i = static_cast<size_t>(k);
    EXPECT_NEAR(after[i], target[i], 1e-10 * (1.0 + std::fabs(target[i])));
  }
}

// What a constraint made without targets reads from the shape, and how the saved values undo moves.
TEST(DSPointCstrn, DefaultsFromTheShapeAndSavedValues)
{
  DS_bspline_surface_pfunc* shape = crig::Surface(8);
  auto model = crig::SurfaceModel(shape);
  const double dpt[2] = {0.2, 1.7};
  DS_point_cstrn pc(model.get(), nullptr, ds_src_user, nullptr, dpt, nullptr, nullptr, nullptr, nullptr, nullptr,
                    DS_CST_POS_1, 1.0, 2.0, 1, nullptr);
  const std::vector<double> at = crig::Eval(shape, dpt, 1);
  double n0[3];
  DS_cross_3d(at.data() + 3, at.data() + 6, n0);
  DS_normalize_3d(n0);
  pointExpectNear(pc.ipt, at.data(), 3, 1e-14, "ipt");
  pointExpectNear(pc.ipt_base, at.data(), 3, 1e-14, "ipt_base");
  EXPECT_EQ(DS_size(3, pc.tang1), 0.0);
  EXPECT_EQ(DS_size(3, pc.tang2), 0.0);
  for (int c = 0; c < 3; ++c)
  {
    EXPECT_NEAR(pc.norm[c], 10.0 * n0[c], 1e-12);
    EXPECT_NEAR(pc.norm_pt[c], pc.ipt[c] + 2.0 * pc.norm[c], 1e-12);
  }

  // Two moves, one restore: back to the start; a vector change is undone the same way.
  const double p1[3] = {1.0, 2.0, 3.0};
  const double p2[3] = {4.0, 5.0, 6.0};
  pc.set_image_pt(p1, 2.0, 0);
  pc.set_image_pt(p2, 2.0, 0);
  pointExpectNear(pc.ipt, p2, 3, 0.0, "moved");
  const double v[3] = {0.5, -0.25, 2.0};
  const std::vector<double> normBefore(pc.norm, pc.norm + 3);
  pc.set_image_pt(v, 2.0, 4);
  pointExpectNear(pc.norm, v, 3, 0.0, "normal set");
  pc.restore_saved();
  pointExpectNear(pc.ipt, at.data(), 3, 1e-14, "restored ipt");
  pointExpectNear(pc.norm, normBefore.data(), 3, 1e-12, "restored normal");
  EXPECT_FALSE(pc.behavior & (DS_CST_IPT_SAVED | DS_CST_VECS_SAVED));

  // A move off the domain keeps the point; a degenerate scale changes nothing.
  const double off[2] = {1.5, 0.5};
  EXPECT_EQ(pc.set_domain_pt(off, 1.0, 1), -1);
  EXPECT_EQ(pc.dpt[0], dpt[0]);
  EXPECT_EQ(pc.scale_domain(1e-9, model.get()), -1);
  EXPECT_EQ(pc.dpt[1], dpt[1]);
  const double moved[2] = {0.5, 0.5};
  EXPECT_EQ(pc.set_domain_pt(moved, 1.0, 1), 0);
  pointExpectNear(pc.ipt, crig::Eval(shape, moved, 0).data(), 3, 1e-14, "ipt follows the point");

  // Least-squares domain directions from image vectors.
  const std::vector<double> here = crig::Eval(shape, moved, 1);
  double vec[3];
  DS_lin_comb_3d(0.3, here.data() + 3, -0.7, here.data() + 6, vec);
  double dir[2];
  pc.domain_dir_from_vector(vec, dir);
  EXPECT_NEAR(dir[0], 0.3, 1e-12);
  EXPECT_NEAR(dir[1], -0.7, 1e-12);
  EXPECT_EQ(pc.get_image_vec(5), nullptr);
}

// A curve whose first two poles coincide has no derivative at its start: no domain direction, not a NaN.
TEST(DSPointCstrn, VanishingDerivativeGivesNoDirection)
{
  std::vector<double> pts = {1.0, 2.0, 3.0, 1.0, 2.0, 3.0, 2.0, 2.5, 3.0, 3.0, 2.0, 4.0};
  auto* shape = new DS_bspline_curve_pfunc(crig::Basis(3, 1, 0.0, 1.0), pts.data(), nullptr, 3, 0, 6, 0);
  auto model = crig::CurveModel(shape);
  const double start[1] = {0.0};
  DS_point_cstrn pc(model.get(), nullptr, ds_src_user, nullptr, start, nullptr, nullptr, nullptr, nullptr, nullptr,
                    DS_CST_POS_1, 1.0, 1.0, 1, nullptr);
  const double v[3] = {1.0, 0.0, 0.0};
  double dir[1] = {5.0};
  pc.domain_dir_from_vector(v, dir);
  EXPECT_EQ(dir[0], 0.0);
  const double later[1] = {0.5};
  ASSERT_EQ(pc.set_domain_pt(later, 1.0, 1), 0);
  const std::vector<double> d = crig::Eval(shape, later, 1);
  pc.domain_dir_from_vector(d.data() + 3, dir);
  EXPECT_NEAR(dir[0], 1.0, 1e-12);
}

// Inconsistent arguments end invalid (type 6) and are never evaluated.
TEST(DSPointCstrn, InconsistentConstructionIsRefused)
{
  DS_bspline_surface_pfunc* surface = crig::Surface(6);
  auto surfaceModel = crig::SurfaceModel(surface);
  auto parent = crig::SurfaceModel(crig::Surface(6));
  DS_bspline_curve_pfunc* curve = crig::Curve(6);
  auto curveModel = crig::CurveModel(curve);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inside[2] = {0.5, 0.5};
  const double outside[2] = {0.5, 2.5};
  const double nanPt[2] = {nan, 0.5};
  const double t[1] = {0.5};
  const double curv[3] = {1.0, 2.0, 3.0};
  struct Case
  {
    const char* name;
    DS_dmod* model;
    DS_dmod* parent;
    DS_CSTRN_SRC src;
    const double* dpt;
    const double* curv_uv;
  };
  const Case cases[] = {
      {"seam without parent", surfaceModel.get(), nullptr, ds_src_seam, inside, nullptr},
      {"user point with parent", surfaceModel.get(), parent.get(), ds_src_user, inside, nullptr},
      {"off the domain", surfaceModel.get(), nullptr, ds_src_user, outside, nullptr},
      {"nan point", surfaceModel.get(), nullptr, ds_src_user, nanPt, nullptr},
      {"null point", surfaceModel.get(), nullptr, ds_src_user, nullptr, nullptr},
      {"uv curvature on a curve", curveModel.get(), nullptr, ds_src_user, t, curv},
      {"no model", nullptr, nullptr, ds_src_user, inside, nullptr},
  };
  for (const Case& c : cases)
  {
    DS_point_cstrn pc(c.model, c.parent, c.src, nullptr, c.dpt, nullptr, nullptr, nullptr, c.curv_uv, nullptr,
                      DS_CST_POS_1, 1.0, 1.0, 1, nullptr);
    EXPECT_EQ(pc.type_id, ds_failed_cstrn) << c.name;
    EXPECT_EQ(pc.dpt, nullptr) << c.name;
    EXPECT_EQ(pc.rebuild(1.0, 0x10), -1) << c.name;
    int which = -1;
    double lineT = 0.0;
    const double p0[3] = {0.0, 0.0, 0.0};
    EXPECT_GT(pc.dist_to_image_line(p0, p0, &which, &lineT), 1e23) << c.name;
  }
}

// A seam takes its targets from the parent at the point over the child's domain scale.
TEST(DSPointCstrn, SeamReadsTheParentOverTheDomainScale)
{
  DS_bspline_surface_pfunc* parentShape = crig::Surface(8);
  auto parent = crig::SurfaceModel(parentShape);
  DS_bspline_surface_pfunc* childShape = crig::Surface(8, 0.1);
  const double twice = 2.0;
  ASSERT_EQ(childShape->scale_domain(twice), 0);
  auto child = crig::SurfaceModel(childShape);
  child->domain_scale = twice;
  const double dpt[2] = {0.9, 1.3};
  DS_point_cstrn seam(child.get(), parent.get(), ds_src_seam, nullptr, dpt, nullptr, nullptr, nullptr, nullptr, nullptr,
                      DS_CST_POS_1, 1.0, 1.0, 2, nullptr);
  ASSERT_EQ(seam.type_id, ds_point_cstrn);
  const double half[2] = {dpt[0] / twice, dpt[1] / twice};
  const std::vector<double> p = crig::Eval(parentShape, half, 2);
  pointExpectNear(seam.ipt, p.data(), 3, 1e-14, "ipt");
  for (int c = 0; c < 3; ++c)
    EXPECT_NEAR(seam.curv_uu[c], p[static_cast<size_t>(9 + c)] / (twice * twice), 1e-12);
  // The default values are the child's own.
  pointExpectNear(seam.ipt_base, crig::Eval(childShape, dpt, 0).data(), 3, 1e-14, "ipt_base");

  // The parent moves: nothing without hints, the targets follow with the parent-moved hint.
  for (int i = 0; i < 3 * parentShape->dof_count(); ++i)
    parentShape->dof_vec()[i] += 0.05 * (i % 3 + 1);
  EXPECT_EQ(seam.rebuild(1.0, 0), 0);
  pointExpectNear(seam.ipt, p.data(), 3, 1e-14, "unchanged");
  EXPECT_EQ(seam.rebuild(1.0, 0x40), 0);
  pointExpectNear(seam.ipt, crig::Eval(parentShape, half, 0).data(), 3, 1e-14, "moved with the parent");
}
