#include "DS_bspline_basis_func.h"
#include "DS_energy_eqns.h"
#include "DS_bspline_curve_pfunc.h"
#include "DS_bspline_surface_pfunc.h"
#include "DS_energy_eqns.h"
#include "DS_link_cstrn_coupling.h"
#include "DS_link_load_coupling.h"
#include "DS_patch_link_cstrn.h"
#include "DS_surface_dmod.h"
#include "DSGaussLegendre.h"
#include "DSPackedIndex.h"
#include "DSSupportCallbacks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace
{
const std::vector<double> kLinkKnotsU = {0.0, 0.5, 1.0};
const std::vector<double> kLinkKnotsV = {0.0, 0.3, 0.7, 1.0};

DS_bspline_basis_func* linkBasis(const std::vector<double>& knots)
{
  std::vector<int> index(knots.size());
  int last = 2;
  index[0] = last;
  for (size_t i = 1; i + 1 < knots.size(); ++i)
    index[i] = ++last;
  index.back() = (last += 3);
  return new DS_bspline_basis_func(3, last - 1, static_cast<int>(knots.size()), index.data(), knots.data());
}

std::vector<double> linkGreville(const std::vector<double>& knots)
{
  std::vector<double> full(3, knots.front());
  full.insert(full.end(), knots.begin(), knots.end());
  full.insert(full.end(), 3, knots.back());
  std::vector<double> g;
  for (size_t i = 0; i + 4 < full.size(); ++i)
    g.push_back((full[i + 1] + full[i + 2] + full[i + 3]) / 3.0);
  return g;
}

// A bilinear map in a tilted frame off the origin: F(x, v) = O + 1.5 x ex + 0.8 v ey + 0.3 x v ez, so its
// cross derivative F_x = 1.5 ex + 0.3 v ez turns along the border.
void linkF(double x, double v, double* out)
{
  const double a = 0.4, b = 0.7;
  const double ex[3] = {std::cos(a) * std::cos(b), std::sin(a) * std::cos(b), std::sin(b)};
  const double ey[3] = {-std::sin(a), std::cos(a), 0.0};
  const double ez[3] = {ex[1] * ey[2] - ex[2] * ey[1], ex[2] * ey[0] - ex[0] * ey[2], ex[0] * ey[1] - ex[1] * ey[0]};
  const double o[3] = {3.0, -2.0, 1.5};
  for (int c = 0; c < 3; ++c)
    out[c] = o[c] + 1.5 * x * ex[c] + 0.8 * v * ey[c] + 0.3 * x * v * ez[c];
}

// A bicubic whose poles sit on map(u, v) at the Greville abscissae: exact for maps bilinear in (u, v).
template <class Map> DS_surface_dmod* linkModel(const Map& map, const double* shift = nullptr)
{
  std::vector<double> net;
  for (double u : linkGreville(kLinkKnotsU))
    for (double v : linkGreville(kLinkKnotsV))
    {
      double p[3];
      map(u, v, p);
      for (int c = 0; c < 3; ++c)
        net.push_back(p[c] + (shift ? shift[c] : 0.0));
    }
  auto* shape = new DS_bspline_surface_pfunc(linkBasis(kLinkKnotsU), linkBasis(kLinkKnotsV), net.data(), net.data(), 3,
                                             1, 10, 0, 0, 0, 0);
  return new DS_surface_dmod(shape, 1, 0, 1.0, 1.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0);
}

// The domain curve u = u0 (v = t, or 1 - t when reversed), linear in t over [0, 1].
DS_pfunc* linkBorder(double u0, bool reversed)
{
  std::vector<double> pts;
  for (double t : linkGreville({0.0, 1.0}))
  {
    pts.push_back(u0);
    pts.push_back(reversed ? 1.0 - t : t);
  }
  return new DS_bspline_curve_pfunc(linkBasis({0.0, 1.0}), pts.data(), pts.data(), 2, 1, 10, 0);
}

// Row gaps of one order: side 1 rows M11 P1 + M12 P2, side 2 rows M12' P1 + M22 P2 (point-major results).
struct LinkGaps
{
  std::vector<double> side1;
  std::vector<double> side2;
};

LinkGaps linkGaps(const DS_patch_link_cstrn& link, bool tangent, const double* p1, const double* p2)
{
  const int c1 = tangent ? link.tan_count1() : link.pos_count1();
  const int c2 = tangent ? link.tan_count2() : link.pos_count2();
  const int* map1 = tangent ? link.tan_map1() : link.pos_map1();
  const int* map2 = tangent ? link.tan_map2() : link.pos_map2();
  const double* m11 = tangent ? link.tan_matrix11() : link.pos_matrix11();
  const double* m12 = tangent ? link.tan_matrix12() : link.pos_matrix12();
  const double* m22 = tangent ? link.tan_matrix22() : link.pos_matrix22();
  std::vector<int> q1(static_cast<size_t>(c1)), q2(static_cast<size_t>(c2));
  for (int q = 0; q < link.dof_count1(); ++q)
    if (map1[q] >= 0)
      q1[static_cast<size_t>(map1[q])] = q;
  for (int q = 0; q < link.dof_count2(); ++q)
    if (map2[q] >= 0)
      q2[static_cast<size_t>(map2[q])] = q;
  LinkGaps gaps{std::vector<double>(static_cast<size_t>(3 * c1), 0.0),
                std::vector<double>(static_cast<size_t>(3 * c2), 0.0)};
  for (int c = 0; c < 3; ++c)
  {
    for (int i = 0; i < c1; ++i)
    {
      double& g = gaps.side1[static_cast<size_t>(3 * i + c)];
      for (int j = 0; j < c1; ++j)
        g += m11[DS_packed_offset(c1, i, j)] * p1[3 * q1[static_cast<size_t>(j)] + c];
      for (int j = 0; j < c2; ++j)
        g += m12[i * c2 + j] * p2[3 * q2[static_cast<size_t>(j)] + c];
    }
    for (int i = 0; i < c2; ++i)
    {
      double& g = gaps.side2[static_cast<size_t>(3 * i + c)];
      for (int j = 0; j < c1; ++j)
        g += m12[j * c2 + i] * p1[3 * q1[static_cast<size_t>(j)] + c];
      for (int j = 0; j < c2; ++j)
        g += m22[DS_packed_offset(c2, i, j)] * p2[3 * q2[static_cast<size_t>(j)] + c];
    }
  }
  return gaps;
}

double linkMaxAbs(const std::vector<double>& v)
{
  double m = 0.0;
  for (double x : v)
    m = std::max(m, std::fabs(x));
  return m;
}
} // namespace

// Two surfaces meeting C1 along a border, the second's speed across it k times the first's: the position
// blocks give no gap, the tangent blocks give none for X1 = -r X2 (same orientation) or X1 = r X2 (not),
// with r the ratio of the target cross tangents, whether the second curve runs with the first, against it
// along the same breaks, or with decreasing breaks.
TEST(DS_patch_link_cstrn, CouplingBlocksVanishOnAC1Join)
{
  const double k = 2.5;
  struct Case
  {
    const char* name;
    bool mirrored;      // the second surface runs v the other way
    bool reversedCurve; // its border curve is (0, 1 - t)
    bool decreasing;    // its break list runs down
    int orientation;
  };
  const Case cases[] = {{"along", false, false, false, 0},
                        {"against", true, true, false, 1},
                        {"decreasing breaks", true, false, true, 1}};
  const double breaks[4] = {0.0, 0.3, 0.7, 1.0};
  const double down[4] = {1.0, 0.7, 0.3, 0.0};
  for (const Case& test : cases)
  {
    SCOPED_TRACE(test.name);
    DS_surface_dmod* m1 = linkModel([](double u, double v, double* p) { linkF(u, v, p); });
    DS_surface_dmod* m2 = linkModel([&](double u, double v, double* p) {
      linkF(1.0 + u / k, test.mirrored ? 1.0 - v : v, p);
    });
    DS_link_coupling* coupling = new DS_link_cstrn_coupling;
    DS_pfunc* c1 = linkBorder(1.0, false);
    DS_pfunc* c2 = linkBorder(0.0, test.reversedCurve);
    DS_patch_link_cstrn link(coupling, m1, m2, c1, c2, nullptr, nullptr, nullptr, ds_src_link, 3, breaks,
                             test.decreasing ? down : breaks, 0x1450, 7, nullptr, nullptr);
    ASSERT_EQ(link.type_id, ds_link_cstrn);
    EXPECT_EQ(link.tag, 7);
    EXPECT_EQ(coupling, nullptr);
    EXPECT_EQ(link.param_sign2(), test.decreasing ? -1 : 1);
    EXPECT_EQ(link.same_orientation(), test.orientation);
    EXPECT_EQ(link.sample_count(), 3 * DS_gauss_count(10) + 2);
    EXPECT_EQ(link.couples_models(), 1);
    // The target cross tangents are the shapes': their ratio is k everywhere.
    for (int i = 0; i < link.sample_count(); ++i)
    {
      const double* a = link.target_cross1() + 3 * i;
      const double* b = link.target_cross2() + 3 * i;
      EXPECT_NEAR(std::sqrt((a[0] * a[0] + a[1] * a[1] + a[2] * a[2]) / (b[0] * b[0] + b[1] * b[1] + b[2] * b[2])), k,
                  1e-12);
    }
    const double* p1 = m1->pfunc->dof_vec();
    const double* p2 = m2->pfunc->dof_vec();
    ASSERT_GT(link.pos_count1(), 0);
    ASSERT_GT(link.tan_count2(), 0);
    const LinkGaps pos = linkGaps(link, false, p1, p2);
    const LinkGaps tan = linkGaps(link, true, p1, p2);
    EXPECT_LT(linkMaxAbs(pos.side1), 1e-12);
    EXPECT_LT(linkMaxAbs(pos.side2), 1e-12);
    EXPECT_LT(linkMaxAbs(tan.side1), 1e-9);
    EXPECT_LT(linkMaxAbs(tan.side2), 1e-9);
    delete m1;
    delete m2;
  }
}

// Side 1 linked to side 2, side 2 held, in position and cross tangent: the first model's solve puts its
// border onto the second's and turns its cross tangent into the second's (X1 = X2 when the curves run
// against their edges alike, X1 = -X2 when not), exactly, at every point of the border; the second model
// stays where it is.
TEST(DS_patch_link_cstrn, HeldRowsPullTheFirstModelOntoTheSecond)
{
  const double k = 2.0;
  const double bend[3] = {0.05, -0.04, 0.08};
  for (bool against : {false, true})
  {
    SCOPED_TRACE(against);
    // The first surface starts off the join: bent away from the border's position and tangent.
    DS_surface_dmod* m1 = linkModel([&](double u, double v, double* p) {
      linkF(u, v, p);
      for (int c = 0; c < 3; ++c)
        p[c] += bend[c] * u * (1.0 + v);
    });
    DS_surface_dmod* m2 = linkModel([&](double u, double v, double* p) { linkF(1.0 + u / k, against ? 1.0 - v : v, p); });
    DS_link_coupling* coupling = new DS_link_cstrn_coupling;
    const double breaks[4] = {0.0, 0.3, 0.7, 1.0};
    auto* link = new DS_patch_link_cstrn(coupling, m1, m2, linkBorder(1.0, false), linkBorder(0.0, against), nullptr,
                                         nullptr, nullptr, ds_src_link, 3, breaks, breaks, 0x10 | 0x40 | 0x200 | 0x800,
                                         3, nullptr, nullptr);
    ASSERT_EQ(link->type_id, ds_link_cstrn);
    EXPECT_EQ(link->couples_models(), 0);
    m1->add_cstrn(link, 1);
    m2->add_cstrn(link, 2);
    const std::vector<double> before2(m2->pfunc->dof_vec(), m2->pfunc->dof_vec() + 3 * m2->pfunc->dof_count());
    EXPECT_EQ(m1->solve(1, 0, 0.0), 0);
    for (int i = 0; i < 3 * m2->pfunc->dof_count(); ++i)
      EXPECT_EQ(m2->pfunc->dof_vec()[i], before2[static_cast<size_t>(i)]);
    double gap = 0.0, turn = 0.0;
    for (int s = 0; s <= 40; ++s)
    {
      const double t = s / 40.0;
      const double a[2] = {1.0, t};
      const double b[2] = {0.0, against ? 1.0 - t : t};
      double p1[9], p2[9];
      ASSERT_EQ(m1->pfunc->eval(1, a, 1, 9, p1), 0);
      ASSERT_EQ(m2->pfunc->eval(1, b, 1, 9, p2), 0);
      for (int c = 0; c < 3; ++c)
      {
        gap = std::max(gap, std::fabs(p1[c] - p2[c]));
        // Cross derivatives along the curves: -S_u for a curve running up v, +S_u for one running down.
        const double x1 = -p1[3 + c];
        const double x2 = against ? p2[3 + c] : -p2[3 + c];
        turn = std::max(turn, std::fabs(x1 - (against ? -x2 : x2)));
      }
    }
    EXPECT_LT(gap, 1e-9);
    EXPECT_LT(turn, 1e-9);
    // Outside a link mesh nothing owns the link: unlinked from both models, it is deleted here.
    m1->rm_cstrn(link, 0, 0);
    delete link;
    delete m1;
    delete m2;
  }
}

// A gap of delta between the borders: the position rows of side 1 sum to -delta and those of side 2 to
// +delta (the basis sums to 1 along a curve of parameter length 1).
TEST(DS_patch_link_cstrn, PositionRowsIntegrateTheGap)
{
  const double delta[3] = {0.02, -0.05, 0.03};
  DS_surface_dmod* m1 = linkModel([](double u, double v, double* p) { linkF(u, v, p); });
  DS_surface_dmod* m2 = linkModel([](double u, double v, double* p) { linkF(1.0 + u, v, p); }, delta);
  DS_link_coupling* coupling = new DS_link_load_coupling(3.0);
  const double breaks[4] = {0.0, 0.3, 0.7, 1.0};
  DS_patch_link_cstrn link(coupling, m1, m2, linkBorder(1.0, false), linkBorder(0.0, false), nullptr, nullptr,
                           nullptr, ds_src_link, 3, breaks, breaks, 0x410, 2, nullptr, nullptr);
  ASSERT_EQ(link.type_id, ds_link_cstrn);
  const LinkGaps pos = linkGaps(link, false, m1->pfunc->dof_vec(), m2->pfunc->dof_vec());
  for (int c = 0; c < 3; ++c)
  {
    double s1 = 0.0, s2 = 0.0;
    for (size_t i = c; i < pos.side1.size(); i += 3)
      s1 += pos.side1[i];
    for (size_t i = c; i < pos.side2.size(); i += 3)
      s2 += pos.side2[i];
    EXPECT_NEAR(s1, -delta[c], 1e-12);
    EXPECT_NEAR(s2, delta[c], 1e-12);
  }
  // A copy clones the coupling with its gain and owns copies of the curves.
  DS_patch_link_cstrn* copy = static_cast<DS_patch_link_cstrn*>(link.make_copy());
  EXPECT_NE(copy->coupling(), link.coupling());
  EXPECT_EQ(static_cast<DS_link_load_coupling*>(copy->coupling())->gain, 3.0);
  EXPECT_NE(copy->src1_C_pfunc(), link.src1_C_pfunc());
  EXPECT_EQ(copy->pos_matrix12()[0], link.pos_matrix12()[0]);
  delete copy;
  delete m1;
  delete m2;
}

// Both sides linked: the joint rows through a soft coupling put gain times the full block matrix into the
// joint stiffness (each symmetric entry once) and minus gain times the blocks applied to both default
// shapes into the joint load; a control point without a joint index is skipped.
TEST(DS_patch_link_cstrn, JointRowsCarryTheBlocks)
{
  const double delta[3] = {0.01, 0.02, -0.03};
  DS_surface_dmod* m1 = linkModel([](double u, double v, double* p) { linkF(u, v, p); });
  DS_surface_dmod* m2 = linkModel([](double u, double v, double* p) { linkF(1.0 + u, v, p); }, delta);
  const double g = 4.0;
  DS_link_coupling* coupling = new DS_link_load_coupling(g);
  const double breaks[4] = {0.0, 0.3, 0.7, 1.0};
  DS_patch_link_cstrn link(coupling, m1, m2, linkBorder(1.0, false), linkBorder(0.0, false), nullptr, nullptr,
                           nullptr, ds_src_link, 3, breaks, breaks, 0x410, 2, nullptr, nullptr);
  ASSERT_EQ(link.type_id, ds_link_cstrn);
  const int c1 = link.pos_count1(), c2 = link.pos_count2();
  // Joint order: side 1's touched points, then side 2's, each in control-point order; the last one of side
  // 2 is left out.
  std::vector<int> j1, j2;
  for (int q = 0; q < link.dof_count1(); ++q)
    if (link.pos_map1()[q] >= 0)
      j1.push_back(q);
  for (int q = 0; q < link.dof_count2(); ++q)
    if (link.pos_map2()[q] >= 0)
      j2.push_back(q);
  const int left = static_cast<int>(j2.size()) - 1;
  const int n = c1 + left;
  DS_energy_eqns eqns(n, 3, 0, 0, 0);
  eqns.clear_stiffness();
  eqns.clear_load();
  link.add_joint_rows(c1, 0, j1.data(), left, c1, j2.data(), &eqns, 0);
  link.add_joint_rhs(c1, 0, j1.data(), left, c1, j2.data(), &eqns, 0);
  // The full block matrix over the joint order.
  auto full = [&](int i, int j) {
    if (i < c1 && j < c1)
      return link.pos_matrix11()[DS_packed_offset(c1, i, j)];
    if (i >= c1 && j >= c1)
      return link.pos_matrix22()[DS_packed_offset(c2, i - c1, j - c1)];
    return i < c1 ? link.pos_matrix12()[i * c2 + (j - c1)] : link.pos_matrix12()[j * c2 + (i - c1)];
  };
  const double* def1 = m1->pfunc->dof_def();
  const double* def2 = m2->pfunc->dof_def();
  for (int i = 0; i < n; ++i)
  {
    for (int j = i; j < n; ++j)
      EXPECT_NEAR(*eqns.stiffness_elem(i, j), g * full(i, j), 1e-14);
    for (int c = 0; c < 3; ++c)
    {
      double f = 0.0;
      for (int j = 0; j < n; ++j)
        f -= g * full(i, j) * (j < c1 ? def1[3 * j1[static_cast<size_t>(j)] + c] : def2[3 * j2[static_cast<size_t>(j - c1)] + c]);
      EXPECT_NEAR(eqns.load[i + c * n], f, 1e-13);
    }
  }
  delete m1;
  delete m2;
}

// A re-cut that cannot cut keeps the old breaks and answers -1; switching the link off and on again reads
// the held targets afresh from the shapes.
TEST(DS_patch_link_cstrn, FailedRecutKeepsTheBreaksAndSwitchingRereadsTargets)
{
  DS_surface_dmod* m1 = linkModel([](double u, double v, double* p) { linkF(u, v, p); });
  DS_surface_dmod* m2 = linkModel([](double u, double v, double* p) { linkF(1.0 + u, v, p); });
  DS_link_coupling* coupling = new DS_link_cstrn_coupling;
  const double breaks[4] = {0.0, 0.3, 0.7, 1.0};
  DS_patch_link_cstrn link(coupling, m1, m2, linkBorder(1.0, false), linkBorder(0.0, false), nullptr, nullptr,
                           nullptr, ds_src_link, 3, breaks, breaks, 0x8 | 0x200, 2, nullptr, nullptr);
  ASSERT_EQ(link.type_id, ds_link_cstrn);
  const std::vector<double> rhs(link.pos_rhs1(), link.pos_rhs1() + 3 * link.pos_count1());
  // Without a segmentation service the cut fails.
  const DSSupportCallbacks none;
  DSSupportCallbacksScope scope(&none);
  EXPECT_EQ(link.rebuild(1.0, 0x8), -1);
  EXPECT_EQ(link.seg_count(), 3);
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(link.seg_params1()[i], breaks[i]);
  for (size_t i = 0; i < rhs.size(); ++i)
    EXPECT_EQ(link.pos_rhs1()[i], rhs[i]);
  // Move the second surface; its held target follows only when the link is switched back on.
  const double lift[3] = {0.0, 0.0, 0.5};
  m2->pfunc->translate_dofs(lift);
  const double before = link.target_pts2()[2];
  EXPECT_EQ(link.set_state(0, 0), 1);
  EXPECT_EQ(link.target_pts2()[2], before);
  EXPECT_EQ(link.set_state(1, 0), 1);
  EXPECT_NEAR(link.target_pts2()[2], before + 0.5, 1e-12);
  delete m1;
  delete m2;
}

// Construction refusals leave type 6, the code in the tag and everything with the caller.
TEST(DS_patch_link_cstrn, RefusedConstructionsOwnNothing)
{
  DS_surface_dmod* m1 = linkModel([](double u, double v, double* p) { linkF(u, v, p); });
  DS_surface_dmod* m2 = linkModel([](double u, double v, double* p) { linkF(1.0 + u, v, p); });
  std::unique_ptr<DS_pfunc> c1(linkBorder(1.0, false));
  std::unique_ptr<DS_pfunc> c2(linkBorder(0.0, false));
  const double breaks[4] = {0.0, 0.3, 0.7, 1.0};
  const double zigzag[4] = {0.0, 0.7, 0.3, 1.0};
  // A second curve at speed 2 on one segment: the chord ratio changes along the link.
  std::unique_ptr<DS_pfunc> bent(linkBorder(0.0, false));
  const double bend[2] = {0.0, 0.4};
  bent->set_dof(2, bend);
  auto dummy = [](void*, double, double*, double*, double*, double*, double*, double&) {};
  struct Case
  {
    const char* name;
    DS_dmod* a;
    DS_pfunc* s1;
    DS_pfunc* s2;
    DS_CW_FUNC f;
    int segs;
    const double* b2;
    int code;
  };
  const Case cases[] = {{"no model", nullptr, c1.get(), c2.get(), nullptr, 3, breaks, -151},
                        {"one curve only", m1, c1.get(), nullptr, nullptr, 3, breaks, -151},
                        {"function with one curve", m1, c1.get(), nullptr, dummy, 3, breaks, -128},
                        {"curve of the wrong image", m1, c1.get(), m2->pfunc, nullptr, 3, breaks, -129},
                        {"no segment", m1, c1.get(), c2.get(), nullptr, 0, breaks, -151},
                        {"zigzag breaks", m1, c1.get(), c2.get(), nullptr, 3, zigzag, -125},
                        {"parameterisations differ", m1, c1.get(), bent.get(), nullptr, 3, breaks, -124}};
  for (const Case& test : cases)
  {
    SCOPED_TRACE(test.name);
    DS_link_coupling* coupling = new DS_link_cstrn_coupling;
    DS_link_coupling* given = coupling;
    DS_patch_link_cstrn link(coupling, test.a, m2, test.s1, test.s2, test.f, nullptr, nullptr, ds_src_link, test.segs,
                             breaks, test.b2, 0x410, 5, nullptr, nullptr);
    EXPECT_EQ(link.type_id, ds_failed_cstrn);
    EXPECT_EQ(link.src_type, ds_failed_cstrn);
    EXPECT_EQ(link.tag, test.code);
    EXPECT_EQ(coupling, given);
    EXPECT_EQ(link.coupling(), nullptr);
    EXPECT_EQ(link.src1_C_pfunc(), nullptr);
    delete coupling;
  }
  delete m1;
  delete m2;
}

// The parameterisations need to agree within each segment only: speeds that differ from one segment to the
// next pass. A link whose curves lie on no domain edge keeps its curves' senses (same orientation).
TEST(DS_patch_link_cstrn, PerSegmentParameterisationAndInteriorCurves)
{
  DS_surface_dmod* m1 = linkModel([](double u, double v, double* p) { linkF(u, v, p); });
  DS_surface_dmod* m2 = linkModel([](double u, double v, double* p) { linkF(1.0 + u, v, p); });
  const double breaks[4] = {0.0, 0.3, 0.7, 1.0};
  const double other[4] = {0.0, 0.6, 0.8, 1.0};
  DS_link_coupling* coupling = new DS_link_cstrn_coupling;
  DS_patch_link_cstrn stepped(coupling, m1, m2, linkBorder(1.0, false), linkBorder(0.0, false), nullptr, nullptr,
                              nullptr, ds_src_link, 3, breaks, other, 0x410, 2, nullptr, nullptr);
  EXPECT_EQ(stepped.type_id, ds_link_cstrn);
  DS_link_coupling* second = new DS_link_cstrn_coupling;
  DS_patch_link_cstrn interior(second, m1, m2, linkBorder(0.5, false), linkBorder(0.25, true), nullptr, nullptr,
                               nullptr, ds_src_link, 3, breaks, breaks, 0x410, 3, nullptr, nullptr);
  ASSERT_EQ(interior.type_id, ds_link_cstrn);
  EXPECT_EQ(interior.same_orientation(), 1);
  delete m1;
  delete m2;
}

// The couplings: a hard one writes constraint rows, a soft one gain times the terms (stiffness once per
// symmetric entry); clone keeps the gain; the marks OR their bits.
TEST(DS_link_coupling, HardRowsAndSoftPenalty)
{
  DS_energy_eqns eqns(4, 3, 2, 0, 0);
  eqns.clear_stiffness();
  eqns.clear_load();
  DS_link_load_coupling soft(2.0);
  soft.add_coef(&eqns, 2, 1, 0.5, 99);
  soft.add_coef(&eqns, 1, 2, 0.5, 99);
  soft.add_rhs(&eqns, 3, 1, 0.25, 99);
  EXPECT_EQ(*eqns.stiffness_elem(1, 2), 1.0);
  EXPECT_EQ(eqns.load[3 + 1 * 4], 0.5);
  std::unique_ptr<DS_link_coupling> clone(soft.clone());
  EXPECT_EQ(clone->is_load(), 1);
  EXPECT_EQ(static_cast<DS_link_load_coupling*>(clone.get())->gain, 2.0);
  DS_link_load_coupling none(0.0);
  none.add_coef(&eqns, 3, 3, 7.0, 0);
  EXPECT_EQ(*eqns.stiffness_elem(3, 3), 0.0);
  int word = 0;
  DS_link_cstrn_coupling hard;
  EXPECT_EQ(hard.is_load(), 0);
  EXPECT_EQ(*hard.mark_rows_dirty(hard.mark_rhs_new(&word)), 0x240);
  word = 0;
  EXPECT_EQ(*soft.mark_rows_dirty(soft.mark_rhs_dirty(soft.mark_rows_new(soft.mark_rhs_new(&word)))), 0x17c);
}
