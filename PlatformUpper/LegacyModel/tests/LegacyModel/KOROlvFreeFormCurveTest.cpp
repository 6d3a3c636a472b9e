#include "KOROlvCodes.h"
#include "KOROlvModelBuilder.h"
#include "KOROlvRoutines.h"

#include <gtest/gtest.h>

#include <algorithm>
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

namespace
{
// Point, first and second derivatives of a surface element at (patches, uv); false on a code.
bool SurfaceJet(int iElement, int iPatchU, int iPatchV, double iU, double iV, double* oValues)
{
  const int patches[2] = {iPatchU, iPatchV};
  const double uv[2] = {iU, iV};
  int code = -1;
  ypreva(iElement, patches, 1, uv, 1 | 2 | 4, oValues, code);
  return code == 0;
}

// The derivatives of a surface against central differences of its points and first derivatives.
void ExpectSurfaceDerivativesMatchDifferences(int iElement, int iPatchU, int iPatchV, double iU, double iV, double iH)
{
  double at[18], uMinus[18], uPlus[18], vMinus[18], vPlus[18];
  ASSERT_TRUE(SurfaceJet(iElement, iPatchU, iPatchV, iU, iV, at));
  ASSERT_TRUE(SurfaceJet(iElement, iPatchU, iPatchV, iU - iH, iV, uMinus));
  ASSERT_TRUE(SurfaceJet(iElement, iPatchU, iPatchV, iU + iH, iV, uPlus));
  ASSERT_TRUE(SurfaceJet(iElement, iPatchU, iPatchV, iU, iV - iH, vMinus));
  ASSERT_TRUE(SurfaceJet(iElement, iPatchU, iPatchV, iU, iV + iH, vPlus));
  for (int k = 0; k < 3; ++k)
  {
    double scale = 1.0;
    for (int q = 0; q < 6; ++q)
      scale += std::fabs(at[3 + 3 * q + k]);
    const double tolerance = 1e-6 * scale;
    EXPECT_NEAR(at[3 + k], (uPlus[k] - uMinus[k]) / (2 * iH), tolerance) << "d/du at " << iU << ", " << iV;
    EXPECT_NEAR(at[6 + k], (vPlus[k] - vMinus[k]) / (2 * iH), tolerance) << "d/dv at " << iU << ", " << iV;
    EXPECT_NEAR(at[9 + k], (uPlus[3 + k] - uMinus[3 + k]) / (2 * iH), tolerance) << "d2/du2";
    EXPECT_NEAR(at[12 + k], (vPlus[3 + k] - vMinus[3 + k]) / (2 * iH), tolerance) << "d2/dudv";
    EXPECT_NEAR(at[15 + k], (vPlus[6 + k] - vMinus[6 + k]) / (2 * iH), tolerance) << "d2/dv2";
  }
}
} // namespace

TEST(KOROlvNurbsSurface, PointsOnTheTensorDeBoorSumAndInvertedBack)
{
  KOROlvModelBuilder builder;
  // Rational, bicubic in u over 2 arcs, quadratic in v over 3 arcs, off the origin and tilted.
  const std::vector<double> knotsU{0.0, 1.5, 2.0}, knotsV{-1.0, 0.0, 0.5, 2.0};
  const std::vector<int> multsU{4, 1, 4}, multsV{3, 1, 1, 3};
  std::vector<double> fullU, fullV;
  for (size_t i = 0; i < knotsU.size(); ++i)
    fullU.insert(fullU.end(), static_cast<size_t>(multsU[i]), knotsU[i]);
  for (size_t i = 0; i < knotsV.size(); ++i)
    fullV.insert(fullV.end(), static_cast<size_t>(multsV[i]), knotsV[i]);
  const int polesU = 5, polesV = 5;
  std::vector<double> description{3, 2, 1, polesU, polesV, 3, 4};
  for (size_t i = 0; i < 3; ++i)
    description.push_back(knotsU[i]);
  for (int m : multsU)
    description.push_back(m);
  for (size_t i = 0; i < 4; ++i)
    description.push_back(knotsV[i]);
  for (int m : multsV)
    description.push_back(m);
  std::vector<FreeFormXyz> poles;
  std::vector<double> weights;
  for (int i = 0; i < polesU; ++i)
    for (int j = 0; j < polesV; ++j)
    {
      poles.push_back({10.0 + i + 0.3 * j, -4.0 + 0.2 * i + j, 6.0 + std::sin(i + 2.0 * j)});
      weights.push_back(0.8 + 0.1 * ((i * 3 + j) % 5));
    }
  for (const FreeFormXyz& pole : poles)
    description.insert(description.end(), pole.begin(), pole.end());
  description.insert(description.end(), weights.begin(), weights.end());
  const int surface = builder.Add(47, 1, description);

  int patches[2] = {0, 0}, code = -1;
  ysrsel(surface, patches, code);
  ASSERT_EQ(code, 0);
  EXPECT_EQ(patches[0], 2);
  EXPECT_EQ(patches[1], 3);
  for (int a = 0; a <= 12; ++a)
    for (int b = 0; b <= 12; ++b)
    {
      const double u = 2.0 * a / 12.0, v = -1.0 + 3.0 * b / 12.0;
      const int pu = u <= 1.5 ? 1 : 2;
      const int pv = v <= 0.0 ? 1 : (v <= 0.5 ? 2 : 3);
      double jet[18];
      ASSERT_TRUE(SurfaceJet(surface, pu, pv, u, v, jet));
      // The tensor sum of Cox-de Boor functions, rational.
      double sum[3] = {0, 0, 0}, weight = 0;
      for (int i = 0; i < polesU; ++i)
        for (int j = 0; j < polesV; ++j)
        {
          const size_t k = static_cast<size_t>(i * polesV + j);
          const double basis = CoxDeBoor(fullU, i, 3, u) * CoxDeBoor(fullV, j, 2, v) * weights[k];
          for (int c = 0; c < 3; ++c)
            sum[c] += basis * poles[k][c];
          weight += basis;
        }
      for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(jet[c], sum[c] / weight, 1e-12) << u << ", " << v;
      const double inside[2] = {std::clamp(u, 0.01, 1.99), std::clamp(v, -0.99, 1.99)};
      if (std::fabs(inside[0] - 1.5) > 1e-3 && std::fabs(inside[1]) > 1e-3 && std::fabs(inside[1] - 0.5) > 1e-3)
      {
        const int iu = inside[0] <= 1.5 ? 1 : 2;
        const int iv = inside[1] <= 0.0 ? 1 : (inside[1] <= 0.5 ? 2 : 3);
        ExpectSurfaceDerivativesMatchDifferences(surface, iu, iv, inside[0], inside[1], 1e-5);
      }
      double distance = -1, found[2] = {0, 0};
      int foundPatches[2] = {0, 0};
      wsddow(jet, surface, distance, foundPatches, found, code);
      ASSERT_EQ(code, 0);
      EXPECT_NEAR(distance, 0.0, 1e-9) << u << ", " << v;
      EXPECT_NEAR(found[0], u, 1e-7);
      EXPECT_NEAR(found[1], v, 1e-7);
    }
}

TEST(KOROlvBezierSurface, PatchesOnTheirBernsteinTensorSums)
{
  KOROlvModelBuilder builder;
  // Two bicubic-by-quadratic patches side by side in u.
  std::vector<double> description{2, 1, 3, 2};
  std::vector<std::vector<FreeFormXyz>> patchPoles(2);
  for (int patch = 0; patch < 2; ++patch)
    for (int i = 0; i <= 3; ++i)
      for (int j = 0; j <= 2; ++j)
      {
        const FreeFormXyz pole{3.0 * patch + i, 1.0 + j + 0.1 * i, 2.0 + std::cos(i * j + patch)};
        patchPoles[static_cast<size_t>(patch)].push_back(pole);
        description.insert(description.end(), pole.begin(), pole.end());
      }
  const int surface = builder.Add(5, 2, description);
  for (int patch = 1; patch <= 2; ++patch)
    for (int a = 0; a <= 8; ++a)
      for (int b = 0; b <= 8; ++b)
      {
        const double u = a / 8.0, v = b / 8.0;
        double jet[18];
        ASSERT_TRUE(SurfaceJet(surface, patch, 1, u, v, jet));
        // Bernstein in u of the Bernstein sums in v.
        std::vector<FreeFormXyz> column;
        for (int i = 0; i <= 3; ++i)
        {
          const auto& all = patchPoles[static_cast<size_t>(patch - 1)];
          column.push_back(Bernstein({all[static_cast<size_t>(3 * i)], all[static_cast<size_t>(3 * i + 1)],
                                      all[static_cast<size_t>(3 * i + 2)]},
                                     v));
        }
        const FreeFormXyz expected = Bernstein(column, u);
        for (int c = 0; c < 3; ++c)
          EXPECT_NEAR(jet[c], expected[c], 1e-13);
      }
  int patches[2] = {0, 0}, code = -1;
  ysrsel(surface, patches, code);
  EXPECT_EQ(patches[0], 2);
  EXPECT_EQ(patches[1], 1);
  double untouched[3] = {-7, -7, -7};
  const int outside[2] = {3, 1};
  const double uv[2] = {0.5, 0.5};
  ypreva(surface, outside, 1, uv, 1, untouched, code);
  EXPECT_EQ(code, KOROlvCode::BadIndex);
  EXPECT_EQ(untouched[0], -7);
}

// The model keeps the element and the forms it found last: evaluations that alternate between two
// elements, rewrite one, break and mend its block and erase the other must each see the element as it
// is now.
TEST(KOROlvNurbsCurve, AlternatingRewrittenAndErasedElementsAnswerAsTheyAreNow)
{
  KOROlvModelBuilder builder;
  const std::vector<double> knots{0.0, 1.0, 2.5}, full{0, 0, 0, 0, 1, 2.5, 2.5, 2.5, 2.5};
  const std::vector<int> multiplicities{4, 1, 4};
  std::vector<FreeFormXyz> polesA{{1, 2, 3}, {2, 4, 1}, {4, 3, 0}, {5, 1, 2}, {7, 2, 5}};
  const std::vector<FreeFormXyz> polesB{{-3, 8, 1}, {-1, 9, 2}, {0, 7, 4}, {2, 8, 3}, {3, 10, 1}};
  const int a = builder.NurbsCurve(3, knots, multiplicities, polesA);
  const int b = builder.NurbsCurve(3, knots, multiplicities, polesB);
  auto pointOf = [](int iElement, double iU, double* oPoint) {
    int code = 0;
    ypreva(iElement, iU <= 1.0 ? 1 : 2, 1, iU, 1, oPoint, code);
    return code;
  };
  auto expectOn = [&](int iElement, const std::vector<FreeFormXyz>& iPoles, const char* iStep) {
    for (double u : {0.0, 0.4, 1.0, 1.7, 2.5})
    {
      double point[3];
      ASSERT_EQ(pointOf(iElement, u, point), 0) << iStep;
      const FreeFormXyz truth = DeBoorPoint(full, 3, iPoles, {}, u);
      for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(point[k], truth[k], 1e-12) << iStep << " u = " << u;
    }
  };
  expectOn(a, polesA, "a");
  expectOn(b, polesB, "b");
  expectOn(a, polesA, "a again");

  // A pole rewritten in the block (pole 2 starts at word 4 + 3 knots + 3 multiplicities + 2 * 3).
  KOROlvElement& element = builder.Element(a);
  polesA[2] = {-6, 0, 9};
  std::copy(polesA[2].begin(), polesA[2].end(), element.blocks[2].begin() + 16);
  KOROlvModel::Instance().Touch(element);
  expectOn(a, polesA, "a rewritten");

  // A block that cannot be read is refused, and read again once mended.
  const double degree = element.blocks[2][0];
  element.blocks[2][0] = std::nan("");
  KOROlvModel::Instance().Touch(element);
  double point[3];
  EXPECT_NE(pointOf(a, 0.4, point), 0);
  element.blocks[2][0] = degree;
  KOROlvModel::Instance().Touch(element);
  expectOn(a, polesA, "a mended");

  expectOn(b, polesB, "b before its erasure");
  ASSERT_TRUE(KOROlvModel::Instance().EraseElement(b));
  EXPECT_EQ(KOROlvModel::Instance().FindElement(b), nullptr);
  EXPECT_EQ(pointOf(b, 0.4, point), KOROlvCode::UnknownElement);
  expectOn(a, polesA, "a after b's erasure");
}
