#include "KOROlvCodes.h"
#include "KOROlvModelBuilder.h"
#include "KOROlvRoutines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
// Cox-de Boor basis function i of degree p over a full knot sequence (right end closed).
double NurbsFormBasis(const std::vector<double>& iKnots, int iIndex, int iDegree, double iU)
{
  const size_t i = static_cast<size_t>(iIndex);
  if (iDegree == 0)
  {
    const bool last = iU == iKnots.back() && iKnots[i] < iKnots[i + 1] && iKnots[i + 1] == iKnots.back();
    return (iKnots[i] <= iU && iU < iKnots[i + 1]) || last ? 1.0 : 0.0;
  }
  const size_t p = static_cast<size_t>(iDegree);
  double value = 0.0;
  if (iKnots[i + p] > iKnots[i])
    value += (iU - iKnots[i]) / (iKnots[i + p] - iKnots[i]) * NurbsFormBasis(iKnots, iIndex, iDegree - 1, iU);
  if (iKnots[i + p + 1] > iKnots[i + 1])
    value += (iKnots[i + p + 1] - iU) / (iKnots[i + p + 1] - iKnots[i + 1]) *
             NurbsFormBasis(iKnots, iIndex + 1, iDegree - 1, iU);
  return value;
}
} // namespace

// The NURBS form of a Bezier curve, evaluated by its own basis, gives the curve's points; arcs of
// different degrees have none; short buffers are refused untouched.
TEST(KOROlvNurbsForm, BezierCurveFormAndItsRefusals)
{
  KOROlvModelBuilder builder;
  const int model = builder.Model();
  const int curve = builder.BezierCurve({{{10, 1, -4}, {11, 3, -3}, {13, 2, -1}, {14, 0, 0}},
                                         {{14, 0, 0}, {15, -2, 1}, {17, -1, 3}, {18, 1, 2}}});
  int missing = -1, poles = 0, degree = 0, knots = 0, distinct = 0, code = -1;
  gslncv(model, curve, missing, poles, degree, knots, distinct, code);
  ASSERT_EQ(code, 0);
  EXPECT_EQ(missing, 0);
  EXPECT_EQ(poles, 7);
  EXPECT_EQ(degree, 3);
  EXPECT_EQ(knots, 11);
  EXPECT_EQ(distinct, 3);
  std::vector<double> values(21), knotValues(11);
  std::vector<int> indices(3);
  double start = -1, end = -1;
  gscncv(model, curve, poles, values.data(), degree, distinct, indices.data(), knots, knotValues.data(), start, end,
         code);
  ASSERT_EQ(code, 0);
  EXPECT_EQ(indices, (std::vector<int>{4, 7, 11}));
  EXPECT_EQ(start, 0.0);
  EXPECT_EQ(end, 2.0);
  for (int i = 0; i <= 40; ++i)
  {
    const double u = 2.0 * i / 40;
    double point[3] = {0, 0, 0};
    for (int j = 0; j < 7; ++j)
      for (int k = 0; k < 3; ++k)
        point[k] += NurbsFormBasis(knotValues, j, 3, u) * values[static_cast<size_t>(3 * j + k)];
    const int arc = u < 1.0 ? 1 : 2;
    double truth[3];
    ypreva(curve, arc, 1, u - (arc - 1), 1, truth, code);
    ASSERT_EQ(code, 0);
    for (int k = 0; k < 3; ++k)
      EXPECT_NEAR(point[k], truth[k], 1e-12) << u;
  }
  std::vector<double> shortValues(20, -7.0);
  gscncv(model, curve, 6, shortValues.data(), degree, distinct, indices.data(), knots, knotValues.data(), start, end,
         code);
  EXPECT_EQ(code, KOROlvCode::BufferTooSmall);
  EXPECT_EQ(shortValues[0], -7.0);
  gscncv(model, curve, poles, values.data(), degree, 2, indices.data(), knots, knotValues.data(), start, end, code);
  EXPECT_EQ(code, KOROlvCode::BufferTooSmall);

  const int mixed =
    builder.BezierCurve({{{0, 0, 0}, {1, 1, 0}, {2, 0, 0}}, {{2, 0, 0}, {3, 1, 0}, {4, 0, 0}, {5, 1, 0}}});
  gslncv(model, mixed, missing, poles, degree, knots, distinct, code);
  EXPECT_EQ(code, KOROlvCode::BadShape);
  EXPECT_EQ(missing, 1);
  const int line = builder.Line({0, 0, 0}, {1, 0, 0}, 0, 1);
  gslncv(model, line, missing, poles, degree, knots, distinct, code);
  EXPECT_EQ(code, KOROlvCode::WrongType);
  gslncv(model, 999999, missing, poles, degree, knots, distinct, code);
  EXPECT_EQ(code, KOROlvCode::UnknownElement);
}

// A NURBS curve's data read back as the builder wrote them, rational or not.
TEST(KOROlvNurbsForm, NurbsCurveDataRoundTrip)
{
  KOROlvModelBuilder builder;
  const int model = builder.Model();
  const std::vector<KOROlvModelBuilder::Xyz> poles{{1, 2, 3}, {2, 5, 3}, {4, 5, 1}, {6, 2, 0}, {7, 0, 2}};
  const int plain = builder.NurbsCurve(3, {0.0, 0.4, 1.0}, {4, 1, 4}, poles);
  const int rational = builder.NurbsCurve(2, {0.0, 0.5, 0.75, 1.0}, {3, 1, 1, 3}, {poles.begin(), poles.begin() + 5},
                                          {1.0, 2.0, 0.5, 1.0, 3.0});
  for (int element : {plain, rational})
  {
    int isRational = -1, count = 0, degree = 0, distinct = 0, code = -1;
    gslnbc(model, element, isRational, count, degree, distinct, code);
    ASSERT_EQ(code, 0);
    EXPECT_EQ(isRational, element == rational ? 1 : 0);
    EXPECT_EQ(count, 5);
    EXPECT_EQ(degree, element == rational ? 2 : 3);
    std::vector<double> values(15), weights(5), knots(static_cast<size_t>(distinct));
    std::vector<int> multiplicities(static_cast<size_t>(distinct));
    girnbc(model, element, count, values.data(), weights.data(), distinct, multiplicities.data(), knots.data(), code);
    ASSERT_EQ(code, 0);
    EXPECT_EQ(values[9], 6.0);
    EXPECT_EQ(weights[1], element == rational ? 2.0 : 1.0);
    EXPECT_EQ(multiplicities.front(), degree + 1);
    EXPECT_EQ(knots.back(), 1.0);
    girnbc(model, element, count - 1, values.data(), weights.data(), distinct, multiplicities.data(), knots.data(),
           code);
    EXPECT_EQ(code, KOROlvCode::BufferTooSmall);
  }
}

// Work arrays: given and counted, refused sizes leave the caller's code, each given back once.
TEST(KOROlvNurbsForm, WorkArrays)
{
  const int before = KOROlvWorkArrayCount();
  void* array = nullptr;
  int code = 36;
  altes(100, array, code);
  ASSERT_NE(array, nullptr);
  EXPECT_EQ(code, 0);
  static_cast<double*>(array)[99] = 1.0;
  EXPECT_EQ(KOROlvWorkArrayCount(), before + 1);
  for (int words : {-1, (1 << 24) + 1})
  {
    void* refused = &code;
    code = 36;
    altes(words, refused, code);
    EXPECT_EQ(refused, nullptr);
    EXPECT_EQ(code, 36);
  }
  detes(array);
  EXPECT_EQ(array, nullptr);
  detes(array);
  EXPECT_EQ(KOROlvWorkArrayCount(), before);
}

// The NURBS form of a 2 x 1 grid of bicubic patches, evaluated by its own tensor basis, gives the
// grid's points; a canonical surface has none.
TEST(KOROlvNurbsForm, BezierPatchGridForm)
{
  KOROlvModelBuilder builder;
  const int model = builder.Model();
  std::vector<double> block{2, 1, 3, 3};
  for (int patch = 0; patch < 2; ++patch)
    for (int i = 0; i < 4; ++i)
      for (int j = 0; j < 4; ++j)
      {
        const double x = 3 * patch + i, y = j;
        block.insert(block.end(), {5 + x + 0.3 * y, -2 + y, 7 + std::sin(x) * std::cos(y) + 0.1 * x * y});
      }
  const int surface = builder.Add(5, 2, block);
  int missing = -1, polesU = 0, polesV = 0, degreeU = 0, knotsU = 0, distinctU = 0, degreeV = 0, knotsV = 0,
      distinctV = 0, code = -1;
  gslnsf(model, surface, missing, polesU, polesV, degreeU, knotsU, distinctU, degreeV, knotsV, distinctV, code);
  ASSERT_EQ(code, 0);
  EXPECT_EQ(missing, 0);
  EXPECT_EQ(polesU, 7);
  EXPECT_EQ(polesV, 4);
  EXPECT_EQ(knotsU, 11);
  EXPECT_EQ(distinctV, 2);
  std::vector<double> poles(3 * 28), valuesU(11), valuesV(8);
  std::vector<int> indicesU(3), indicesV(2);
  gssnsf(model, surface, polesU, polesV, knotsU, distinctU, knotsV, distinctV, poles.data(), valuesU.data(),
         indicesU.data(), valuesV.data(), indicesV.data(), code);
  ASSERT_EQ(code, 0);
  EXPECT_EQ(indicesU, (std::vector<int>{4, 7, 11}));
  EXPECT_EQ(indicesV, (std::vector<int>{4, 8}));
  for (int s = 0; s <= 10; ++s)
    for (int t = 0; t <= 5; ++t)
    {
      const double u = 0.2 * s, v = 0.2 * t;
      double point[3] = {0, 0, 0};
      for (int b = 0; b < 4; ++b)
        for (int a = 0; a < 7; ++a)
        {
          const double weight = NurbsFormBasis(valuesU, a, 3, u) * NurbsFormBasis(valuesV, b, 3, v);
          for (int k = 0; k < 3; ++k)
            point[k] += weight * poles[static_cast<size_t>(3 * (b * 7 + a) + k)];
        }
      const int patches[2] = {u < 1.0 ? 1 : 2, 1};
      const double uv[2] = {u - (patches[0] - 1), v};
      double truth[3];
      ypreva(surface, patches, 1, uv, 1, truth, code);
      ASSERT_EQ(code, 0);
      for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(point[k], truth[k], 1e-12) << u << " " << v;
    }
  gssnsf(model, surface, polesU, polesV - 1, knotsU, distinctU, knotsV, distinctV, poles.data(), valuesU.data(),
         indicesU.data(), valuesV.data(), indicesV.data(), code);
  EXPECT_EQ(code, KOROlvCode::BufferTooSmall);
  KOROlvElement canonical;
  canonical.type = 5;
  canonical.subtype = 1;
  const int cylinder = builder.Add(std::move(canonical));
  gslnsf(model, cylinder, missing, polesU, polesV, degreeU, knotsU, distinctU, degreeV, knotsV, distinctV, code);
  EXPECT_EQ(code, KOROlvCode::BadShape);
  EXPECT_EQ(missing, 1);
}

// A NURBS curve written as a new element or over one; data the model refuses change nothing.
TEST(KOROlvNurbsForm, NurbsCurveWrittenWholeOrRefused)
{
  KOROlvModelBuilder builder;
  const int model = builder.Model();
  const int curve = builder.NurbsCurve(2, {0, 1}, {3, 3}, {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}});
  const double knots[2] = {0.0, 2.0}, badKnots[2] = {2.0, 0.0};
  const int multiplicities[2] = {3, 3};
  const double poles[9] = {5, 5, 5, 6, 7, 5, 7, 5, 5}, weights[3] = {1, 3, 1};
  const int count = KOROlvModel::Instance().GetElementCount(model);
  int made = 0, code = -1;
  gcwnbc(model, 0, 0, 1, 2, 3, 2, knots, multiplicities, poles, weights, made, code);
  ASSERT_EQ(code, 0);
  EXPECT_EQ(KOROlvModel::Instance().GetElementCount(model), count + 1);
  int rational = 0, poleCount = 0, degree = 0, distinct = 0;
  gslnbc(model, made, rational, poleCount, degree, distinct, code);
  EXPECT_EQ(rational, 1);
  EXPECT_EQ(poleCount, 3);
  const std::vector<double> before = builder.Element(curve).blocks.at(2);
  int written = 0;
  gcwnbc(model, 1, curve, 0, 2, 3, 2, badKnots, multiplicities, poles, weights, written, code);
  EXPECT_NE(code, 0);
  gcwnbc(model, 1, made + 1000, 0, 2, 3, 2, knots, multiplicities, poles, weights, written, code);
  EXPECT_EQ(code, KOROlvCode::UnknownElement);
  gcwnbc(model, 1, curve, 0, 2, 3, 2, knots, multiplicities, nullptr, weights, written, code);
  EXPECT_EQ(code, KOROlvCode::BadBlock);
  EXPECT_EQ(builder.Element(curve).blocks.at(2), before);
  EXPECT_EQ(KOROlvModel::Instance().GetElementCount(model), count + 1);
  gcwnbc(model, 1, curve, 0, 2, 3, 2, knots, multiplicities, poles, weights, written, code);
  ASSERT_EQ(code, 0);
  EXPECT_EQ(written, curve);
  double point[3];
  ypreva(curve, 1, 1, 2.0, 1, point, code);
  EXPECT_EQ(point[0], 7.0);
}

// A NURBS curve with an inner knot of the full order is stored and read: it breaks there into two
// pieces, each the Bezier curve of its own four poles, the left one ending on its last pole and the
// right one starting on its first, wherever they are.
TEST(KOROlvNurbsForm, CurveBrokenAtAKnotOfTheFullOrder)
{
  KOROlvModelBuilder builder;
  const std::vector<KOROlvModelBuilder::Xyz> poles{{10, 1, -4}, {11, 3, -3}, {13, 2, -1}, {14, 0, 0},
                                                   {14, 1, 0.5}, {15, -2, 1}, {17, -1, 3}, {18, 1, 2}};
  const int curve = builder.NurbsCurve(3, {0.0, 0.4, 1.0}, {4, 4, 4}, poles);
  int rational = -1, count = 0, degree = 0, distinct = 0, code = -1;
  gslnbc(builder.Model(), curve, rational, count, degree, distinct, code);
  ASSERT_EQ(code, 0);
  EXPECT_EQ(count, 8);
  EXPECT_EQ(distinct, 3);
  int firstArc = 0, lastArc = 0;
  double start = -1.0, end = -1.0;
  yprlel(curve, firstArc, start, lastArc, end, code);
  ASSERT_EQ(code, 0);
  EXPECT_EQ(firstArc, 1);
  EXPECT_EQ(lastArc, 2);
  // Bernstein form of a piece at its own t in [0, 1].
  const auto bezier = [&](size_t iFirst, double iT, int iAxis) {
    const double b[4] = {(1 - iT) * (1 - iT) * (1 - iT), 3 * iT * (1 - iT) * (1 - iT), 3 * iT * iT * (1 - iT),
                         iT * iT * iT};
    double value = 0.0;
    for (size_t k = 0; k < 4; ++k)
      value += b[k] * poles[iFirst + k][static_cast<size_t>(iAxis)];
    return value;
  };
  for (int i = 0; i <= 40; ++i)
  {
    const double t = i / 40.0;
    const struct
    {
      int arc;
      double u;
      size_t first;
    } pieces[] = {{1, 0.4 * t, 0}, {2, 0.4 + 0.6 * t, 4}};
    for (const auto& piece : pieces)
    {
      double point[3] = {};
      ypreva(curve, piece.arc, 1, piece.u, 1, point, code);
      ASSERT_EQ(code, 0) << piece.arc << " " << t;
      for (int axis = 0; axis < 3; ++axis)
        EXPECT_NEAR(point[axis], bezier(piece.first, t, axis), 1e-12) << piece.arc << " " << t;
    }
  }
}
