#include "KOROlvCodes.h"
#include "KOROlvModelBuilder.h"
#include "KOROlvRoutines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
using FreeFormXyz = KOROlvModelBuilder::Xyz;

// Cox-de Boor basis function i of degree p at u over a full knot sequence (right end closed).
double CoxDeBoor(const std::vector<double>& iKnots, int iIndex, int iDegree, double iU)
{
  if (iDegree == 0)
  {
    const bool lastSpan = iU == iKnots.back() && iKnots[iIndex] < iKnots[iIndex + 1] &&
                          iKnots[iIndex + 1] == iKnots.back();
    return (iKnots[iIndex] <= iU && iU < iKnots[iIndex + 1]) || lastSpan ? 1.0 : 0.0;
  }
  double value = 0.0;
  const double left = iKnots[iIndex + iDegree] - iKnots[iIndex];
  const double right = iKnots[iIndex + iDegree + 1] - iKnots[iIndex + 1];
  if (left > 0)
    value += (iU - iKnots[iIndex]) / left * CoxDeBoor(iKnots, iIndex, iDegree - 1, iU);
  if (right > 0)
    value += (iKnots[iIndex + iDegree + 1] - iU) / right * CoxDeBoor(iKnots, iIndex + 1, iDegree - 1, iU);
  return value;
}

FreeFormXyz DeBoorPoint(const std::vector<double>& iKnots, int iDegree, const std::vector<FreeFormXyz>& iPoles,
                        const std::vector<double>& iWeights, double iU)
{
  double sum[3] = {0, 0, 0}, weight = 0;
  for (size_t i = 0; i < iPoles.size(); ++i)
  {
    const double w = iWeights.empty() ? 1.0 : iWeights[i];
    const double b = CoxDeBoor(iKnots, static_cast<int>(i), iDegree, iU) * w;
    for (int k = 0; k < 3; ++k)
      sum[k] += b * iPoles[i][k];
    weight += b;
  }
  return {sum[0] / weight, sum[1] / weight, sum[2] / weight};
}

FreeFormXyz Bernstein(const std::vector<FreeFormXyz>& iPoles, double iT)
{
  const int n = static_cast<int>(iPoles.size()) - 1;
  FreeFormXyz sum{0, 0, 0};
  for (int i = 0; i <= n; ++i)
  {
    const double b = std::tgamma(n + 1) / (std::tgamma(i + 1) * std::tgamma(n - i + 1)) * std::pow(iT, i) *
                     std::pow(1 - iT, n - i);
    for (int k = 0; k < 3; ++k)
      sum[k] += b * iPoles[static_cast<size_t>(i)][k];
  }
  return sum;
}
} // namespace

TEST(KOROlvNurbsCurve, PointsOnTheDeBoorSumAcrossKnotsAndInvertedBack)
{
  KOROlvModelBuilder builder;
  // A rational cubic of 4 arcs with a double inner knot, poles off the origin in no axis plane.
  const std::vector<double> distinct{-1.0, 0.5, 1.25, 2.0, 3.5};
  const std::vector<int> multiplicities{4, 1, 2, 1, 4};
  std::vector<double> full;
  for (size_t i = 0; i < distinct.size(); ++i)
    full.insert(full.end(), static_cast<size_t>(multiplicities[i]), distinct[i]);
  const std::vector<FreeFormXyz> poles{{5, 1, 2}, {6, 3, 2.5}, {8, 3.5, 1}, {9, 1, 0.5}, {11, 0, 2},
                                       {12, 2, 3}, {13, 4, 2}, {15, 3, 1}};
  const std::vector<double> weights{1.0, 0.8, 1.3, 1.0, 0.7, 1.1, 1.0, 1.0};
  ASSERT_EQ(full.size(), poles.size() + 4);
  const int curve = builder.NurbsCurve(3, distinct, multiplicities, poles, weights);

  int arcs = 0, code = -1;
  ysrsel(curve, arcs, code);
  ASSERT_EQ(code, 0);
  EXPECT_EQ(arcs, 4);
  for (int i = 0; i <= 200; ++i)
  {
    const double w = -1.0 + 4.5 * i / 200.0;
    // The arc holding w; the parameter stays global.
    int arc = 1;
    while (arc < arcs && w > distinct[static_cast<size_t>(arc)])
      ++arc;
    double point[3];
    ypreva(curve, arc, 1, w, 1, point, code);
    ASSERT_EQ(code, 0);
    const FreeFormXyz expected = DeBoorPoint(full, 3, poles, weights, w);
    for (int k = 0; k < 3; ++k)
      EXPECT_NEAR(point[k], expected[k], 1e-12) << "w = " << w;
    double distance = -1, local = -1;
    int foundArc = 0;
    wsddow(point, curve, distance, foundArc, local, code);
    ASSERT_EQ(code, 0);
    EXPECT_NEAR(local, w, 1e-8);
    EXPECT_NEAR(distance, 0.0, 1e-9);
  }
  // Arc ranges are the knot spans; the current limits default to the whole range.
  double low = 0, high = 0;
  yprlim(curve, 3, low, high, code);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(low, 1.25);
  EXPECT_EQ(high, 2.0);
  int first = 0, last = 0;
  double start = 0, end = 0;
  yprlel(curve, first, start, last, end, code);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(last, 4);
  EXPECT_EQ(start, -1.0);
  EXPECT_EQ(end, 3.5);
  // Trimmed inside the range: the arcs holding the limits.
  builder.Element(curve).blocks[3] = {0.75, 2.0};
  KOROlvModel::Instance().Touch(builder.Element(curve));
  yprlel(curve, first, start, last, end, code);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(first, 2);
  EXPECT_EQ(last, 3);
  yprlim(curve, 2, low, high, code);
  EXPECT_EQ(low, 0.75);
  EXPECT_EQ(high, 1.25);
}

TEST(KOROlvBezierCurve, ArcsOnTheirBernsteinSumsAndAGridOnOneArc)
{
  KOROlvModelBuilder builder;
  const std::vector<FreeFormXyz> first{{1, 2, 3}, {2, 4, 3.5}, {4, 4, 2}, {5, 2, 1}};
  const std::vector<FreeFormXyz> second{{5, 2, 1}, {6, 0, 0}, {8, 1, 2}};
  const int curve = builder.BezierCurve({first, second});
  int arcs = 0, code = -1;
  ysrsel(curve, arcs, code);
  EXPECT_EQ(arcs, 2);
  for (int arc = 1; arc <= 2; ++arc)
  {
    const auto& poles = arc == 1 ? first : second;
    // A grid of 41 points on the arc in one call.
    std::vector<double> grid(41 * 3);
    yprevf(curve, arc, 41, 0.0, 1.0, 1, grid.data(), code);
    ASSERT_EQ(code, 0);
    for (int i = 0; i <= 40; ++i)
    {
      const FreeFormXyz expected = Bernstein(poles, i / 40.0);
      for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(grid[static_cast<size_t>(3 * i + k)], expected[k], 1e-13) << "arc " << arc << ", i " << i;
    }
  }
  // Arc 3 does not exist: refused, nothing written.
  double untouched[3] = {-7, -7, -7};
  ypreva(curve, 3, 1, 0.5, 1, untouched, code);
  EXPECT_EQ(code, KOROlvCode::BadIndex);
  EXPECT_EQ(untouched[0], -7);
}
