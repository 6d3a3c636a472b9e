#include "DSClampedBasis.h"
#include "DS_bspline_basis_func.h"
#include "DS_bspline_curve_pfunc.h"
#include "DS_bspline_surface_pfunc.h"
#include "DS_energy_eqns.h"
#include "DS_nurb_surface_pfunc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// The shapes' end-condition rows state C.P = 0 on the full control points. A net built to satisfy the
// condition in closed form meets every row; the generic net it was made from violates every one.
namespace
{
DS_bspline_basis_func* endRowsBasis(const std::vector<double>& knots, const std::vector<int>& mult)
{
  return DS_test_clamped_basis(3, knots, mult);
}

// Cubic bases: u over 0, 1, 2, 3 (6 points) or with a triple knot at 1 (8 points, C0 there: the derivative
// weights of the spans around it are equal); v over 0, 0.5, 1.5, 2 (6 points) or with a triple knot at
// 0.5 (8 points: the span after it is twice as long, so its derivative weight is half).
DS_bspline_basis_func* endRowsU(bool c0)
{
  return c0 ? endRowsBasis({0.0, 1.0, 2.0, 3.0}, {3, 1}) : endRowsBasis({0.0, 1.0, 2.0, 3.0}, {1, 1});
}
DS_bspline_basis_func* endRowsV(bool c0)
{
  return c0 ? endRowsBasis({0.0, 0.5, 1.5, 2.0}, {3, 1}) : endRowsBasis({0.0, 0.5, 1.5, 2.0}, {1, 1});
}

// A generic net (u-major, 3 coordinates) in a tilted frame off the origin.
struct EndRowsNet
{
  int nu;
  int nv;
  std::vector<double> pts;
  double* at(int iu, int iv) { return &pts[static_cast<size_t>((iu * nv + iv) * 3)]; }
};

EndRowsNet endRowsGeneric(int nu, int nv)
{
  EndRowsNet net{nu, nv, {}};
  for (int i = 0; i < nu; ++i)
    for (int j = 0; j < nv; ++j)
    {
      const double h = 0.5 * std::sin(1.1 * i + 0.7 * j + 0.3 * i * j);
      net.pts.insert(net.pts.end(), {6.0 + 0.9 * i - 0.4 * j + h, -3.0 + 0.4 * i + 0.9 * j - h, 2.0 + 2 * h});
    }
  return net;
}

// Along direction dir (0: u index varies), point k of every line of the net.
void endRowsForLines(EndRowsNet& net, int dir, const std::function<void(int, std::function<double*(int)>)>& edit)
{
  const int lines = dir == 0 ? net.nv : net.nu;
  for (int l = 0; l < lines; ++l)
    edit(l, [&net, dir, l](int k) { return dir == 0 ? net.at(k, l) : net.at(l, k); });
}

void endRowsClose(EndRowsNet& net, int dir, bool periodic)
{
  const int n = dir == 0 ? net.nu : net.nv;
  endRowsForLines(net, dir, [n, periodic](int, std::function<double*(int)> p) {
    for (int c = 0; c < 3; ++c)
    {
      p(n - 1)[c] = p(0)[c];
      // Equal end spans: equal end derivatives when the last leg repeats the first.
      if (periodic)
        p(n - 2)[c] = p(n - 1)[c] - (p(1)[c] - p(0)[c]);
    }
  });
}

void endRowsCollapse(EndRowsNet& net, int dir, bool atEnd)
{
  // The edge at the start (or end) of direction dir: the line across it shrinks to its first point.
  const int n = dir == 0 ? net.nu : net.nv;
  const int k = atEnd ? n - 1 : 0;
  std::vector<double> first(3);
  for (int c = 0; c < 3; ++c)
    first[static_cast<size_t>(c)] = (dir == 0 ? net.at(k, 0) : net.at(0, k))[c];
  const int across = dir == 0 ? net.nv : net.nu;
  for (int l = 0; l < across; ++l)
    std::copy(first.begin(), first.end(), dir == 0 ? net.at(k, l) : net.at(l, k));
}

// Tangent continuity across the C0 knot whose point is index 3: left leg times ratio gives the right leg.
void endRowsSmoothKnot(EndRowsNet& net, int dir, double ratio)
{
  endRowsForLines(net, dir, [ratio](int, std::function<double*(int)> p) {
    for (int c = 0; c < 3; ++c)
      p(4)[c] = p(3)[c] + ratio * (p(3)[c] - p(2)[c]);
  });
}

struct EndRowsCase
{
  std::string name;
  std::function<DS_pfunc*(const double*, const double*)> make;
  int nu;
  int nv;
  std::function<void(EndRowsNet&)> satisfy;
};

DS_pfunc* endRowsSurface(const double* pts, const double* def, bool c0u, bool c0v, int ecu, int su, int ecv, int sv)
{
  return new DS_bspline_surface_pfunc(endRowsU(c0u), endRowsV(c0v), pts, def, 3, c0u || c0v ? 1 : 0, 10, ecu, su,
                                      ecv, sv);
}

std::vector<EndRowsCase> endRowsCases()
{
  using P = const double*;
  std::vector<EndRowsCase> cases;
  cases.push_back({"closed u", [](P p, P d) { return endRowsSurface(p, d, false, false, 1, 0, 0, 0); }, 6, 6,
                   [](EndRowsNet& n) { endRowsClose(n, 0, false); }});
  cases.push_back({"periodic u", [](P p, P d) { return endRowsSurface(p, d, false, false, 2, 0, 0, 0); }, 6, 6,
                   [](EndRowsNet& n) { endRowsClose(n, 0, true); }});
  cases.push_back({"closed v", [](P p, P d) { return endRowsSurface(p, d, false, false, 0, 0, 1, 0); }, 6, 6,
                   [](EndRowsNet& n) { endRowsClose(n, 1, false); }});
  cases.push_back({"periodic v", [](P p, P d) { return endRowsSurface(p, d, false, false, 0, 0, 2, 0); }, 6, 6,
                   [](EndRowsNet& n) { endRowsClose(n, 1, true); }});
  cases.push_back({"singular u min", [](P p, P d) { return endRowsSurface(p, d, false, false, 0, 1, 0, 0); }, 6, 6,
                   [](EndRowsNet& n) { endRowsCollapse(n, 0, false); }});
  cases.push_back({"singular u both", [](P p, P d) { return endRowsSurface(p, d, false, false, 0, 3, 0, 0); }, 6, 6,
                   [](EndRowsNet& n) {
                     endRowsCollapse(n, 0, false);
                     endRowsCollapse(n, 0, true);
                   }});
  cases.push_back({"singular v max", [](P p, P d) { return endRowsSurface(p, d, false, false, 0, 0, 0, 2); }, 6, 6,
                   [](EndRowsNet& n) { endRowsCollapse(n, 1, true); }});
  cases.push_back({"C0 knot u", [](P p, P d) { return endRowsSurface(p, d, true, false, 0, 0, 0, 0); }, 8, 6,
                   [](EndRowsNet& n) { endRowsSmoothKnot(n, 0, 1.0); }});
  cases.push_back({"C0 knot v", [](P p, P d) { return endRowsSurface(p, d, false, true, 0, 0, 0, 0); }, 6, 8,
                   [](EndRowsNet& n) { endRowsSmoothKnot(n, 1, 2.0); }});
  cases.push_back({"NURBS periodic v",
                   [](P p, P d) {
                     // Weights symmetric along v and equal across u: the end derivatives keep the
                     // polynomial relation.
                     std::vector<double> w;
                     for (int i = 0; i < 6; ++i)
                       for (int j = 0; j < 6; ++j)
                         w.push_back(1.0 + 0.3 * std::min(j, 5 - j));
                     return new DS_nurb_surface_pfunc(endRowsU(false), endRowsV(false), p, d, w.data(), 3, 0, 10, 0,
                                                      0, 2, 0);
                   },
                   6, 6, [](EndRowsNet& n) { endRowsClose(n, 1, true); }});
  // A curve is a net of one line along u.
  cases.push_back({"curve periodic with a C0 knot",
                   [](P p, P d) { return new DS_bspline_curve_pfunc(endRowsU(true), p, d, 3, 1, 10, 2); }, 8, 1,
                   [](EndRowsNet& n) {
                     endRowsClose(n, 0, true);
                     endRowsSmoothKnot(n, 0, 1.0);
                   }});
  return cases;
}

// Per row, the largest |C.P| over the coordinates, with the rows as the shape writes them.
std::vector<double> endRowsResiduals(DS_pfunc* shape, const std::vector<double>& pts)
{
  const int n = shape->dof_count();
  const int rows = shape->end_cond_row_count();
  DS_energy_eqns eqns(n, 3, rows, 0);
  eqns.clear_cstrn_rows();
  int row = 0;
  shape->add_end_cond_rows(&eqns, &row);
  EXPECT_EQ(row, rows);
  std::vector<double> out;
  for (int r = 0; r < rows; ++r)
  {
    double worst = 0.0;
    for (int c = 0; c < 3; ++c)
    {
      double sum = 0.0;
      for (int i = 0; i < n; ++i)
        sum += eqns.cstrn_row[r][i] * pts[static_cast<size_t>(i * 3 + c)];
      worst = std::max(worst, std::fabs(sum));
    }
    out.push_back(worst);
  }
  return out;
}
} // namespace

TEST(DSShapeEndRows, RowsHoldExactlyForShapesMeetingTheirEndCondition)
{
  for (const EndRowsCase& c : endRowsCases())
  {
    EndRowsNet generic = endRowsGeneric(c.nu, c.nv);
    EndRowsNet meeting = generic;
    c.satisfy(meeting);
    std::unique_ptr<DS_pfunc> shape(c.make(generic.pts.data(), nullptr));
    ASSERT_GT(shape->end_cond_row_count(), 0) << c.name;
    for (double r : endRowsResiduals(shape.get(), meeting.pts))
      EXPECT_LT(r, 1e-12) << c.name;
    for (double r : endRowsResiduals(shape.get(), generic.pts))
      EXPECT_GT(r, 1e-3) << c.name;
  }
}

TEST(DSShapeEndRows, RightHandSidesCarryTheDefaultShape)
{
  // x solves for offsets from the default shape: rhs = -C.dof_def, written alone by add_end_cond_rhs.
  for (const EndRowsCase& c : endRowsCases())
  {
    EndRowsNet generic = endRowsGeneric(c.nu, c.nv);
    EndRowsNet def = generic;
    for (double& v : def.pts)
      v = 0.7 * v - 1.3;
    std::unique_ptr<DS_pfunc> shape(c.make(generic.pts.data(), def.pts.data()));
    const int n = shape->dof_count();
    const int rows = shape->end_cond_row_count();
    DS_energy_eqns full(n, 3, rows, 0);
    DS_energy_eqns rhsOnly(n, 3, rows, 0);
    full.clear_cstrn_rows();
    rhsOnly.clear_cstrn_rows();
    int row = 0;
    shape->add_end_cond_rows(&full, &row);
    row = 0;
    shape->add_end_cond_rhs(&rhsOnly, &row);
    EXPECT_EQ(row, rows) << c.name;
    for (int r = 0; r < rows; ++r)
      for (int k = 0; k < 3; ++k)
      {
        double expected = 0.0;
        for (int i = 0; i < n; ++i)
        {
          expected -= full.cstrn_row[r][i] * def.pts[static_cast<size_t>(i * 3 + k)];
          EXPECT_EQ(rhsOnly.cstrn_row[r][i], 0.0);
        }
        EXPECT_NEAR(full.cstrn_row[r][n + k], expected, 1e-12 * (1.0 + std::fabs(expected))) << c.name;
        EXPECT_NEAR(rhsOnly.cstrn_row[r][n + k], expected, 1e-12 * (1.0 + std::fabs(expected))) << c.name;
      }
  }
}
