#include "KORAnalyticComputerMk2.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORFrFOpeInputError.h"
#include "KORKnotVector.h"
#include "KORMathSetOfPoints.h"
#include "KORRaisedId.h"
#include "PatchMatch/KORPatchMatchTestKit.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
// Three rows of a neighbour across a boundary, tilted and off the origin, on a cubic knot vector of 6
// poles; weights 1 + 0.1 (pole + form) when rational.
KORFrFNurbsMultiForm ComputerRows(long iForms, long iRational, const KORKnotVector& iKnots)
{
  const long poles = iKnots.GetNumberOfControlPoints();
  KORMathSetOfPoints points(poles * iForms);
  std::vector<double> weights;
  for (long i = 1; i <= poles; ++i)
    for (long f = 1; f <= iForms; ++f)
    {
      points.SetPoint(PatchMatchTilted(i, 0.7 * f + 0.05 * i * f, 0.3 * f * f - 0.1 * i), (i - 1) * iForms + f - 1);
      weights.push_back(1.0 + 0.1 * (i + f));
    }
  return KORFrFNurbsMultiForm(&points, iRational, &iKnots, 3, iForms, iRational ? weights.data() : nullptr);
}

std::unique_ptr<KORFrFNurbsMultiForm> ComputerResult(KORAnalyticComputerMk2& ioComputer)
{
  KORFrFNurbsMultiForm* result = nullptr;
  ioComputer.GetResult(result);
  return std::unique_ptr<KORFrFNurbsMultiForm>(result);
}
} // namespace

// The rows continue the neighbour's: G0 is its boundary row, G1 puts the tangent row at the mean
// tension times the neighbour's cross vector, and G2 with curvature tensions (0, 2) on equal degrees
// and unit tension lands on the neighbour's third row.
TEST(KORAnalyticComputerMk2, RowsFollowTheNeighbourForEachContinuity)
{
  const KORKnotVector along = PatchMatchKnots(3, {0.0, 0.4, 1.5, 2.0});
  KORKnotVector across(3L);
  KORFrFNurbsMultiForm rows = ComputerRows(3, 0, along);
  struct Case
  {
    long continuity;
    double tensions[2];
    double curvature[2];
    double expectedRatio;
  } const cases[] = {{0, {1, 1}, {0, 0}, 0}, {1, {1, 3}, {0, 0}, 2}, {2, {1, 1}, {0, 2}, 1}, {1, {0.5, 0.5}, {0, 0}, 0.5}};
  for (const Case& c : cases)
  {
    KORAnalyticComputerMk2 computer(nullptr, &rows, &across, c.continuity, &across);
    computer.SetTangentTensions(c.tensions[0], c.tensions[1]);
    computer.SetCurvTension(c.curvature);
    computer.Run();
    const auto result = ComputerResult(computer);
    ASSERT_TRUE(result);
    ASSERT_EQ(result->GetNumberOfForms(), c.continuity + 1);
    ASSERT_EQ(result->GetNumberOfCPsByForm(), 6);
    EXPECT_EQ(result->IsRational(), 0);
    for (long i = 1; i <= 6; ++i)
    {
      const KORMathPoint border = rows.GetOneControlPoint(i, 1);
      EXPECT_EQ(result->GetOneControlPoint(i, 1), border) << c.continuity << " " << i;
      if (c.continuity > 0)
      {
        const KORMathPoint expected = border + c.expectedRatio * (rows.GetOneControlPoint(i, 2) - border);
        EXPECT_LT(result->GetOneControlPoint(i, 2).DistanceTo(expected), 1e-12) << c.continuity << " " << i;
      }
      if (c.continuity > 1)
      {
        EXPECT_LT(result->GetOneControlPoint(i, 3).DistanceTo(rows.GetOneControlPoint(i, 3)), 1e-12) << i;
      }
    }
  }
}

TEST(KORAnalyticComputerMk2, TensionsStartAtOneAndZeroAndRunsGiveIndependentCopies)
{
  const KORKnotVector along = PatchMatchKnots(3, {0.0, 1.0, 2.0});
  KORFrFNurbsMultiForm rows = ComputerRows(2, 1, along);
  KORKnotVector across(3L);
  KORAnalyticComputerMk2 computer(nullptr, &rows, &across, 1, nullptr);
  double t[2] = {-1, -1}, k[2] = {-1, -1};
  computer.GetTangentTensions(t[0], t[1]);
  computer.GetCurvTension(k);
  EXPECT_EQ(t[0], 1.0);
  EXPECT_EQ(t[1], 1.0);
  EXPECT_EQ(k[0], 0.0);
  EXPECT_EQ(k[1], 0.0);
  EXPECT_FALSE(ComputerResult(computer));

  computer.Run();
  const auto first = ComputerResult(computer);
  computer.SetTangentTensions(2.0, 4.0);
  computer.Run();
  const auto second = ComputerResult(computer);
  const auto again = ComputerResult(computer);
  ASSERT_TRUE(first && second && again);
  EXPECT_NE(second.get(), again.get());
  for (long i = 1; i <= 5; ++i)
  {
    // Rational input keeps its boundary weights; the first result is not touched by the second run.
    EXPECT_EQ(first->GetOneWeight(i, 1), rows.GetOneWeight(i, 1));
    EXPECT_EQ(second->GetOneWeight(i, 1), rows.GetOneWeight(i, 1));
    EXPECT_EQ(first->GetOneControlPoint(i, 1), rows.GetOneControlPoint(i, 1));
    EXPECT_NE(first->GetOneControlPoint(i, 2), second->GetOneControlPoint(i, 2)) << i;
    EXPECT_EQ(second->GetOneControlPoint(i, 2), again->GetOneControlPoint(i, 2)) << i;
  }
}

TEST(KORAnalyticComputerMk2, MissingInputOrRowsRaise)
{
  const KORKnotVector along = PatchMatchKnots(3, {0.0, 1.0});
  KORKnotVector across(3L);
  EXPECT_EQ(KORRaisedId([&] { KORAnalyticComputerMk2(nullptr, nullptr, &across, 0, nullptr); }), 0x20003u);
  struct Case
  {
    long forms, continuity;
    unsigned int id;
  } const cases[] = {{1, 1, 0x20008}, {2, 2, 0x20008}, {3, -1, 0x20008}, {3, 3, 0x20008}, {1, 0, 0}, {2, 1, 0}};
  for (const Case& c : cases)
  {
    KORFrFNurbsMultiForm rows = ComputerRows(c.forms, 0, along);
    EXPECT_EQ(KORRaisedId([&] {
                KORAnalyticComputerMk2 computer(nullptr, &rows, &across, c.continuity, nullptr);
                computer.Run();
              }),
              c.id)
      << c.forms << " " << c.continuity;
  }
  // Rows without the neighbour's knots across cannot be connected.
  KORFrFNurbsMultiForm rows = ComputerRows(2, 0, along);
  EXPECT_EQ(KORRaisedId([&] { KORAnalyticComputerMk2(nullptr, &rows, nullptr, 1, nullptr); }), 0x20003u);
}
