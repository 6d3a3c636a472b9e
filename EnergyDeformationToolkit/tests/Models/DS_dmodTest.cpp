#include "DmodTestShapes.h"

#include "DSBinomial.h"
#include "DS_curve_dmod.h"
#include "DS_cstrn.h"
#include "DS_energy_eqns.h"
#include "DS_point_cstrn.h"
#include "DS_spring_load.h"
#include "DS_vector_force_load.h"
#include "DS_surface_dmod.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

using namespace dmod_test;

namespace
{
std::unique_ptr<DS_surface_dmod> sheetModel(int nu, int nv, bool with_default, double delta, double mass)
{
  return std::make_unique<DS_surface_dmod>(sheet(nu, nv, with_default, 0.2, 1.7, -0.4, 0.9), 2, 0, 1.0, 1.0, 0.0, 1.0,
                                           1.0, 0.0, 0.0, delta, 1.0, mass, 0.0);
}

std::unique_ptr<DS_curve_dmod> wireModel(int n, bool with_default, double alpha, double beta, double delta, double mass)
{
  return std::make_unique<DS_curve_dmod>(wire(n, with_default, 0.5, 2.5), 2, 0, alpha, beta, 0.0, delta, 1.0, mass, 0.0);
}

double maxPoleDiff(const std::vector<double>& a, const std::vector<double>& b)
{
  double worst = 0.0;
  for (size_t i = 0; i < a.size(); ++i)
    worst = std::max(worst, std::fabs(a[i] - b[i]));
  return worst;
}
} // namespace

TEST(DS_dmod, NewModelStartsDirtyAsItsOwnRoot)
{
  auto model = sheetModel(6, 5, true, 0.0, 0.0);
  EXPECT_EQ(model->flags, 0x03005555u);
  EXPECT_EQ(model->tag_counter, 2);
  EXPECT_EQ(model->active_patch, model.get());
  EXPECT_EQ(model->continuity, 1);
  EXPECT_EQ(model->mesh_u, 20);
  EXPECT_EQ(model->comb_pt_count, 10);
  EXPECT_EQ(model->eqns->dof_count, 30);
  EXPECT_EQ(model->elem_stiff.size(), 16);
  EXPECT_EQ(model->add_change_hint(0x10), 1);
  EXPECT_EQ(model->flags, 0x03005555u);
}

// A model at its default shape whose free block is definite (pull to the default shape, mass, or a point held
// where it is) stays there; stretch and bend alone leave rigid motions free: the solve fails and keeps the poles.
TEST(DS_dmod, UnconstrainedSolveKeepsEveryPole)
{
  struct Case
  {
    bool surface;
    bool heldPoint;
    double delta;
    double mass;
    int iterCount;
    int expected;
  };
  const Case cases[] = {
      {true, false, 1.0, 0.0, 1, 0},  {true, false, 0.0, 2.0, -1, 0},  {false, false, 0.5, 0.0, -1, 0},
      {false, false, 0.0, 3.0, 1, 0}, {true, true, 0.0, 0.0, -1, 0},   {false, true, 0.0, 0.0, 1, 0},
      {true, false, 0.0, 0.0, 1, -1}, {false, false, 0.0, 0.0, -1, -1},
  };
  for (const Case& c : cases)
  {
    std::unique_ptr<DS_dmod> model;
    if (c.surface)
      model = sheetModel(7, 6, true, c.delta, c.mass);
    else
      model = wireModel(9, true, 1.0, 1.0, c.delta, c.mass);
    if (c.heldPoint)
    {
      const double at[2] = {0.8, 0.1};
      model->add_cstrn(new DS_point_cstrn(model.get(), nullptr, ds_src_user, nullptr, at, nullptr, nullptr, nullptr,
                                          nullptr, nullptr, DS_CST_POS_1, 1.0, 1.0, 7, nullptr),
                       1);
    }
    const std::vector<double> before = poles(model->pfunc);
    EXPECT_EQ(model->solve(c.iterCount, 2, 0.0), c.expected);
    EXPECT_LE(maxPoleDiff(before, poles(model->pfunc)), 1e-15);
    // A second solve with nothing changed keeps them too.
    EXPECT_EQ(model->solve(c.iterCount, 2, 0.0), c.expected);
    EXPECT_LE(maxPoleDiff(before, poles(model->pfunc)), 1e-15);
  }
}

// The element blocks pass their own consistency tests (partition of unity, symmetry, zero-sum rows, delta
// term times the measure) for both kinds, with and without a default shape, with angles.
TEST(DS_dmod, ElementBlocksPassTheirConsistencyTests)
{
  auto surface = std::make_unique<DS_surface_dmod>(sheet(8, 7, true, -1.3, 2.1, 0.5, 3.0), 2, 0, 1.3, 0.7, 25.0, 0.4,
                                                   1.1, -40.0, 0.2, 0.8, 1.0, 0.0, 0.0);
  auto curve = wireModel(11, true, 1.0, 0.3, 0.6, 0.0);
  for (DS_dmod* model : {static_cast<DS_dmod*>(surface.get()), static_cast<DS_dmod*>(curve.get())})
    for (int e = 0; e < model->pfunc->elem_count(); ++e)
    {
      int n = 0;
      int* map = nullptr;
      EXPECT_EQ(model->check_elem_stiffness(e, &n, &map), 0) << "element " << e;
      EXPECT_EQ(n, model->pfunc->elem_dof_count());
    }
}

// The element blocks of a surface, every element's stiffness and mass bits folded into one hash: pinned for weights
// with every term, the stretch and bend of the benchmarks, stretch with the third derivatives, bend with the pull
// to the default shape. Terms whose weights are zero are left out of each pair's sum, which must change no bit.
TEST(DS_dmod, SurfaceElementBlocksKeepTheirBits)
{
  struct Case
  {
    bool withDefault;
    double au, av, atheta, bu, bv, btheta, gamma, delta;
    std::uint64_t hash;
  };
  const Case cases[] = {{true, 1.3, 0.7, 25.0, 0.4, 1.1, -40.0, 0.2, 0.8, 0x968b0ae28a028ec5ULL},
                        {false, 1.0, 1.0, 0.0, 1.0, 1.0, 0.0, 0.0, 1.0, 0x5e3ca0ee41e4415eULL},
                        {true, 2.0, 0.5, 0.0, 0.0, 0.0, 0.0, 0.3, 0.0, 0x1ea90a7b93acc34fULL},
                        {true, 0.0, 0.0, 0.0, 0.6, 0.6, 30.0, 0.0, 2.0, 0x3685a2e593f17bd9ULL}};
  for (const Case& c : cases)
  {
    auto model = std::make_unique<DS_surface_dmod>(sheet(7, 6, c.withDefault, -1.3, 2.1, 0.5, 3.0), 2, 0, c.au, c.av,
                                                   c.atheta, c.bu, c.bv, c.btheta, c.gamma, c.delta, 1.0, 0.0, 0.0);
    std::uint64_t hash = 1469598103934665603ULL;
    for (int e = 0; e < model->pfunc->elem_count(); ++e)
    {
      int n = 0;
      int* map = nullptr;
      model->elem_stiffness(e, &n, &map);
      for (int i = 0; i < n; ++i)
        for (int j = i; j < n; ++j)
          for (double v : {model->elem_stiff.at(i, j), model->elem_mass.at(i, j)})
          {
            std::uint64_t bits = 0;
            std::memcpy(&bits, &v, sizeof bits);
            hash = (hash ^ bits) * 1099511628211ULL;
          }
    }
    EXPECT_EQ(hash, c.hash) << c.au << " " << c.gamma << " " << c.delta;
  }
}

// Equal bend weights leave no mixed bend term: the surface's element stiffness with bu = bv equals the one
// with the angle turned (the bend tensor is isotropic then).
TEST(DS_dmod, EqualBendWeightsAreIsotropic)
{
  auto a = std::make_unique<DS_surface_dmod>(sheet(6, 6, false), 2, 0, 0.0, 0.0, 0.0, 2.0, 2.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0);
  auto b = std::make_unique<DS_surface_dmod>(sheet(6, 6, false), 2, 0, 0.0, 0.0, 0.0, 2.0, 2.0, 37.0, 0.0, 0.0, 1.0, 0.0, 0.0);
  int n = 0;
  int* map = nullptr;
  a->elem_stiffness(4, &n, &map);
  b->elem_stiffness(4, &n, &map);
  for (int i = 0; i < n; ++i)
    for (int j = i; j < n; ++j)
      EXPECT_NEAR(a->elem_stiff.at(i, j), b->elem_stiff.at(i, j), 1e-12 * (1.0 + std::fabs(a->elem_stiff.at(i, j))));
}

// delta 3 on a curve: the stiffness is D'D of the third-difference operator over the control polygon.
TEST(DS_dmod, DeltaThreeAssemblesTheThirdDifferencePenalty)
{
  auto model = wireModel(12, true, 1.0, 1.0, 3.0, 0.0);
  model->check_eqns_size(0);
  model->assemble_stiffness();
  const int n = 12;
  std::vector<double> dtd(static_cast<size_t>(n * n), 0.0);
  const double d3[4] = {-1.0, 3.0, -3.0, 1.0};
  for (int r = 0; r + 3 < n; ++r)
    for (int a = 0; a < 4; ++a)
      for (int b = 0; b < 4; ++b)
        dtd[static_cast<size_t>((r + a) * n + r + b)] += d3[a] * d3[b];
  for (int i = 0; i < n; ++i)
    for (int j = i; j < n; ++j)
      EXPECT_NEAR(*model->eqns->stiffness_elem(i, j), dtd[static_cast<size_t>(i * n + j)], 1e-12) << i << "," << j;
  EXPECT_EQ(model->eqns->band_width, 3);
}

// Walks: 1 reaches the offspring, 2 also the later siblings; scaling a root divides each direct child's factor
// before the walk multiplies it back.
TEST(DS_dmod, WalksAndDomainScaleFollowTheTree)
{
  auto root = sheetModel(5, 5, false, 0.0, 0.0);
  auto* first = new DS_surface_dmod(sheet(5, 5, false), 3, 0, 1, 1, 0, 1, 1, 0, 0, 0, 1, 0, 0);
  auto* second = new DS_surface_dmod(sheet(5, 5, false), 4, 0, 1, 1, 0, 1, 1, 0, 0, 0, 1, 0, 0);
  auto* grandchild = new DS_surface_dmod(sheet(5, 5, false), 5, 0, 1, 1, 0, 1, 1, 0, 0, 0, 1, 0, 0);
  ASSERT_EQ(root->add_child_patch(first), 0);
  ASSERT_EQ(root->add_child_patch(second), 0);
  ASSERT_EQ(first->add_child_patch(grandchild), 0);
  EXPECT_EQ(root->add_child_patch(grandchild), -1);
  EXPECT_EQ(root->set_draw_state(7, 0), 1);
  EXPECT_EQ(first->draw_state, 0);
  EXPECT_EQ(second->set_draw_state(9, 2), 1);
  EXPECT_EQ(first->draw_state, 0);
  EXPECT_EQ(root->draw_state, 7);
  EXPECT_EQ(first->set_draw_state(9, 2), 1);
  EXPECT_EQ(grandchild->draw_state, 9);
  EXPECT_EQ(root->max_tag(1), 5);
  EXPECT_EQ(root->activate_patch_by_tag(5), grandchild);
  EXPECT_EQ(root->active_patch, grandchild);
  EXPECT_EQ(root->scale_domain(0.5, 0), 0);
  EXPECT_DOUBLE_EQ(root->domain_scale, 0.5);
  EXPECT_DOUBLE_EQ(first->domain_scale, 2.0);
  EXPECT_DOUBLE_EQ(grandchild->total_domain_scale(), 1.0);
  EXPECT_EQ(root->scale_domain(1e-9, 1), -1);
  // Alpha refused where bend is zero too; the others take it.
  const double zero[3] = {0.0, 0.0, 0.0};
  const double noBend[3] = {0.0, 0.0, 0.0};
  EXPECT_EQ(second->set_beta(2, noBend, 0), 0);
  EXPECT_EQ(root->set_alpha(2, zero, 1), -1);
  EXPECT_DOUBLE_EQ(root->au, 0.0);
  EXPECT_DOUBLE_EQ(second->au, 1.0);
  EXPECT_EQ(root->rm_child_patch(first), 0);
  EXPECT_EQ(root->child, second);
  EXPECT_EQ(root->active_patch, root.get());
  EXPECT_EQ(root->rm_child_patch(root.get()), -1);
  EXPECT_EQ(second->rm_child_patch(second), -1);
}

// A solve that keeps moving (dynamics, each iteration one time step) gives up after 20 iterations and puts the
// start shape back.
TEST(DS_dmod, UnconvergedIterativeSolveRestoresTheStartShape)
{
  auto model = wireModel(8, true, 1.0, 0.0, 0.0, 50.0);
  // Push the shape off its default: the dynamics carries the motion on.
  model->pfunc->dof_vec()[10] += 1.0;
  model->flags |= DMOD_DEF_SHAPE_DIRTY;
  const std::vector<double> before = poles(model->pfunc);
  EXPECT_EQ(model->solve(-1, 2, 0.0), -1);
  EXPECT_LE(maxPoleDiff(before, poles(model->pfunc)), 1e-15);
  // A fixed count runs every iteration and moves.
  EXPECT_EQ(model->solve(3, 2, 0.0), 0);
  EXPECT_GT(maxPoleDiff(before, poles(model->pfunc)), 1e-6);
}

// The convergence rule: converged within the threshold; a growing move goes on through the sixth iteration
// and diverges from the seventh when it grows by more than 1.2.
TEST(DS_dmod, AfterSolveJudgesConvergenceAndDivergence)
{
  auto model = wireModel(6, true, 1.0, 0.0, 0.0, 0.0);
  model->check_eqns_size(0);
  DS_energy_eqns* e = model->eqns;
  auto step = [&](double move, int i, double threshold) {
    for (int k = 0; k < e->dof_count * e->image_dim; ++k)
      e->x_prev[k] = e->x[k] = 0.0;
    e->x[0] = std::sqrt(move);
    return model->after_solve(-1, i, threshold, 0);
  };
  EXPECT_EQ(step(1e-4, 0, 1e-4), 1);
  model->last_move = 1.0;
  EXPECT_EQ(step(1.3, 5, 0.0), 0);
  model->last_move = 1.0;
  EXPECT_EQ(step(1.3, 6, 0.0), 2);
  model->last_move = 1.0;
  EXPECT_EQ(step(1.1, 6, 0.0), 0);
  EXPECT_EQ(step(1e-10, 9, 0.0), 1);
  EXPECT_EQ(model->after_solve(1, 0, 0.0, 0), 1);
  EXPECT_EQ(model->flags & 0x52AAAu, 0u);
  EXPECT_NE(model->flags & DMOD_LOAD_DIRTY, 0u);
}

// A copy is deep: solving the copy leaves the source alone; a long load list is copied and deleted without
// recursion.
TEST(DS_dmod, CloneIsDeepAndLongListsGoWithoutRecursion)
{
  auto model = wireModel(10, true, 1.0, 1.0, 1.0, 0.0);
  const int springs = 60000;
  // The list is built as a chain (each load owns its tail), not load by load.
  const double u = 1.3;
  const DS_spring_load prototype(1.0, model->pfunc, &u, nullptr, 10, nullptr);
  DS_load* head = nullptr;
  for (int i = 0; i < springs; ++i)
  {
    auto* spring = new DS_spring_load(prototype);
    spring->set_tag(10 + i);
    spring->set_next(head);
    head = spring;
  }
  model->loads = head;
  model->load_count = springs;
  model->flags |= DMOD_LOAD_DIRTY | DMOD_STIFF_DIRTY;
  std::unique_ptr<DS_dmod> copy(model->clone(0));
  EXPECT_EQ(copy->load_count, springs);
  EXPECT_NE(copy->pfunc, model->pfunc);
  copy->pfunc->dof_vec()[0] += 1.0;
  EXPECT_NE(copy->pfunc->dof_vec()[0], model->pfunc->dof_vec()[0]);
  EXPECT_EQ(copy->active_patch, copy.get());
}

// A curve patch gets two seams, at its lower and upper corner in that order, tagged right after it; it takes its
// parent's display settings and sits at the end of the child list.
TEST(DS_dmod, CurvePatchGetsTwoSeamsAtItsEnds)
{
  auto model = wireModel(12, true, 1.0, 1.0, 1.0, 0.0);
  model->set_mesh_count(7, 3, 0);
  model->disp_gain = 2.0;
  double lo = 0.9, hi = 1.8;
  int next = 20;
  DS_dmod* patch = model->make_patch(nullptr, &lo, &hi, 0, nullptr, nullptr, 1, &next, 5);
  ASSERT_NE(patch, nullptr);
  EXPECT_EQ(patch->tag, 20);
  EXPECT_EQ(next, 23);
  EXPECT_EQ(patch->parent, model.get());
  EXPECT_EQ(model->child, patch);
  EXPECT_EQ(patch->mesh_u, 7);
  EXPECT_EQ(patch->disp_gain, 2.0);
  ASSERT_EQ(patch->seam_count, 2);
  EXPECT_EQ(patch->seams[0]->tag, 21);
  EXPECT_EQ(patch->seams[1]->tag, 22);
  EXPECT_EQ(static_cast<DS_point_cstrn*>(patch->seams[0])->dpt[0], lo);
  EXPECT_EQ(static_cast<DS_point_cstrn*>(patch->seams[1])->dpt[0], hi);
  EXPECT_EQ(patch->cstrn_count, 2);
  double off = 9.0;
  EXPECT_EQ(model->make_patch(nullptr, &off, &hi, 0, nullptr, nullptr, 1, &next, 5), nullptr);
  EXPECT_EQ(model->make_patch(nullptr, &lo, &hi, 0, nullptr, nullptr, 0, &next, 5), nullptr);
  // The parent moves, the patch follows at its seams.
  const double target[3] = {10.0, -6.0, 4.0};
  const double at = 1.3;
  model->add_cstrn(new DS_point_cstrn(model.get(), nullptr, ds_src_user, nullptr, &at, target, nullptr, nullptr,
                                      nullptr, nullptr, DS_CST_POS_1, 1.0, 1.0, 30, nullptr),
                   1);
  EXPECT_EQ(model->solve(1, 1, 0.0), 0);
  std::vector<double> a(30), b(30);
  for (double end : {lo, hi})
  {
    model->pfunc->eval(1, &end, 0, 30, a.data());
    patch->pfunc->eval(1, &end, 0, 30, b.data());
    for (int c = 0; c < 3; ++c)
      EXPECT_NEAR(a[c], b[c], 1e-9);
  }
  EXPECT_EQ(model->rm_child_patch(patch), 0);
  EXPECT_EQ(model->child, nullptr);
}

// List upkeep: a constraint or load is listed once; one without the delete right stays; a vector load has no
// domain point to move (9) yet marks the loads; unknown loads answer 9.
TEST(DS_dmod, ListsKeepTheirMembersOnceAndRespectRights)
{
  auto model = sheetModel(6, 6, true, 1.0, 0.0);
  const double uv[2] = {0.4, 0.6};
  auto* held = new DS_point_cstrn(model.get(), nullptr, ds_src_fixed, nullptr, uv, nullptr, nullptr, nullptr, nullptr,
                                  nullptr, DS_CST_POS_1, 1.0, 1.0, 5, nullptr);
  model->add_cstrn(held, 1);
  model->add_cstrn(held, 1);
  EXPECT_EQ(model->cstrn_count, 1);
  EXPECT_EQ(model->rm_cstrn(held, 1, 0), nullptr);
  EXPECT_EQ(model->cstrn_count, 1);
  DS_dmod* owner = nullptr;
  EXPECT_EQ(model->find_cstrn_by_tag(5, &owner, 1), held);
  EXPECT_EQ(owner, model.get());
  EXPECT_EQ(model->set_cstrn_state(held, 0), -1); // no switching right: it stays on
  EXPECT_EQ(model->rm_cstrn(held, 0, 0), nullptr);
  EXPECT_EQ(model->cstrn_count, 0);

  const double force[3] = {0.0, 0.0, 1.0};
  auto* push = new DS_vector_force_load(1.0, model->pfunc, force, 6, nullptr);
  model->add_load(push);
  model->add_load(push);
  EXPECT_EQ(model->load_count, 1);
  model->flags = 0;
  EXPECT_EQ(model->set_load_pt_uv(push, uv), ds_bad_load);
  EXPECT_NE(model->flags & DMOD_LOAD_DIRTY, 0u);
  EXPECT_EQ(model->set_load_gain(nullptr, 2.0), ds_bad_load);
  EXPECT_EQ(model->set_load_gain(push, 2.0), ds_vld);
  EXPECT_EQ(model->find_load_by_tag(6, &owner, 0), push);
  model->rm_load(push);
  EXPECT_EQ(model->load_count, 0);
  EXPECT_EQ(model->loads, nullptr);
}

namespace
{
// A straight domain curve from a to b, degree 1, image dimension 2.
DS_pfunc* domainLine(double ax, double ay, double bx, double by)
{
  const double pts[4] = {ax, ay, bx, by};
  return new DS_bspline_curve_pfunc(uniform_basis(1, 2, 0.0, 1.0), pts, pts, 2, 0, 8, 0);
}
} // namespace

// A surface patch over a sub-box gets one seam per border curve and follows its parent there; a seam curve that
// yields no constraint makes no patch, and the caller keeps every curve it gave.
TEST(DS_dmod, SurfacePatchSeamsHoldOrLeaveTheCurvesToTheCaller)
{
  auto model = std::make_unique<DS_surface_dmod>(sheet(8, 8, true), 2, 0, 1.0, 1.0, 0.0, 1.0, 1.0, 0.0, 0.0, 1.0, 1.0,
                                                 0.0, 0.0);
  double lo[2] = {0.2, 0.3}, hi[2] = {0.7, 0.8};
  DS_pfunc* borders[4] = {domainLine(0.2, 0.3, 0.7, 0.3), domainLine(0.7, 0.3, 0.7, 0.8),
                          domainLine(0.7, 0.8, 0.2, 0.8), domainLine(0.2, 0.8, 0.2, 0.3)};
  int next = 10;
  DS_dmod* patch = model->make_patch(nullptr, lo, hi, 4, borders, nullptr, 2, &next, 0);
  ASSERT_NE(patch, nullptr);
  EXPECT_EQ(patch->seam_count, 4);
  EXPECT_EQ(patch->cstrn_count, 4);
  EXPECT_EQ(next, 15);

  // The third curve leaves the domain: no patch, the tags taken stay taken, the curves are still the caller's.
  DS_pfunc* bad[2] = {domainLine(0.2, 0.3, 0.7, 0.3), domainLine(0.7, 0.3, 5.0, 9.0)};
  const int before = next;
  EXPECT_EQ(model->make_patch(nullptr, lo, hi, 2, bad, nullptr, 1, &next, 0), nullptr);
  EXPECT_GT(next, before);
  EXPECT_EQ(model->child, patch);
  EXPECT_EQ(patch->sibling, nullptr);
  EXPECT_EQ(bad[0]->domain_dim(), 1);
  delete bad[0];
  delete bad[1];

  // The parent moves; the patch's borders follow.
  const double uv[2] = {0.45, 0.55};
  std::vector<double> s(30);
  model->pfunc->eval(1, uv, 0, 30, s.data());
  const double target[3] = {s[0], s[1], s[2] + 0.3};
  model->add_cstrn(new DS_point_cstrn(model.get(), nullptr, ds_src_user, nullptr, uv, target, nullptr, nullptr,
                                      nullptr, nullptr, DS_CST_POS_1, 1.0, 1.0, 30, nullptr),
                   1);
  EXPECT_EQ(model->solve(1, 1, 0.0), 0);
  std::vector<double> a(30), b(30);
  for (double t : {0.0, 0.37, 1.0})
  {
    const double on[2] = {0.2 + 0.5 * t, 0.3};
    model->pfunc->eval(1, on, 0, 30, a.data());
    patch->pfunc->eval(1, on, 0, 30, b.data());
    for (int c = 0; c < 3; ++c)
      EXPECT_NEAR(a[c], b[c], 1e-6);
  }
}
