#include "../Constraints/CstrnTestRig.h"
#include "DS_cstrn.h"
#include "DS_link_cstrn_coupling.h"
#include "DS_link_mesh.h"
#include "DS_load.h"
#include "DS_patch_link_cstrn.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace crig = cstrn_rig;

namespace
{
constexpr unsigned kPickOn = DS_CST_DELETABLE | DS_CST_STOPPABLE | DS_CST_ON;

// A load at a fixed squared distance and line parameter.
class PickLoadProbe : public DS_load
{
public:
  PickLoadProbe(int type, double dist, double t) : DS_load(type, 1.0, 1, 0, nullptr), m_dist(dist), m_t(t) {}
  DS_load* make_copy() const override { return new PickLoadProbe(m_type, m_dist, m_t); }
  double dist_to_image_line(const double*, const double*, int* which, double* t) override
  {
    *which = 3;
    *t = m_t;
    return m_dist;
  }
  void shift_domain(const double*) override {}
  int scale_domain(double) override { return 0; }
  void add_stiffness(DS_pfunc*, DS_energy_eqns*) override {}
  void add_load_vector(DS_pfunc*, DS_energy_eqns*, const double*, const double*) override {}
  int update_after_change(DS_pfunc*, int) override { return 0; }

private:
  int m_type = type_id();
  double m_dist;
  double m_t;
};

// A root with two child patches; every control point far from the pick line (z = 100).
struct PickTree
{
  PickTree()
  {
    root = crig::SurfaceModel(crig::Surface(6)).release();
    for (DS_dmod*& c : kids)
    {
      c = crig::SurfaceModel(crig::Surface(6)).release();
      EXPECT_EQ(root->add_child_patch(c), 0);
    }
    for (DS_dmod* m : {root, kids[0], kids[1]})
      for (int i = 0; i < m->pfunc->dof_count(); ++i)
        m->pfunc->dof_vec()[3 * i + 2] = 100.0;
  }
  ~PickTree() { delete root; }
  DS_dmod* root = nullptr;
  DS_dmod* kids[2] = {nullptr, nullptr};
};

void pickPlace(DS_dmod* m, int dof, double x, double y)
{
  double* p = m->pfunc->dof_vec() + 3 * dof;
  p[0] = x;
  p[1] = y;
  p[2] = 0.0;
}
} // namespace

// Control points at the same distance: the one nearer p0 wins; a patch not drawn is skipped, its sibling
// still searched.
TEST(DSPicking, ControlPointsNearerTheViewerWin)
{
  PickTree tree;
  pickPlace(tree.kids[0], 4, 5.0, 1.0);
  pickPlace(tree.kids[1], 9, 2.0, 1.0);
  const double p0[3] = {0.0, 0.0, 0.0};
  const double p1[3] = {10.0, 0.0, 0.0};
  double dist = -1.0;
  double t = -1.0;
  DS_dmod* owner = nullptr;
  EXPECT_EQ(tree.root->find_dof_by_image_line(p0, p1, 2.0, &dist, &t, &owner, 1, 1), 9);
  EXPECT_EQ(owner, tree.kids[1]);
  EXPECT_NEAR(t, 0.2, 1e-12);
  tree.kids[1]->draw_state = 2;
  EXPECT_EQ(tree.root->find_dof_by_image_line(p0, p1, 2.0, &dist, &t, &owner, 1, 1), 4);
  EXPECT_EQ(owner, tree.kids[0]);
  EXPECT_EQ(tree.root->find_dof_by_image_line(p0, p1, 2.0, &dist, &t, &owner, 1, 0), -1);
}

// A curve constraint 0.01 away on the root, a point constraint 0.5 away on a patch: the point is picked.
TEST(DSPicking, PointConstraintsBeatCurves)
{
  PickTree tree;
  auto* curve = new crig::Probe(ds_curve_cstrn, nullptr, nullptr, kPickOn, 0.0001, 0.5);
  auto* point = new crig::Probe(ds_point_cstrn, nullptr, nullptr, kPickOn, 0.25, 0.5);
  auto* area = new crig::Probe(ds_area_cstrn, nullptr, nullptr, kPickOn, 0.0, 0.0);
  tree.root->add_cstrn(curve, 1);
  tree.kids[1]->add_cstrn(point, 1);
  const double p0[3] = {0.0, 0.0, 0.0};
  const double p1[3] = {10.0, 0.0, 0.0};
  int which = -1;
  double dist = -1.0;
  double t = -1.0;
  DS_dmod* owner = nullptr;
  EXPECT_EQ(tree.root->find_cstrn_by_image_line(p0, p1, 1.0, &which, &dist, &t, &owner, 1, 0, 1), point);
  EXPECT_EQ(owner, tree.kids[1]);
  EXPECT_EQ(dist, 0.25);
  EXPECT_EQ(which, ds_point_cstrn);
  tree.kids[1]->rm_cstrn(point, 0, 0);
  tree.kids[0]->add_cstrn(area, 1);
  EXPECT_EQ(tree.root->find_cstrn_by_image_line(p0, p1, 1.0, &which, &dist, &t, &owner, 1, 0, 1), curve);
  EXPECT_EQ(owner, tree.root);
  // With the intersection callbacks of the modeler no shape is hit.
  double image[3];
  double u = -1.0;
  double uv[2];
  EXPECT_EQ(tree.root->xsect_by_image_line(p0, p1, 1.0, image, &u, uv, &owner, 1), 0);
}

// Loads: a point-like load on a patch beats a nearer curve load on the root; a distributed pressure from a
// branch never displaces what is held (here it is its branch's candidate, so the curve load stays); among
// point-like loads the lower score wins.
TEST(DSPicking, PointLikeLoadsBeatCurveLoads)
{
  PickTree tree;
  auto* curveLoad = new PickLoadProbe(ds_cld, 0.0001, 0.5);
  auto* spring = new PickLoadProbe(ds_sld, 0.25, 0.5);
  tree.root->add_load(curveLoad);
  tree.kids[1]->add_load(spring);
  const double p0[3] = {0.0, 0.0, 0.0};
  const double p1[3] = {10.0, 0.0, 0.0};
  int which = -1;
  double dist = -1.0;
  double t = -1.0;
  DS_dmod* owner = nullptr;
  EXPECT_EQ(tree.root->find_load_by_image_line(p0, p1, 1.0, &which, &dist, &t, &owner, 1, 1), spring);
  EXPECT_EQ(owner, tree.kids[1]);
  EXPECT_EQ(which, 3);
  auto* pressure = new PickLoadProbe(ds_dld, 0.0, 0.0);
  tree.kids[0]->add_load(pressure);
  EXPECT_EQ(tree.root->find_load_by_image_line(p0, p1, 1.0, &which, &dist, &t, &owner, 1, 1), curveLoad);
  EXPECT_EQ(owner, tree.root);
  tree.kids[0]->rm_load(pressure);
  auto* nearer = new PickLoadProbe(ds_pld, 0.1, 0.5);
  tree.kids[0]->add_load(nearer);
  EXPECT_EQ(tree.root->find_load_by_image_line(p0, p1, 1.0, &which, &dist, &t, &owner, 1, 1), nearer);
  EXPECT_EQ(dist, 0.1);
  EXPECT_EQ(tree.root->find_load_by_image_line(p0, p1, 1.0, &which, &dist, &t, &owner, 1, 0), curveLoad);
}


// A link is picked within max_dist of the line and only then, and only when one of its models is drawn.
TEST(DSPicking, LinksWithinTheDistance)
{
  DS_dmod* a = crig::SurfaceModel(crig::Surface(6)).release();
  DS_dmod* b = crig::SurfaceModel(crig::Surface(6, 0.1)).release();
  const double a0[2] = {1.0, 0.0};
  const double a1[2] = {1.0, 2.0};
  const double b0[2] = {0.0, 0.0};
  const double b1[2] = {0.0, 2.0};
  const double params[4] = {0.0, 1.0 / 3.0, 2.0 / 3.0, 1.0};
  DS_link_coupling* coupling = new DS_link_cstrn_coupling();
  auto* link = new DS_patch_link_cstrn(coupling, a, b, crig::DomainLine(a0, a1), crig::DomainLine(b0, b1), nullptr,
                                       nullptr, nullptr, ds_src_link, 3, params, params,
                                       DS_CST_POS_LINK_1 | DS_CST_POS_LINK_2, -1, nullptr, nullptr);
  ASSERT_EQ(link->type_id, ds_link_cstrn);
  a->add_cstrn(link, 1);
  b->add_cstrn(link, 2);
  auto* mesh = new DS_link_mesh(a, -1);
  int offset = 0;
  ASSERT_EQ(mesh->add_dmod(b, &offset), 0);
  ASSERT_GE(mesh->add_link(link, -1), 0);

  const double mid[2] = {1.0, 0.9};
  const std::vector<double> p = crig::Eval(a->pfunc, mid, 0);
  const double p0[3] = {p[0] + 0.3, p[1] - 0.2, p[2] + 1.0};
  const double p1[3] = {p[0] + 0.3, p[1] - 0.2, p[2] - 1.0};
  int which = -1;
  double lineT = 0.0;
  const double d = static_cast<DS_cstrn*>(link)->dist_to_image_line(p0, p1, &which, &lineT);
  ASSERT_GT(d, 0.0);
  double dist = -1.0;
  double t = -1.0;
  EXPECT_EQ(mesh->find_link_by_image_line(p0, p1, std::sqrt(d) * 1.01, &which, &dist, &t, 1), mesh->nodes);
  EXPECT_EQ(dist, d);
  EXPECT_EQ(t, lineT);
  EXPECT_EQ(mesh->find_link_by_image_line(p0, p1, std::sqrt(d) * 0.99, &which, &dist, &t, 1), nullptr);
  EXPECT_EQ(mesh->find_link_by_image_line(p0, p1, std::sqrt(d) * 1.01, &which, &dist, &t, 2), nullptr);
  b->draw_state = 3;
  EXPECT_EQ(mesh->find_link_by_image_line(p0, p1, std::sqrt(d) * 1.01, &which, &dist, &t, 2), mesh->nodes);
  delete a; // leaves the mesh first, b alone
  delete b;
}
