#include "Fill/KORFillTestCombs.h"
#include "Fill/KORFillCoons.h"
#include "KORFrFNurbsBipar.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORKnotVector.h"
#include "KORExtractTool.h"
#include "KORFrFOpeInputError.h"
#include "KORRaisedId.h"
#include "Support/KORFrFTestContainer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <iostream>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// Four straight combs around the rectangle [0, w] x [0, h] of the frame's xy plane, each running on in
// loop order with evenly spaced poles (a linear parameter) and inward cross vectors of the given
// lengths; iLift tilts every cross vector out of the plane by that height.
std::vector<KORFrFNurbsMultiForm> FillCoonsRectangle(const KORFillTestFrame& iFrame, double iW, double iH, long iDegree,
                                                     const double* iCross, double iLift = 0.0)
{
  const double corners[4][2] = {{0, 0}, {iW, 0}, {iW, iH}, {0, iH}};
  std::vector<KORFrFNurbsMultiForm> combs;
  for (int k = 0; k < 4; ++k)
  {
    const double* from = corners[k];
    const double* to = corners[(k + 1) % 4];
    const double dx = to[0] - from[0], dy = to[1] - from[1], length = std::hypot(dx, dy);
    // Inward: the loop turns counter-clockwise.
    const double nx = -dy / length, ny = dx / length;
    std::vector<KORMathPoint> boundary, row;
    for (long p = 0; p <= iDegree; ++p)
    {
      const double s = static_cast<double>(p) / static_cast<double>(iDegree);
      boundary.push_back(iFrame.At(from[0] + s * dx, from[1] + s * dy));
      row.push_back(boundary.back() + iFrame.Along(iCross[k] * nx, iCross[k] * ny, iLift));
    }
    combs.push_back(KORFillTestComb(boundary, row));
  }
  return combs;
}

double FillCoonsCrossLength(const KORFrFNurbsMultiForm& iComb, long iPole)
{
  return (iComb.GetOneControlPoint(iPole, 2) - iComb.GetOneControlPoint(iPole, 1)).Norm();
}

std::vector<std::vector<KORMathPoint>> FillCoonsGrid(const KORFillTestFrame& iFrame, long iNu, long iNv, double iSeed)
{
  std::vector<std::vector<KORMathPoint>> poles(static_cast<size_t>(iNu));
  for (long i = 0; i < iNu; ++i)
    for (long j = 0; j < iNv; ++j)
      poles[static_cast<size_t>(i)].push_back(iFrame.At(i + 0.2 * std::sin(1.3 * j + i + iSeed),
                                                        j - 0.15 * std::cos(0.7 * i * j + iSeed),
                                                        0.3 * std::sin(i + 2.1 * j * iSeed)));
  return poles;
}

KORFrFNurbsBipar* FillCoonsPatch(std::vector<KORFrFNurbsMultiForm>& iCombs)
{
  return KORFillCoons::ComputeCoonsSurface(&iCombs[0], &iCombs[1], &iCombs[2], &iCombs[3]);
}

// Captures std::cout while alive.
struct FillCoonsCout
{
  std::ostringstream text;
  std::streambuf* previous;
  FillCoonsCout() : previous(std::cout.rdbuf(text.rdbuf())) {}
  ~FillCoonsCout() { std::cout.rdbuf(previous); }
  FillCoonsCout(const FillCoonsCout&) = delete;
  FillCoonsCout& operator=(const FillCoonsCout&) = delete;
};
} // namespace

TEST(KORFillCoons, ReglageBordCoonsMatchesTheCrossLengthsToTheNeighbourSides)
{
  // Closed form: on a w x h rectangle with linear sides the cross vectors of the sides of length w
  // become h / 3 and those of the sides of length h become w / 3; the unit square keeps its thirds.
  const KORFillTestFrame frame;
  struct Case
  {
    double w, h;
    long degree;
    double cross[4];
  };
  const Case cases[] = {{1, 1, 3, {1. / 3, 1. / 3, 1. / 3, 1. / 3}},
                        {1, 1, 1, {1. / 3, 1. / 3, 1. / 3, 1. / 3}},
                        {1, 1, 5, {1. / 3, 1. / 3, 1. / 3, 1. / 3}},
                        {2, 0.5, 3, {0.1, 0.7, 0.2, 0.05}},
                        {0.3, 4, 4, {1, 1, 1, 1}}};
  for (const Case& c : cases)
  {
    std::vector<KORFrFNurbsMultiForm> combs = FillCoonsRectangle(frame, c.w, c.h, c.degree, c.cross);
    const std::vector<KORFrFNurbsMultiForm> before = combs;
    KORFillCoons::ReglageBordCoons(&combs[0], &combs[1], &combs[2], &combs[3], 0);
    for (size_t k = 0; k < 4; ++k)
    {
      const double expected = (k % 2 == 0 ? c.h : c.w) / 3.0;
      for (long p = 1; p <= c.degree + 1; ++p)
      {
        EXPECT_NEAR(FillCoonsCrossLength(combs[k], p), expected, 1e-14) << "side " << k << " pole " << p;
        EXPECT_EQ(combs[k].GetOneControlPoint(p, 1), before[k].GetOneControlPoint(p, 1));
      }
    }
  }
}

TEST(KORFillCoons, ReglageBordCoonsScalesOnlyTheSelectedCombs)
{
  const KORFillTestFrame frame;
  const double cross[4] = {0.1, 0.2, 0.3, 0.4};
  struct Case
  {
    long which;
    bool scaled[4];
  };
  const Case cases[] = {{1, {true, false, false, false}},
                        {2, {false, true, false, false}},
                        {3, {false, false, true, false}},
                        {4, {false, false, false, true}},
                        {14, {true, false, false, true}},
                        {7, {false, false, false, false}}};
  for (const Case& c : cases)
  {
    std::vector<KORFrFNurbsMultiForm> combs = FillCoonsRectangle(frame, 1.5, 0.9, 3, cross);
    KORFillCoons::ReglageBordCoons(&combs[0], &combs[1], &combs[2], &combs[3], c.which);
    for (size_t k = 0; k < 4; ++k)
    {
      const double expected = c.scaled[k] ? (k % 2 == 0 ? 0.9 : 1.5) / 3.0 : cross[k];
      EXPECT_NEAR(FillCoonsCrossLength(combs[k], 2), expected, 1e-14) << "which " << c.which << " side " << k;
    }
  }
}

TEST(KORFillCoons, ReglageBordCoonsGivesCombsOnTheUnitRangeWhatItGivesTheirCopies)
{
  // Combs already on [0, 1] are scaled in place; a loop with one comb on [0, 2] is worked on copies
  // brought onto [0, 1] (a power of two, so the knots come back exactly). Both must leave the same combs,
  // bit for bit, down to the arcs their knot vectors find at each knot.
  const KORFillTestFrame frame;
  struct Case
  {
    double w, h;
    long degree;
    double cross[4];
    long which;
  };
  const Case cases[] = {{1, 1, 3, {0.3, 0.2, 0.4, 0.1}, 0},
                        {2, 0.5, 5, {0.1, 0.7, 0.2, 0.05}, 0},
                        {0.3, 4, 2, {1, 0.5, 1, 2}, 14},
                        {1.5, 0.9, 3, {0.1, 0.2, 0.3, 0.4}, 3}};
  for (const Case& c : cases)
    for (size_t stretched = 0; stretched < 4; ++stretched)
    {
      SCOPED_TRACE(testing::Message() << "degree " << c.degree << " stretched " << stretched);
      std::vector<KORFrFNurbsMultiForm> inPlace = FillCoonsRectangle(frame, c.w, c.h, c.degree, c.cross);
      // Half the loops as made (one arc), half with an inner knot.
      if (stretched % 2 == 1)
        for (KORFrFNurbsMultiForm& comb : inPlace)
          comb.KnotInsertion(0.375, 1);
      std::vector<KORFrFNurbsMultiForm> copied = inPlace;
      copied[stretched].ChangeParametricSpace(0.0, 2.0);
      // Both searches leave their cursors on the last arc before the call.
      for (std::vector<KORFrFNurbsMultiForm>* combs : {&inPlace, &copied})
        for (KORFrFNurbsMultiForm& comb : *combs)
        {
          const double* knots = nullptr;
          comb.GetKnotVector()->GetKnots(knots);
          comb.GetKnotVector()->SearchArcFromParameter(knots[comb.GetKnotVector()->GetNumberOfKnots() - 1]);
        }
      KORFillCoons::ReglageBordCoons(&inPlace[0], &inPlace[1], &inPlace[2], &inPlace[3], c.which);
      KORFillCoons::ReglageBordCoons(&copied[0], &copied[1], &copied[2], &copied[3], c.which);
      for (size_t k = 0; k < 4; ++k)
      {
        const KORKnotVector& a = *inPlace[k].GetKnotVector();
        const KORKnotVector& b = *copied[k].GetKnotVector();
        const std::vector<KORMathPoint> polesA = KORFillTestPoles(inPlace[k]), polesB = KORFillTestPoles(copied[k]);
        ASSERT_EQ(polesA.size(), polesB.size());
        EXPECT_EQ(0, std::memcmp(polesA.data(), polesB.data(), polesA.size() * sizeof(KORMathPoint))) << k;
        ASSERT_EQ(a.GetNumberOfKnots(), b.GetNumberOfKnots());
        EXPECT_EQ(a.IsUniform(), b.IsUniform());
        EXPECT_EQ(a.GetIndexOffset(), b.GetIndexOffset());
        EXPECT_EQ(inPlace[k].GetIndexOffset(), copied[k].GetIndexOffset());
        const double* knotsA = nullptr;
        const double* knotsB = nullptr;
        a.GetKnots(knotsA);
        b.GetKnots(knotsB);
        EXPECT_EQ(0, std::memcmp(knotsA, knotsB, static_cast<size_t>(a.GetNumberOfKnots()) * sizeof(double)));
        // Inner knots first: the arc found on a knot is the one the cursor stands on.
        std::vector<long> order;
        for (long i = 1; i + 1 < a.GetNumberOfKnots(); ++i)
          order.push_back(i);
        for (long i = a.GetNumberOfKnots(); i-- > 0;)
          order.push_back(i);
        for (const long i : order)
        {
          double localA = 0.0, localB = 0.0;
          long arcA = 0, arcB = 0;
          a.ConvertGlobalToLocalParameter(knotsA[i], localA, arcA);
          b.ConvertGlobalToLocalParameter(knotsB[i], localB, arcB);
          EXPECT_EQ(arcA, arcB) << "comb " << k << " knot " << i;
          EXPECT_EQ(localA, localB) << "comb " << k << " knot " << i;
        }
      }
    }
}

TEST(KORFillCoons, ACombWithoutEndCrossVectorsKeepsItsScale)
{
  // r^2 + s^2 = 0: nothing to weigh, the comb stays as it is instead of becoming NaN.
  const KORFillTestFrame frame;
  const double cross[4] = {0.5, 0.5, 0.5, 0.5};
  std::vector<KORFrFNurbsMultiForm> combs = FillCoonsRectangle(frame, 1, 1, 3, cross);
  for (const long p : {1L, 4L})
    combs[0].SetOneControlPoint(p, 2, combs[0].GetOneControlPoint(p, 1));
  const KORFrFNurbsMultiForm before = combs[0];
  KORFillCoons::ReglageBordCoons(&combs[0], &combs[1], &combs[2], &combs[3], 0);
  EXPECT_EQ(KORFillTestPoles(combs[0]), KORFillTestPoles(before));
  for (size_t k = 1; k < 4; ++k)
    EXPECT_NEAR(FillCoonsCrossLength(combs[k], 2), 1.0 / 3.0, 1e-14);
}

TEST(KORFillCoons, ComputeCoonsSurfaceReproducesABicubicPatch)
{
  // Every pole of a bicubic Bezier patch lies on a border row or next to one: the Boolean sum must
  // give the patch back.
  const KORFillTestFrame frame;
  for (const double seed : {0.0, 0.7, 2.3})
  {
    const std::vector<std::vector<KORMathPoint>> grid = FillCoonsGrid(frame, 4, 4, seed);
    std::vector<KORFrFNurbsMultiForm> combs = KORFillTestBorderCombs(grid);
    const std::unique_ptr<KORFrFNurbsBipar> patch(FillCoonsPatch(combs));
    ASSERT_EQ(patch->GetNumberOfCPsU(), 4);
    ASSERT_EQ(patch->GetNumberOfCPsV(), 4);
    for (long i = 1; i <= 4; ++i)
      for (long j = 1; j <= 4; ++j)
        EXPECT_NEAR(patch->GetOneControlPoint(i, j)->DistanceTo(grid[static_cast<size_t>(i - 1)][static_cast<size_t>(j - 1)]),
                    0.0, 1e-12)
            << "seed " << seed << " pole " << i << ", " << j;
  }
}

TEST(KORFillCoons, ComputeCoonsSurfaceKeepsTheCombsOnItsBorderRows)
{
  // Loops whose corners agree (straight sides of a rectangle sized by ReglageBordCoons, a grid's
  // borders made compatible by NBordersCase) give patches bounded by the combs' boundaries. Where the
  // cross direction stays cubic (the opposite combs are cubic Bezier), the rows next to the borders are
  // the combs' second rows outside the corner blocks, whether the corners agree or not.
  const KORFillTestFrame frame;
  const double cross[4] = {0.3, 0.5, 0.2, 0.4};
  struct Loop
  {
    std::vector<KORFrFNurbsMultiForm> combs;
    bool borders, rows, planar;
  };
  std::vector<Loop> loops = {{FillCoonsRectangle(frame, 2.5, 1.5, 5, cross), true, false, true},
                             {KORFillTestBorderCombs(FillCoonsGrid(frame, 6, 4, 0.9)), true, false, false},
                             {KORFillTestBorderCombs(FillCoonsGrid(frame, 6, 4, 1.1)), false, true, false},
                             {KORFillTestBorderCombs(FillCoonsGrid(frame, 4, 7, 0.6)), false, true, false},
                             {KORFillTestBorderCombs(FillCoonsGrid(frame, 7, 4, 0.2)), false, true, false}};
  std::vector<KORFrFNurbsMultiForm>& rectangle = loops[0].combs;
  KORFillCoons::ReglageBordCoons(&rectangle[0], &rectangle[1], &rectangle[2], &rectangle[3], 0);
  std::vector<KORFrFNurbsMultiForm>& grid = loops[1].combs;
  KORFrFNurbsMultiForm* loop[4] = {&grid[0], &grid[1], &grid[2], &grid[3]};
  const long orders[4] = {1, 1, 1, 1};
  {
    KORFillTestOutput output;
    KORExtractTool::NBordersCase(loop, 4, 1.0 / 3.0, 1, 1, 1, orders);
  }
  // Bend every cross row of the last loop so that its corners no longer agree.
  std::vector<KORFrFNurbsMultiForm>& bent = loops[4].combs;
  for (size_t k = 0; k < 4; ++k)
    for (long p = 1; p <= bent[k].GetNumberOfCPsByForm(); ++p)
      bent[k].SetOneControlPoint(p, 2, bent[k].GetOneControlPoint(p, 2) + frame.Along(0.02 * p, 0.03 * k, 0.05));
  for (size_t l = 0; l < loops.size(); ++l)
  {
    const std::vector<KORFrFNurbsMultiForm>& combs = loops[l].combs;
    std::vector<KORFrFNurbsMultiForm> work = combs;
    const std::unique_ptr<KORFrFNurbsBipar> patch(FillCoonsPatch(work));
    const long nu = patch->GetNumberOfCPsU(), nv = patch->GetNumberOfCPsV();
    if (nu != combs[0].GetNumberOfCPsByForm() || nv != combs[1].GetNumberOfCPsByForm())
    {
      // The combs came back on other knots: compare the borders as curves (rows along u at v = 0 and
      // v = 1, columns along v at u = 0 and u = 1).
      ASSERT_TRUE(loops[l].borders && !loops[l].rows) << "loop " << l;
      const KORMathNurbsMultiForm rows(patch.get(), 1), columns(patch.get(), 2);
      for (int s = 0; s <= 50; ++s)
      {
        const double t = s / 50.0;
        EXPECT_NEAR((KORFillTestEval(rows, 0, t) - KORFillTestEval(combs[0], 0, t)).Norm(), 0.0, 1e-10) << t;
        EXPECT_NEAR((KORFillTestEval(columns, nu - 1, t) - KORFillTestEval(combs[1], 0, t)).Norm(), 0.0, 1e-10) << t;
        EXPECT_NEAR((KORFillTestEval(rows, nv - 1, t) - KORFillTestEval(combs[2], 0, 1 - t)).Norm(), 0.0, 1e-10) << t;
        EXPECT_NEAR((KORFillTestEval(columns, 0, t) - KORFillTestEval(combs[3], 0, 1 - t)).Norm(), 0.0, 1e-10) << t;
      }
      continue;
    }
    auto pole = [&](long i, long j) { return *patch->GetOneControlPoint(i, j); };
    auto expectPole = [&](long i, long j, size_t c, long k, long f) {
      EXPECT_NEAR(pole(i, j).DistanceTo(combs[c].GetOneControlPoint(k, f)), 0.0, 1e-12)
          << "loop " << l << " pole " << i << ", " << j << " comb " << c;
    };
    for (long i = 1; i <= nu; ++i)
    {
      // c1 at v = 0 (u increasing), c3 at v = 1 (u decreasing).
      if (loops[l].borders)
        expectPole(i, 1, 0, i, 1), expectPole(nu + 1 - i, nv, 2, i, 1);
      if (loops[l].rows && i >= 3 && i <= nu - 2)
        expectPole(i, 2, 0, i, 2), expectPole(nu + 1 - i, nv - 1, 2, i, 2);
    }
    for (long j = 1; j <= nv; ++j)
    {
      // c2 at u = 1 (v increasing), c4 at u = 0 (v decreasing).
      if (loops[l].borders)
        expectPole(nu, j, 1, j, 1), expectPole(1, nv + 1 - j, 3, j, 1);
      if (loops[l].rows && j >= 3 && j <= nv - 2)
        expectPole(nu - 1, j, 1, j, 2), expectPole(2, nv + 1 - j, 3, j, 2);
    }
    for (long i = 1; loops[l].planar && i <= nu; ++i)
      for (long j = 1; j <= nv; ++j)
        EXPECT_NEAR((pole(i, j) - frame.origin) * frame.e3, 0.0, 1e-12) << i << ", " << j;
  }
}

TEST(KORFillCoons, CheckContinuitiesTellsTangentFromPositionalJoins)
{
  KORFrFTestContainer container;
  const KORFillTestFrame frame;
  std::vector<KORFrFNurbsMultiForm> combs = KORFillTestBorderCombs(FillCoonsGrid(frame, 4, 4, 0.4));
  const std::unique_ptr<KORFrFNurbsBipar> patch(FillCoonsPatch(combs));
  const double degree = 0.5;
  FillCoonsCout cout;
  for (long k = 0; k < 4; ++k)
    EXPECT_EQ(KORFillCoons::CheckContinuities(&combs[static_cast<size_t>(k)], patch.get(), k + 1, container.Factory(),
                                              degree),
              1)
        << "side " << k;
  // The same boundary with its cross row lifted out of the patch's tangent plane: positions only.
  KORFrFNurbsMultiForm lifted = combs[0];
  for (long p = 1; p <= 4; ++p)
    lifted.SetOneControlPoint(p, 2, lifted.GetOneControlPoint(p, 2) + frame.Along(0, 0, 0.3));
  EXPECT_EQ(KORFillCoons::CheckContinuities(&lifted, patch.get(), 1, container.Factory(), degree), 0);
  // Another border of the patch: not even positions.
  EXPECT_EQ(KORFillCoons::CheckContinuities(&combs[0], patch.get(), 3, container.Factory(), degree), -1);
  const std::string text = cout.text.str();
  EXPECT_EQ(text.rfind(">>>>>>>>>>CheckContinuities NurbsBipar \n  Validation G1 : oCont | Dif  = 1 | ", 0), 0u);
}

TEST(KORFillCoons, BadCombsAreRefusedBeforeAnythingChanges)
{
  const KORFillTestFrame frame;
  const double cross[4] = {0.2, 0.2, 0.2, 0.2};
  std::vector<KORFrFNurbsMultiForm> combs = FillCoonsRectangle(frame, 1, 2, 3, cross);
  const std::vector<KORFrFNurbsMultiForm> before = combs;
  KORFrFNurbsMultiForm nan = combs[3];
  nan.SetOneControlPoint(3, 1, KORMathPoint(0, std::numeric_limits<double>::infinity(), 0));
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>(
                [&] { KORFillCoons::ReglageBordCoons(&combs[0], &combs[1], &combs[2], &nan, 0); }),
            0x20008u);
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>(
                [&] { KORFillCoons::ReglageBordCoons(&combs[0], nullptr, &combs[2], &combs[3], 0); }),
            0x20003u);
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>(
                [&] { delete KORFillCoons::ComputeCoonsSurface(&combs[0], &combs[1], &combs[2], &nan); }),
            0x20008u);
  for (size_t k = 0; k < 4; ++k)
    EXPECT_EQ(KORFillTestPoles(combs[k]), KORFillTestPoles(before[k]));
  KORFrFTestContainer container;
  const std::unique_ptr<KORFrFNurbsBipar> patch(FillCoonsPatch(combs));
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>(
                [&] { KORFillCoons::CheckContinuities(&combs[0], patch.get(), 5, container.Factory(), 0.5); }),
            0x20008u);
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>(
                [&] { KORFillCoons::CheckContinuities(&combs[0], patch.get(), 1, nullptr, 0.5); }),
            0x20003u);
}
