#include "Support/KORCurveTestSupport.h"
#include "KORMap1D.h"

#include "KORMathFunctionX.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathTransformation1D.h"
#include "KORTOVOutput.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <vector>

namespace
{
KORMap1D MapOf(long iDimension, std::initializer_list<std::vector<double>> iPoints)
{
  KORMathSetOfPointsND points(iDimension);
  for (const std::vector<double>& point : iPoints)
    points.AddPoint(point.data());
  return KORMap1D(points);
}
} // namespace

TEST(KORMap1DTest, TwoPointsInterpolateLinearlyAndResultsStayBetweenTheEnds)
{
  const KORMap1D map = MapOf(2, {{0.0, 10.0}, {2.0, 14.0}});
  struct Row
  {
    double t;
    long from;
    long to;
    double expected;
  };
  const Row rows[] = {{1.0, 0, 1, 12.0}, {13.0, 1, 0, 1.5}, {5.0, 0, 1, 14.0}, {-1.0, 0, 1, 10.0}, {0.3, 1, 1, 0.3}};
  for (const Row& row : rows)
    EXPECT_NEAR(map.GetEquivalentPoint(row.t, row.from, row.to), row.expected, 1e-12) << row.t;
  EXPECT_EQ(map.GetMin(1), 10.0);
  EXPECT_EQ(map.GetMax(1), 14.0);
}

TEST(KORMap1DTest, ANearlyRepeatedEndIsLeftOutOfTheInterpolation)
{
  // Through all three points the interpolation would shoot far out between 0 and 1.
  const KORMap1D map = MapOf(2, {{0.0, 0.0}, {1e-6, 0.5}, {1.0, 1.0}});
  EXPECT_NEAR(map.GetEquivalentPoint(0.5, 0, 1), 0.75, 1e-5);
  EXPECT_NEAR(map.GetEquivalentPoint(0.75, 1, 0), 0.5, 1e-5);
}

TEST(KORMap1DTest, OrientationTwistAndThreeCurves)
{
  // Coordinate 1 runs backwards, coordinate 2 comes back to its start, coordinate 3 turns back.
  const KORMap1D map = MapOf(4, {{0.0, 4.0, 1.0, 0.0}, {1.0, 2.0, 3.0, 2.0}, {2.0, 0.0, 1.0, 1.0}});
  EXPECT_EQ(map.GetOrientation(0), 1);
  EXPECT_EQ(map.GetOrientation(1), -1);
  EXPECT_EQ(map.GetOrientation(2), -1) << "equal ends";
  EXPECT_EQ(map.IsTwisted(0), 0);
  EXPECT_EQ(map.IsTwisted(1), 0);
  EXPECT_EQ(map.IsTwisted(3), 1);
  EXPECT_NEAR(map.GetEquivalentPoint(1.0, 1, 0), 1.5, 1e-12);

  // From coordinate 1 to coordinate 0 and on through a copy of the mapping, which outlives it.
  std::unique_ptr<KORMathFunctionX> composed;
  {
    auto copy = std::make_unique<KORMap1D>(map);
    composed.reset(copy->GetFunction(1, 0));
  }
  EXPECT_NEAR(composed->Eval(1.0), 1.5, 1e-12);
}

TEST(KORMap1DTest, ATransformedCoordinateRebuildsTheInterpolation)
{
  KORMap1D map = MapOf(3, {{0.0, 0.0, 10.0}, {1.0, 2.0, 11.0}, {2.0, 4.0, 12.0}});
  EXPECT_NEAR(map.GetEquivalentPoint(1.0, 1, 2), 10.5, 1e-12);
  std::unique_ptr<KORMathFunctionX> before(map.GetFunction(1, 2));
  map.ApplyTransformation(KORMathTransformation1D(-1.0, 4.0), 1);
  EXPECT_NEAR(map.GetEquivalentPoint(1.0, 1, 2), 11.5, 1e-12);
  EXPECT_NEAR(before->Eval(1.0), 10.5, 1e-12) << "a function given out keeps the old values";
  std::unique_ptr<KORMathSetOfPointsND> points(map.GetMathSetOfPointsND());
  ASSERT_EQ(points->GetNumberOfPoints(), 3);
  EXPECT_EQ(points->GetPoint(0)[1], 4.0);
  EXPECT_EQ(points->GetPoint(2)[2], 12.0);
}

TEST(KORMap1DTest, TheDumpAndTheRefusals)
{
  const KORMap1D map = MapOf(2, {{0.0, 10.0}, {2.0, 14.0}});
  KORTOVOutput output;
  output.CollectString();
  output << map;
  EXPECT_EQ(output.GetString(), "[ dimension = 2 ] , [ Points count = 2 ]\n0<=>10\n2<=>14\n");

  const KORMap1D empty;
  KORRaised raised = KORRaisedBy([&] { empty.GetEquivalentPoint(1.0, 0, 1); });
  EXPECT_EQ(raised.id, 0x2000eu);
  EXPECT_EQ(raised.text, "KORMap1D");
  EXPECT_EQ(KORRaisedBy([&] { map.GetEquivalentPoint(1.0, 0, 2); }).id, 0x20006u);
  EXPECT_EQ(KORRaisedBy([&] { map.GetOrientation(-1); }).id, 0x20006u);
  // A coordinate that does not run one way cannot be interpolated from coordinate 0.
  const KORMap1D folded = MapOf(2, {{0.0, 0.0}, {1.0, 2.0}, {2.0, 0.5}});
  EXPECT_EQ(KORRaisedBy([&] { folded.GetEquivalentPoint(1.0, 1, 0); }).id, 0x20009u);
}
