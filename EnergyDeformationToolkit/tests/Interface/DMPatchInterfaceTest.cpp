#include "DMModelInterface.h"
#include "DMPatchInterface.h"
#include "DMPfuncInterface.h"
#include "DSTolerances.h"
#include "DS_cstrn.h"
#include "DS_dmod.h"
#include "DS_pfunc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
// A bicubic model of 6 x 6 poles over [0, 2]^2 (elements 2/3 wide), tag 2, poles on a tilted plane.
DS_dmod* patchTestModel()
{
  const int n = 6;
  std::vector<double> knots;
  std::vector<int> index = {2};
  for (int i = 0; i <= 3; ++i)
    knots.push_back(2.0 * i / 3);
  index.insert(index.end(), {3, 4, 7});
  std::vector<double> poles;
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j)
      poles.insert(poles.end(), {5.0 + 0.8 * i - 0.3 * j, -2.0 + 0.6 * i + 0.4 * j, 1.0 + 0.5 * j});
  int rtn = 0;
  DS_pfunc* shape = DM_make_bspline_surface(rtn, 3, 3, n, 4, index.data(), knots.data(), 3, n, 4, index.data(),
                                            knots.data(), poles.data(), poles.data(), 0, 0, 0, 0);
  EXPECT_EQ(rtn, 0);
  DS_dmod* model =
    DM_make_dmod_surface(rtn, shape, nullptr, 0, 2, 1.0, 1.0, 0.0, 1.0, 1.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0);
  EXPECT_EQ(rtn, 0);
  return model;
}

// The point of a seam curve at its parameter t (a fraction of its domain).
std::vector<double> patchTestAt(DS_pfunc* curve, double t)
{
  double lo = 0.0, hi = 0.0;
  curve->domain_min(&lo);
  curve->domain_max(&hi);
  const double s = lo + (hi - lo) * t;
  std::vector<double> out(static_cast<size_t>(10 * curve->image_dim()));
  EXPECT_EQ(curve->eval(1, &s, 0, static_cast<int>(out.size()), out.data()), 0);
  out.resize(2);
  return out;
}

void patchTestFree(int count, DS_pfunc** curves)
{
  for (int i = 0; i < count; ++i)
    delete curves[i];
  delete[] curves;
}

// A square seam over [lo, hi] in model space, for DM_add_surface_patch with domain_flag 0.
DS_pfunc** patchTestSquare(DS_dmod* model, double u0, double v0, double u1, double v1, int& count)
{
  int rtn = 0;
  double min[2] = {u0, v0}, max[2] = {u1, v1};
  DS_pfunc** seams = nullptr;
  DM_build_square_seam(rtn, model, 0, min, max, count, seams);
  EXPECT_EQ(rtn, 0);
  return seams;
}
} // namespace

// Seam builders: corners written back in model space, sides and arcs that close the loop, the refusals in
// the order of the checks with nothing returned.
TEST(DMPatchInterface, SeamBuildersCloseTheirLoops)
{
  DS_dmod* model = patchTestModel();
  int rtn = 0, count = -1;
  DS_pfunc** seams = nullptr;
  double min[2] = {0.25, 0.25}, max[2] = {0.75, 0.5};
  DM_build_square_seam(rtn, model, 1, min, max, count, seams);
  ASSERT_EQ(rtn, 0);
  ASSERT_EQ(count, 4);
  EXPECT_DOUBLE_EQ(min[0], 0.5);
  EXPECT_DOUBLE_EQ(min[1], 0.5);
  EXPECT_DOUBLE_EQ(max[0], 1.5);
  EXPECT_DOUBLE_EQ(max[1], 1.0);
  const std::vector<double> first = patchTestAt(seams[0], 0.0), firstEnd = patchTestAt(seams[0], 1.0);
  EXPECT_NEAR(first[0], 0.5, 1e-15);
  EXPECT_NEAR(firstEnd[0], 1.5, 1e-15);
  EXPECT_NEAR(firstEnd[1], 0.5, 1e-15);

  // A non-null array is refused before a bad domain_flag, and left as it was.
  DS_pfunc** kept = seams;
  DM_build_square_seam(rtn, model, 7, min, max, count, seams);
  EXPECT_EQ(rtn, -149);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(seams, kept);
  patchTestFree(4, seams);
  seams = nullptr;

  // Fillets: radius half the short side is accepted, a little more refused; each piece starts where the
  // previous ends.
  double fmin[2] = {0.4, 0.6}, fmax[2] = {1.4, 1.1};
  DM_build_fillet_square_seam(rtn, model, 0, fmin, fmax, 0.25, count, seams);
  ASSERT_EQ(rtn, 0);
  ASSERT_EQ(count, 8);
  for (int i = 0; i < 8; ++i)
  {
    const std::vector<double> end = patchTestAt(seams[i], 1.0), next = patchTestAt(seams[(i + 1) % 8], 0.0);
    EXPECT_NEAR(end[0], next[0], 1e-12) << i;
    EXPECT_NEAR(end[1], next[1], 1e-12) << i;
  }
  patchTestFree(count, seams);
  seams = nullptr;
  DM_build_fillet_square_seam(rtn, model, 0, fmin, fmax, 0.26, count, seams);
  EXPECT_EQ(rtn, -202);
  DM_build_fillet_square_seam(rtn, model, 0, fmin, fmax, 0.0, count, seams);
  EXPECT_EQ(rtn, -203);
  EXPECT_EQ(seams, nullptr);

  // Ellipses in unit space: the bounding box in model space; an axis end off the domain; a box that leaves it.
  double c[2] = {0.5, 0.5}, a1[2] = {0.2, 0.0}, a2[2] = {0.0, 0.1}, bmin[2], bmax[2];
  DM_build_ellipse_seam(rtn, model, 1, c, a1, a2, bmin, bmax, count, seams);
  ASSERT_EQ(rtn, 0);
  ASSERT_EQ(count, 1);
  EXPECT_NEAR(bmin[0], 0.6, 1e-15);
  EXPECT_NEAR(bmin[1], 0.8, 1e-15);
  EXPECT_NEAR(bmax[0], 1.4, 1e-15);
  EXPECT_NEAR(bmax[1], 1.2, 1e-15);
  const std::vector<double> start = patchTestAt(seams[0], 0.0), quarter = patchTestAt(seams[0], 0.25);
  EXPECT_NEAR(start[0], 1.4, 1e-12);
  EXPECT_NEAR(quarter[1], 1.2, 1e-12);
  patchTestFree(count, seams);
  seams = nullptr;
  double off[2] = {0.9, 0.5};
  DM_build_ellipse_seam(rtn, model, 1, off, a1, a2, bmin, bmax, count, seams);
  EXPECT_EQ(rtn, -123);
  double edge[2] = {0.8, 0.5}, d1[2] = {0.15, 0.15}, d2[2] = {-0.15, 0.15};
  DM_build_ellipse_seam(rtn, model, 1, edge, d1, d2, bmin, bmax, count, seams);
  EXPECT_EQ(rtn, -136);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(seams, nullptr);
  EXPECT_NEAR(bmax[0], 2.0 * (0.8 + 0.15 * std::sqrt(2.0)), 1e-12);
  DM_build_ellipse_seam(rtn, model, 1, nullptr, d1, d2, bmin, bmax, count, seams);
  EXPECT_EQ(rtn, -151);

  // Zones.
  DS_zone* zone = DM_build_square_zone(rtn, model, 1, min, max);
  EXPECT_EQ(rtn, -123); // min, max now hold model-space corners: (1.5, 1.0) is outside the unit square
  EXPECT_EQ(zone, nullptr);
  double zmin[2] = {0.1, 0.2}, zmax[2] = {0.5, 0.6};
  zone = DM_build_square_zone(rtn, model, 1, zmin, zmax);
  ASSERT_EQ(rtn, 0);
  ASSERT_NE(zone, nullptr);
  EXPECT_EQ(DM_build_square_zone(rtn, nullptr, 1, zmin, zmax), nullptr);
  EXPECT_EQ(rtn, -151);
  DM_delete_zone(rtn, zone);
  EXPECT_EQ(rtn, 0);
  EXPECT_EQ(zone, nullptr);
  DM_delete_zone(rtn, zone);
  EXPECT_EQ(rtn, -151);
  DM_delete_dmod(rtn, model);
}

// Patches: tags, active patch and seams of a new patch; the box checks; removal; continuity; tag flags.
TEST(DMPatchInterface, PatchTreeThroughTheInterface)
{
  DS_dmod* root = patchTestModel();
  int rtn = 0, count = 0;
  // Boxes on the parent's element lines (a patch covers whole parent elements).
  const double e1 = 2.0 / 3.0, e2 = 4.0 / 3.0;
  DS_pfunc** seams = patchTestSquare(root, e1, e1, e2, e2, count);
  double pt1[2] = {e2, e1}, pt2[2] = {e1, e2};
  int entity = 0;
  const int tag = DM_add_surface_patch(rtn, root, 0, pt1, pt2, 2, &entity, count, seams, nullptr);
  delete[] seams;
  ASSERT_EQ(rtn, 0);
  EXPECT_EQ(tag, 3);
  DS_dmod* patch = DM_get_active_patch(rtn, root);
  ASSERT_NE(patch, nullptr);
  EXPECT_EQ(patch->tag, 3);
  EXPECT_EQ(DM_get_parent(rtn, patch), root);
  EXPECT_EQ(DM_get_child(rtn, root), patch);
  EXPECT_EQ(DM_get_patch_seam_count(rtn, patch), 4);
  EXPECT_EQ(root->tag_counter, 7);
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(DM_get_patch_seam_tag(rtn, patch, i), 4 + i);
  EXPECT_EQ(DM_get_patch_seam_tag(rtn, patch, 4), -185);
  EXPECT_EQ(DM_find_patch_by_entity(rtn, root, &entity), patch);

  // Refusals leave the tree and the counter.
  int seam_count = 0;
  DS_pfunc** side = patchTestSquare(root, e2, e1, 2.0, e2, seam_count);
  double whole1[2] = {0.0, 0.0}, whole2[2] = {2.0, 2.0}, over1[2] = {0.85, 0.7}, over2[2] = {1.3, 0.9};
  double off1[2] = {1.0, 1.0}, off2[2] = {2.5, 1.5}, free1[2] = {0.1, 0.1}, free2[2] = {0.5, 0.5};
  struct Case
  {
    double* p1;
    double* p2;
    int domain_flag, refinement, seams;
    DS_pfunc** seam;
    int code;
  };
  const Case cases[] = {
    {nullptr, pt2, 0, 2, seam_count, side, -151}, {pt1, nullptr, 0, 2, seam_count, side, -151},
    {pt1, pt2, 0, 2, seam_count, nullptr, -151},  {pt1, pt2, 0, 0, seam_count, side, -153},
    {pt1, pt2, 3, 2, seam_count, side, -207},     {whole1, whole2, 2, 2, seam_count, side, -106},
    {over1, over2, 0, 2, seam_count, side, -107}, {off1, off2, 0, 2, seam_count, side, -123},
    {free1, free2, 0, 2, 0, side, -123},
  };
  for (const Case& k : cases)
  {
    EXPECT_EQ(DM_add_surface_patch(rtn, root, k.domain_flag, k.p1, k.p2, k.refinement, nullptr, k.seams, k.seam,
                                   nullptr),
              k.code);
    EXPECT_EQ(rtn, k.code);
    EXPECT_EQ(root->tag_counter, 7);
    EXPECT_EQ(patch->sibling, nullptr);
  }
  // Side by side, sharing an edge: accepted.
  double s1[2] = {e2, e1}, s2[2] = {2.0, e2};
  const int second = DM_add_surface_patch(rtn, root, 0, s1, s2, 1, nullptr, seam_count, side, nullptr);
  delete[] side;
  EXPECT_EQ(rtn, 0);
  EXPECT_EQ(second, 8);
  EXPECT_EQ(DM_get_sibling(rtn, patch), DM_get_active_patch(rtn, root));

  // Tag flags.
  int walk = -1;
  struct Flag
  {
    int flag, tag, walk;
  };
  for (const Flag& f : {Flag{-2, 2, 2}, Flag{3, 3, 0}, Flag{-3, 3, 1}, Flag{1, 3, 0}, Flag{2, 2, 0}})
  {
    DS_dmod* got = DM_find_patch_by_tag_flag(rtn, root, f.flag, walk);
    ASSERT_NE(got, nullptr) << f.flag;
    EXPECT_EQ(got->tag, f.tag) << f.flag;
    EXPECT_EQ(walk, f.walk) << f.flag;
    EXPECT_EQ(DM_get_active_patch_tag(rtn, root), f.tag);
  }
  EXPECT_EQ(DM_find_patch_by_tag_flag(rtn, root, 0, walk), nullptr);
  EXPECT_EQ(rtn, -152);
  EXPECT_EQ(DM_find_patch_by_tag(rtn, root, 40), nullptr);
  EXPECT_EQ(rtn, -114);

  // Continuity: seams take the bits of each level; -1 toggles; out of range refused first.
  DM_set_patch_continuity(rtn, nullptr, 3);
  EXPECT_EQ(rtn, -154);
  DM_set_patch_continuity(rtn, patch, 2);
  EXPECT_EQ(rtn, 0);
  EXPECT_EQ(patch->seams[0]->behavior & DS_CST_SETTABLE, 168u);
  DM_set_patch_continuity(rtn, patch, -1);
  EXPECT_EQ(DM_get_patch_continuity(rtn, patch), 1);
  EXPECT_EQ(patch->seams[2]->behavior & DS_CST_SETTABLE, 40u);
  DM_set_patch_continuity(rtn, patch, 0);
  EXPECT_EQ(patch->seams[3]->behavior & DS_CST_SETTABLE, 8u);

  // Removal: not the root; a patch goes and its parent becomes active.
  DM_rm_patch(rtn, root, 2);
  EXPECT_EQ(rtn, -111);
  DM_rm_patch(rtn, root, 3);
  EXPECT_EQ(rtn, 0);
  EXPECT_EQ(DM_get_active_patch(rtn, root), root);
  ASSERT_NE(root->child, nullptr);
  EXPECT_EQ(root->child->tag, 8);
  EXPECT_EQ(DM_find_patch_by_tag(rtn, root, 3), nullptr);

  EXPECT_EQ(DM_copy_patch(rtn, root, 0, nullptr, 1), -215);
  EXPECT_EQ(rtn, -215);
  EXPECT_EQ(DM_get_active_patch(rtn, nullptr), nullptr);
  EXPECT_EQ(rtn, -151);
  DM_delete_dmod(rtn, root);
}
