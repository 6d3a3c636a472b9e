#include "DSEndConditionRows.h"
#include "DS_energy_eqns.h"
#include "DS_pfunc.h"
#include "SplineCurveDouble.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

namespace
{
using EndPoint = std::array<double, 3>;

// A cubic space curve over [1, 4] with a triple knot at 2: two Bezier pieces, P0..P3 on [1, 2] and P3..P6 on
// [2, 4], whose values and end derivatives are known in closed form. Control points off the origin on a
// tilted path; the default shape, when asked for, is a shifted and sheared copy.
std::unique_ptr<SplineCurveDouble> MakeTwoPieceCurve(bool iWithDefault)
{
  const std::vector<double> knots = {1.0, 2.0, 4.0};
  const std::vector<int> index = {2, 5, 8};
  const DS_bspline_basis_func basis(3, 7, 3, index.data(), knots.data());
  std::vector<double> dofs;
  for (int i = 0; i < 7; ++i)
  {
    dofs.push_back(3.0 + 1.1 * i + 0.3 * std::sin(1.7 * i));
    dofs.push_back(-2.0 + 0.4 * i * i);
    dofs.push_back(5.0 - 0.8 * i + std::cos(2.3 * i));
  }
  auto curve = std::make_unique<SplineCurveDouble>(basis, 3, dofs.data(), 8);
  if (iWithDefault)
  {
    curve->set_default_state(1);
    for (int i = 0; i < 7; ++i)
      for (int c = 0; c < 3; ++c)
        curve->dof_def()[i * 3 + c] += 0.5 * c - 1.5 + 0.2 * i * (c + 1);
  }
  return curve;
}

// The system of the curve with K = I and a load that pulls every point away: the solve is the point set
// nearest the load that meets the rows.
std::unique_ptr<DS_energy_eqns> MakeEndRowEqns(int iRowCount)
{
  auto eqns = std::make_unique<DS_energy_eqns>(7, 3, iRowCount, 0);
  eqns->clear_stiffness();
  eqns->clear_load();
  eqns->clear_solution();
  eqns->clear_cstrn_rows();
  for (int i = 0; i < 7; ++i)
  {
    eqns->add_stiffness(i, i, 1.0);
    for (int c = 0; c < 3; ++c)
      eqns->add_load(i, c, 0.7 * std::cos(1.3 * i + c) + 0.2 * c);
  }
  eqns->reset_dof_states(0);
  return eqns;
}

// The full control points dof_def + x after a solve (x is coordinate-major).
std::vector<EndPoint> SolvedPoints(const SplineCurveDouble& iCurve, const DS_energy_eqns& iEqns)
{
  std::vector<EndPoint> points(7);
  for (int i = 0; i < 7; ++i)
    for (int c = 0; c < 3; ++c)
      points[i][c] = iCurve.dof_def()[i * 3 + c] + iEqns.x[i + c * 7];
  return points;
}

// Bernstein form of the piece holding u: [1, 2] on P0..P3, [2, 4] on P3..P6.
EndPoint BezierPoint(const std::vector<EndPoint>& iP, double iU)
{
  const bool left = iU <= 2.0;
  const double t = left ? iU - 1.0 : (iU - 2.0) / 2.0;
  const int first = left ? 0 : 3;
  const double b[4] = {std::pow(1 - t, 3), 3 * t * std::pow(1 - t, 2), 3 * t * t * (1 - t), t * t * t};
  EndPoint out{0.0, 0.0, 0.0};
  for (int j = 0; j < 4; ++j)
    for (int c = 0; c < 3; ++c)
      out[c] += b[j] * iP[first + j][c];
  return out;
}

// sA * (P[a1] - P[a0]) - sB * (P[b1] - P[b0]): a tangent difference in closed form.
double TangentGap(const std::vector<EndPoint>& iP, double iScaleA, int iA0, int iA1, double iScaleB, int iB0, int iB1)
{
  double gap = 0.0;
  for (int c = 0; c < 3; ++c)
    gap = std::max(gap, std::fabs(iScaleA * (iP[iA1][c] - iP[iA0][c]) - iScaleB * (iP[iB1][c] - iP[iB0][c])));
  return gap;
}

double PointGap(const EndPoint& iA, const EndPoint& iB)
{
  double gap = 0.0;
  for (int c = 0; c < 3; ++c)
    gap = std::max(gap, std::fabs(iA[c] - iB[c]));
  return gap;
}

// Buffers as the shapes size them.
struct EndRowScratch
{
  std::vector<double> basis = std::vector<double>(12);
  std::vector<double> doubles = std::vector<double>(4);
  std::vector<int> ints = std::vector<int>(4);
};

std::vector<double> StoredRows(const DS_energy_eqns& iEqns)
{
  return std::vector<double>(iEqns.cstrn_data, iEqns.cstrn_data + iEqns.cstrn_count * (iEqns.dof_count + iEqns.image_dim));
}
} // namespace

// Closing the curve on itself: positions (flags 3) and positions with tangents (flags 7) equal at both ends
// after the solve, by the closed-form end values P0, P6 and tangents 3(P1 - P0), 3(P6 - P5)/2. The
// right-hand-side pass (flags without bit 0) writes the same right-hand sides and no coefficient.
TEST(DSEndConditionRows, ClosureRowsCloseTheCurve)
{
  for (int flags : {3, 7})
    for (bool withDefault : {false, true})
    {
      SCOPED_TRACE(testing::Message() << "flags " << flags << " default " << withDefault);
      auto curve = MakeTwoPieceCurve(withDefault);
      const int rows = flags == 7 ? 2 : 1;
      auto eqns = MakeEndRowEqns(rows);
      EndRowScratch s;
      const double start = 1.0, end = 4.0;
      int row = 0;
      ASSERT_EQ(DS_add_closure_rows(curve.get(), eqns.get(), &row, flags, 1, &start, &end, nullptr, nullptr, 12,
                                    s.basis.data(), 4, s.doubles.data(), 4, s.ints.data()),
                0);
      EXPECT_EQ(row, rows);
      const std::vector<double> stored = StoredRows(*eqns);
      eqns->clear_cstrn_rhs();
      row = 0;
      ASSERT_EQ(DS_add_closure_rows(curve.get(), eqns.get(), &row, flags - 1, 1, &start, &end, nullptr, nullptr, 12,
                                    s.basis.data(), 4, s.doubles.data(), 4, s.ints.data()),
                0);
      EXPECT_EQ(row, rows);
      EXPECT_EQ(StoredRows(*eqns), stored);
      bool anyRhs = false;
      for (int r = 0; r < rows; ++r)
        for (int c = 0; c < 3; ++c)
          anyRhs = anyRhs || stored[r * 10 + 7 + c] != 0.0;
      EXPECT_EQ(anyRhs, withDefault);

      ASSERT_EQ(eqns->solve(0x7F), 0);
      const std::vector<EndPoint> p = SolvedPoints(*curve, *eqns);
      EXPECT_LT(PointGap(p[0], p[6]), 1e-12);
      EXPECT_LT(PointGap(BezierPoint(p, 1.0), BezierPoint(p, 4.0)), 1e-12);
      if (flags == 7)
      {
        EXPECT_LT(TangentGap(p, 3.0, 0, 1, 1.5, 5, 6), 1e-12);
      }
      // The load alone leaves the curve open: the rows did the closing.
      std::vector<EndPoint> pulled(7);
      for (int i = 0; i < 7; ++i)
        for (int c = 0; c < 3; ++c)
          pulled[i][c] = curve->dof_def()[i * 3 + c] + eqns->load[i + c * 7];
      EXPECT_GT(PointGap(pulled[0], pulled[6]), 0.5);
      EXPECT_GT(TangentGap(pulled, 3.0, 0, 1, 1.5, 5, 6), 0.5);
    }
}

// Tangent continuity across the triple knot (the element below minus the element above): 3(P3 - P2) =
// 3(P4 - P3)/2; and a collapsed edge: samples inside both pieces and on the knot coincide, by the Bernstein
// form of each piece.
TEST(DSEndConditionRows, KnotAndSingularEdgeRowsHoldAfterTheSolve)
{
  for (bool withDefault : {false, true})
  {
    SCOPED_TRACE(testing::Message() << "default " << withDefault);
    auto curve = MakeTwoPieceCurve(withDefault);
    auto eqns = MakeEndRowEqns(3);
    EndRowScratch s;
    const double knot = 2.0;
    int row = 0;
    ASSERT_EQ(DS_add_knot_c1_rows(curve.get(), eqns.get(), &row, 5, 1, &knot, nullptr, nullptr, 12, s.basis.data(),
                                  4, s.doubles.data(), 4, s.ints.data()),
              0);
    EXPECT_EQ(row, 1);
    const double samples[3] = {1.3, 2.0, 3.1};
    DS_add_singular_edge_rows(curve.get(), eqns.get(), &row, 1, 1, nullptr, samples, nullptr, 12, s.basis.data(), 4,
                              s.doubles.data(), 4, s.ints.data());
    EXPECT_EQ(row, 1); // one sample: no row
    DS_add_singular_edge_rows(curve.get(), eqns.get(), &row, 1, 3, nullptr, samples, nullptr, 12, s.basis.data(), 4,
                              s.doubles.data(), 4, s.ints.data());
    EXPECT_EQ(row, 3);

    ASSERT_EQ(eqns->solve(0x7F), 0);
    const std::vector<EndPoint> p = SolvedPoints(*curve, *eqns);
    EXPECT_LT(TangentGap(p, 3.0, 2, 3, 1.5, 3, 4), 1e-12);
    const EndPoint onKnot = BezierPoint(p, 2.0);
    EXPECT_LT(PointGap(onKnot, p[3]), 1e-12);
    EXPECT_LT(PointGap(BezierPoint(p, 1.3), onKnot), 1e-12);
    EXPECT_LT(PointGap(BezierPoint(p, 3.1), onKnot), 1e-12);
    std::vector<EndPoint> pulled(7);
    for (int i = 0; i < 7; ++i)
      for (int c = 0; c < 3; ++c)
        pulled[i][c] = curve->dof_def()[i * 3 + c] + eqns->load[i + c * 7];
    EXPECT_GT(TangentGap(pulled, 3.0, 2, 3, 1.5, 3, 4), 0.5);
    EXPECT_GT(PointGap(BezierPoint(pulled, 1.3), BezierPoint(pulled, 3.1)), 0.2);
  }
}

// Bad flags and bad input are refused before anything is written: -1 (the singular edge has no result),
// the row counter kept, the stored rows untouched.
TEST(DSEndConditionRows, RefusalsWriteNothing)
{
  auto curve = MakeTwoPieceCurve(true);
  auto eqns = MakeEndRowEqns(2);
  EndRowScratch s;
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const double start = 1.0, end = 4.0, knot = 2.0, off = 4.5;
  const double offSecond[2] = {2.0, 4.5};
  const double withInf[2] = {2.0, inf};
  DS_pfunc* shape = curve.get();
  DS_energy_eqns* system = eqns.get();
  double* b = s.basis.data();
  double* ds = s.doubles.data();
  int* is = s.ints.data();

  // Good arguments but for the ones named.
  auto closure = [&](int* r, DS_pfunc* iShape, DS_energy_eqns* iSystem, int iFlags, int iCount, const double* iEnd,
                     int iBsize = 12, double* iBasis = nullptr, int iIsize = 4) {
    return DS_add_closure_rows(iShape, iSystem, r, iFlags, iCount, &start, iEnd, nullptr, nullptr, iBsize,
                               iBasis ? iBasis : b, 4, ds, iIsize, is);
  };
  auto knotRows = [&](int* r, DS_pfunc* iShape, int iFlags, int iCount, const double* iPt, const double* iUs) {
    return DS_add_knot_c1_rows(iShape, system, r, iFlags, iCount, iPt, iUs, nullptr, 12, b, 4, ds, 4, is);
  };
  auto edgeRows = [&](int* r, DS_energy_eqns* iSystem, int iCount, const double* iPt, const double* iUs) {
    DS_add_singular_edge_rows(shape, iSystem, r, 1, iCount, iPt, iUs, nullptr, 12, b, 4, ds, 4, is);
    return -1;
  };
  double noBasis[1] = {0.0};
  struct Case
  {
    const char* name;
    std::function<int(int*)> call;
  };
  const std::vector<Case> cases = {
    {"closure null shape", [&](int* r) { return closure(r, nullptr, system, 3, 1, &end); }},
    {"closure null system", [&](int* r) { return closure(r, shape, nullptr, 3, 1, &end); }},
    {"closure null row", [&](int*) { return closure(nullptr, shape, system, 3, 1, &end); }},
    {"closure flags 4", [&](int* r) { return closure(r, shape, system, 4, 1, &end); }},
    {"closure flags 15", [&](int* r) { return closure(r, shape, system, 15, 1, &end); }},
    {"closure v on a curve", [&](int* r) { return closure(r, shape, system, 11, 1, &end); }},
    {"closure NaN point", [&](int* r) { return closure(r, shape, system, 3, 1, &nan); }},
    {"closure off the domain", [&](int* r) { return closure(r, shape, system, 3, 1, &off); }},
    {"closure past the rows", [&](int* r) { return closure(r, shape, system, 3, 3, &end); }},
    {"closure small basis", [&](int* r) { return closure(r, shape, system, 3, 1, &end, 7); }},
    {"closure small ints", [&](int* r) { return closure(r, shape, system, 3, 1, &end, 12, nullptr, 3); }},
    {"closure one-value basis", [&](int* r) { return closure(r, shape, system, 3, 1, &end, 1, noBasis); }},
    {"closure negative count", [&](int* r) { return closure(r, shape, system, 3, -1, &end); }},
    {"knot flags 6", [&](int* r) { return knotRows(r, shape, 6, 1, &knot, nullptr); }},
    {"knot flags 3", [&](int* r) { return knotRows(r, shape, 3, 1, &knot, nullptr); }},
    {"knot v on a curve", [&](int* r) { return knotRows(r, shape, 9, 1, &knot, nullptr); }},
    {"knot null shape", [&](int* r) { return knotRows(r, nullptr, 5, 1, &knot, nullptr); }},
    {"knot second sample off", [&](int* r) { return knotRows(r, shape, 5, 2, nullptr, offSecond); }},
    {"knot infinite sample", [&](int* r) { return knotRows(r, shape, 5, 2, nullptr, withInf); }},
    {"knot no point", [&](int* r) { return knotRows(r, shape, 5, 1, nullptr, nullptr); }},
    {"edge second sample off", [&](int* r) { return edgeRows(r, system, 2, nullptr, offSecond); }},
    {"edge infinite sample", [&](int* r) { return edgeRows(r, system, 2, nullptr, withInf); }},
    {"edge past the rows", [&](int* r) { return edgeRows(r, system, 4, &knot, nullptr); }},
    {"edge null system", [&](int* r) { return edgeRows(r, nullptr, 2, &knot, nullptr); }},
  };
  const std::vector<double> empty = StoredRows(*eqns);
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    int row = 0;
    EXPECT_EQ(c.call(&row), -1);
    EXPECT_EQ(row, 0);
    EXPECT_EQ(StoredRows(*eqns), empty);
  }
  // The same system still takes good rows.
  int row = 1;
  EXPECT_EQ(DS_add_knot_c1_rows(shape, system, &row, 5, 1, &knot, nullptr, nullptr, 12, b, 4, ds, 4, is), 0);
  EXPECT_EQ(row, 2);
  EXPECT_NE(StoredRows(*eqns), empty);
}
