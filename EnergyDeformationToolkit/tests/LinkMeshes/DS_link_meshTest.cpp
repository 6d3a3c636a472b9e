#include "../Models/DmodTestShapes.h"

#include "DS_cstrn.h"
#include "DS_energy_eqns.h"
#include "DS_link_cstrn_coupling.h"
#include "DS_link_mesh.h"
#include "DS_patch_link_cstrn.h"
#include "DS_point_cstrn.h"
#include "DS_surface_dmod.h"
#include "KORMathNxNMatrix.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace dmod_test;

namespace
{
constexpr int kMeshN = 6; // poles per direction: 3 spans

// A bicubic over [0, 1]^2 whose poles are the sheet shifted by (du, 0): sheets at du = 0 and du = 1 share
// the border u = 1 / u = 0 pole for pole.
DS_surface_dmod* meshSheet(int tag, double du)
{
  std::vector<double> pts(static_cast<size_t>(kMeshN * kMeshN * 3));
  for (int i = 0; i < kMeshN; ++i)
    for (int j = 0; j < kMeshN; ++j)
      sheet_point(0.5 * (greville(3, kMeshN, 0.0, 1.0, i) + du), greville(3, kMeshN, 0.0, 1.0, j),
                  &pts[static_cast<size_t>((i * kMeshN + j) * 3)]);
  auto* shape = new DS_bspline_surface_pfunc(uniform_basis(3, kMeshN, 0.0, 1.0), uniform_basis(3, kMeshN, 0.0, 1.0),
                                             pts.data(), pts.data(), 3, 0, 8, 0, 0, 0, 0);
  return new DS_surface_dmod(shape, tag, 0, 1.0, 1.0, 0.0, 1.0, 1.0, 0.0, 0.0, 1.0, 1.0, 0.0, 0.0);
}

// The domain line u = at, v from 0 to 1, as a degree-1 curve with image dimension 2.
DS_pfunc* borderLine(double at)
{
  const double pts[4] = {at, 0.0, at, 1.0};
  return new DS_bspline_curve_pfunc(uniform_basis(1, 2, 0.0, 1.0), pts, pts, 2, 0, 8, 0);
}

// A C0 link, position linked on both sides, from the border u = 1 of a to the border u = 0 of b.
DS_patch_link_cstrn* linkBorders(DS_dmod* a, DS_dmod* b)
{
  DS_link_coupling* coupling = new DS_link_cstrn_coupling();
  const double params[4] = {0.0, 1.0 / 3.0, 2.0 / 3.0, 1.0};
  auto* link = new DS_patch_link_cstrn(coupling, a, b, borderLine(1.0), borderLine(0.0), nullptr, nullptr, nullptr,
                                       ds_src_link, 3, params, params, DS_CST_POS_LINK_1 | DS_CST_POS_LINK_2, -1,
                                       nullptr, nullptr);
  EXPECT_EQ(link->type_id, ds_link_cstrn);
  a->add_cstrn(link, 1);
  b->add_cstrn(link, 2);
  return link;
}

// Links a and b, in a's mesh when it has one, else in a new mesh seeded by a (b merged in when it is meshed).
DS_link_mesh* joinModels(DS_dmod* a, DS_dmod* b)
{
  if (!a->link_mesh)
    new DS_link_mesh(a, -1);
  DS_link_mesh* mesh = a->link_mesh;
  int offset = 0;
  if (b->link_mesh != mesh)
  {
    EXPECT_EQ(mesh->add_dmod(b, &offset), 0);
  }
  EXPECT_GE(mesh->add_link(linkBorders(a, b), -1), 0);
  return a->link_mesh;
}

int chainLength(const DS_dmod* first)
{
  int count = 0;
  for (; first; first = first->sibling)
    ++count;
  return count;
}
} // namespace

// Chain A-B-C: removing B-C splits C off alone; removing A-B splits B and C off together, keeping their link.
// A triangle and a double link split nothing. Every split keeps tags unique and counters above every tag.
TEST(DS_link_mesh, ChainTriangleAndDoubleLinksSplitAsTheLinksSay)
{
  DS_dmod* a = meshSheet(2, 0.0);
  DS_dmod* b = meshSheet(2, 1.0);
  DS_dmod* c = meshSheet(2, 2.0);
  joinModels(a, b);
  DS_link_mesh* mesh = joinModels(b, c);
  EXPECT_EQ(mesh, a->link_mesh);
  EXPECT_EQ(mesh->base, a);
  EXPECT_EQ(chainLength(a), 3);
  EXPECT_EQ(mesh->node_count, 2);
  // Merged trees were shifted: the three models' tags differ.
  EXPECT_NE(a->tag, b->tag);
  EXPECT_NE(b->tag, c->tag);
  EXPECT_NE(a->tag, c->tag);

  // A third link closes a triangle: removing one link splits nothing.
  EXPECT_GE(mesh->add_link(linkBorders(a, c), -1), 0);
  DS_cstrn* ab = nullptr;
  for (DS_cstrn* k = a->cstrns; k; k = k->next_in(a))
    if (k->dmod2 == b)
      ab = k;
  ASSERT_NE(ab, nullptr);
  EXPECT_EQ(a->rm_cstrn(ab, 0, 1), nullptr);
  EXPECT_EQ(chainLength(a), 3);
  EXPECT_EQ(mesh->node_count, 2);

  // A double link between a and c: removing one keeps them together.
  EXPECT_GE(mesh->add_link(linkBorders(a, c), -1), 0);
  DS_cstrn* ac = nullptr;
  for (DS_cstrn* k = a->cstrns; k; k = k->next_in(a))
    if (k->dmod2 == c)
      ac = k;
  EXPECT_EQ(a->rm_cstrn(ac, 0, 1), nullptr);
  EXPECT_EQ(chainLength(a), 3);

  // Left: a-c and b-c. Removing a-c splits b and c off as a new mesh with their link.
  for (DS_cstrn* k = a->cstrns; k; k = k->next_in(a))
    if (k->dmod2 == c)
      ac = k;
  DS_dmod* split = a->rm_cstrn(ac, 0, 1);
  ASSERT_NE(split, nullptr);
  EXPECT_EQ(chainLength(a), 1);
  EXPECT_EQ(mesh->node_count, 0);
  ASSERT_NE(b->link_mesh, nullptr);
  EXPECT_NE(b->link_mesh, mesh);
  EXPECT_EQ(b->link_mesh, c->link_mesh);
  EXPECT_EQ(b->link_mesh->node_count, 1);
  EXPECT_GE(b->link_mesh->base->tag_counter, b->link_mesh->base->max_tag(2));
  EXPECT_GE(a->tag_counter, a->max_tag(2));

  // Deleting a member takes it out alone, its links with it: the other one stays, without siblings or links,
  // and still solves.
  delete c;
  EXPECT_EQ(b->sibling, nullptr);
  EXPECT_EQ(b->cstrn_count, 0);
  EXPECT_EQ(b->link_mesh ? b->link_mesh->node_count : 0, 0);
  EXPECT_EQ(b->link_mesh ? b->link_mesh->solve(1, 1, 0.0) : b->solve(1, 2, 0.0), 0);
  delete b;
  delete a;
}

// Two sheets joined C0 along their shared border, one pulled at a point: the joint solve equals one KKT system
// over both sheets with the point row and the border poles held equal.
TEST(DS_link_mesh, JointSolveEqualsTheCombinedKktSolve)
{
  DS_dmod* a = meshSheet(2, 0.0);
  DS_dmod* b = meshSheet(2, 1.0);
  DS_link_mesh* mesh = joinModels(a, b);
  const double uv[2] = {0.4, 0.55};
  std::vector<double> start(30);
  ASSERT_EQ(a->pfunc->eval(1, uv, 0, 30, start.data()), 0);
  const double target[3] = {start[0] + 0.2, start[1] - 0.1, start[2] + 0.35};
  a->add_cstrn(new DS_point_cstrn(a, nullptr, ds_src_user, nullptr, uv, target, nullptr, nullptr, nullptr, nullptr,
                                  DS_CST_POS_1, 1.0, 1.0, 50, nullptr),
               1);
  ASSERT_EQ(mesh->solve(1, 1, 0.0), 0);

  const int n = kMeshN * kMeshN, total = 2 * n + 1 + kMeshN;
  // Basis row of the point on a.
  std::vector<double> row(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i)
  {
    a->pfunc->dof_vec()[i * 3] += 1.0;
    std::vector<double> moved(30);
    a->pfunc->eval(1, uv, 0, 30, moved.data());
    a->pfunc->dof_vec()[i * 3] -= 1.0;
    std::vector<double> here(30);
    a->pfunc->eval(1, uv, 0, 30, here.data());
    row[static_cast<size_t>(i)] = moved[0] - here[0];
  }
  KORMathNxNMatrix kkt(total);
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j)
    {
      kkt.SetCoef(i, j, *a->eqns->stiffness_elem(i, j));
      kkt.SetCoef(n + i, n + j, *b->eqns->stiffness_elem(i, j));
    }
  for (int i = 0; i < n; ++i)
  {
    kkt.SetCoef(i, 2 * n, row[static_cast<size_t>(i)]);
    kkt.SetCoef(2 * n, i, row[static_cast<size_t>(i)]);
  }
  // Border poles: a at u index kMeshN - 1, b at u index 0.
  for (int j = 0; j < kMeshN; ++j)
  {
    const int ia = (kMeshN - 1) * kMeshN + j, ib = n + j, r = 2 * n + 1 + j;
    kkt.SetCoef(ia, r, 1.0);
    kkt.SetCoef(r, ia, 1.0);
    kkt.SetCoef(ib, r, -1.0);
    kkt.SetCoef(r, ib, -1.0);
  }
  for (int c = 0; c < 3; ++c)
  {
    std::vector<double> rhs(static_cast<size_t>(total), 0.0);
    rhs[static_cast<size_t>(2 * n)] = target[c] - start[c];
    ASSERT_EQ(kkt.Solve(rhs.data()), 0);
    for (int i = 0; i < n; ++i)
    {
      EXPECT_NEAR(a->eqns->x[i + c * n], rhs[static_cast<size_t>(i)], 1e-9) << "a " << i << " coord " << c;
      EXPECT_NEAR(b->eqns->x[i + c * n], rhs[static_cast<size_t>(n + i)], 1e-9) << "b " << i << " coord " << c;
    }
  }
  // The shared border agrees in position.
  for (double v : {0.0, 0.3, 0.71, 1.0})
  {
    const double pa[2] = {1.0, v}, pb[2] = {0.0, v};
    std::vector<double> qa(30), qb(30);
    a->pfunc->eval(1, pa, 0, 30, qa.data());
    b->pfunc->eval(1, pb, 0, 30, qb.data());
    for (int c = 0; c < 3; ++c)
      EXPECT_NEAR(qa[c], qb[c], 1e-9);
  }
  // Each member goes alone: deleting the base leaves b outside any mesh.
  delete a;
  EXPECT_EQ(b->link_mesh, nullptr);
  delete b;
}

// Deleting the middle of a chain A-B-C takes B out with both its links: A and C stay, unlinked, and solve.
TEST(DS_link_mesh, DeletingAMiddleMemberLeavesTheOthersWhole)
{
  DS_dmod* a = meshSheet(2, 0.0);
  DS_dmod* b = meshSheet(2, 1.0);
  DS_dmod* c = meshSheet(2, 2.0);
  joinModels(a, b);
  joinModels(b, c);
  delete b;
  for (DS_dmod* kept : {a, c})
  {
    EXPECT_EQ(kept->sibling, nullptr);
    EXPECT_EQ(kept->cstrn_count, 0);
    EXPECT_EQ(kept->link_mesh ? kept->link_mesh->solve(1, 1, 0.0) : kept->solve(1, 2, 0.0), 0);
  }
  delete c;
  delete a;
}
