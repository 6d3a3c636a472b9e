#include "../Constraints/CstrnTestRig.h"
#include "DS_cstrn.h"
#include "DS_load.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
using namespace cstrn_rig;

// A constraint at a fixed squared distance and line parameter.
class PickProbe : public DS_cstrn
{
public:
  PickProbe(int type, double dist, double t)
      : DS_cstrn(type, 1, ds_src_user, nullptr, DS_CST_DELETABLE | DS_CST_STOPPABLE | DS_CST_ON, 1.0, nullptr,
                 nullptr, nullptr),
        m_dist(dist), m_t(t)
  {
  }
  DS_cstrn* make_copy() override { return new PickProbe(*this); }
  double dist_to_image_line(const double*, const double*, int* which, double* t) override
  {
    *which = 7;
    *t = m_t;
    return m_dist;
  }
  int image_dim() override { return 3; }
  int domain_dim() override { return 2; }
  void shift_domain(const double*, DS_dmod*) override {}
  int scale_domain(double, DS_dmod*) override { return 0; }
  int rebuild(double, int) override { return 0; }
  void add_rows(DS_dmod*, DS_energy_eqns*, int*, int) override {}
  void add_rhs(DS_dmod*, DS_energy_eqns*, int*) override {}
  void add_lambda_rows(DS_dmod*, DS_energy_eqns*, int) override {}
  void add_lambda_row_rhs(DS_dmod*, DS_energy_eqns*, int) override {}
  int area_dof_pass(DS_dmod*, int, int*, int*, int, int*, int*) override { return -2; }
  void restore_saved() override {}

private:
  double m_dist;
  double m_t;
};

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
    root = SurfaceModel(Surface(6)).release();
    for (DS_dmod*& c : kids)
    {
      c = SurfaceModel(Surface(6)).release();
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
  auto* curve = new PickProbe(ds_curve_cstrn, 0.0001, 0.5);
  auto* point = new PickProbe(ds_point_cstrn, 0.25, 0.5);
  auto* area = new PickProbe(ds_area_cstrn, 0.0, 0.0);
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
  EXPECT_EQ(which, 7);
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
