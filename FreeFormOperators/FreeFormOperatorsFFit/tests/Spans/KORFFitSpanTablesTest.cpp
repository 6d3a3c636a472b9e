#include "Support/KORFFitSpanSetup.h"

#include "Numerics/KORFFitUtilities.h"
#include "Spans/KORFFitPolygonAndPolynomials.h"

#include "KORKnotVector.h"
#include "KORMathPolynomX.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
double KORFFitBinomial(long iN, long iK)
{
  double value = 1.;
  for (long j = 1; j <= iK; ++j)
    value = value * static_cast<double>(iN - iK + j) / static_cast<double>(j);
  return value;
}
} // namespace

TEST(FFitSpanTables, ASingleQuinticArcHoldsTheBernsteinPolynomials)
{
  KORFFitSpanSetup setup(5, {1., 12.}, {});
  const KORFFitKnotData& data = setup.data;
  ASSERT_EQ(data.poles, 6);
  for (long j = 0; j <= 5; ++j)
  {
    EXPECT_EQ(data.firstSpan[j], 1);
    EXPECT_EQ(data.lastSpan[j], 1);
    const double* piece = data.Piece(j + 1, 1);
    for (long k = 0; k <= 5; ++k)
    {
      // C(5, j) tau^j (1 - tau)^(5 - j) in the monomial basis.
      const double expected =
        k < j ? 0. : KORFFitBinomial(5, j) * KORFFitBinomial(5 - j, k - j) * ((k - j) % 2 ? -1. : 1.);
      EXPECT_NEAR(piece[k], expected, 1e-12) << "column " << j + 1 << ", monomial " << k;
    }
  }
}

TEST(FFitSpanTables, PowerBasisMatchesTheKnotVectorsBasisAndSplitsAtAFullBoundary)
{
  // Degree 3: simple, double and full (multiplicity 4) inner boundaries.
  const std::vector<double> positions = {1., 3.5, 6., 9., 12.25, 15.};
  const std::vector<int> continuities = {2, 1, -1, 2};
  KORFFitSpanSetup setup(3, positions, continuities);
  const KORFFitKnotData& data = setup.data;
  const long d = 3;
  std::vector<double> knots;
  std::vector<long> multiplicities;
  for (std::size_t k = 0; k < positions.size(); ++k)
  {
    knots.push_back(positions[k] - 1.);
    multiplicities.push_back(k == 0 || k + 1 == positions.size() ? d + 1 : d - continuities[k - 1]);
  }
  const KORKnotVector reference(d, 0, static_cast<long>(knots.size()), knots.data(), multiplicities.data(), 0);
  ASSERT_EQ(data.poles, reference.GetNumberOfControlPoints());
  for (long arc = 1; arc <= data.spans; ++arc)
  {
    KORMathPolynomX* basis[4] = {};
    reference.PolynomialBasisForOneArc(arc, basis);
    long firstPole = 0;
    reference.FirstVertexForOneArc(arc, firstPole);
    EXPECT_EQ(firstPole, data.lastBasis[arc - 1] - d);
    const double length = knots[static_cast<std::size_t>(arc)] - knots[static_cast<std::size_t>(arc - 1)];
    for (long j = 0; j <= d; ++j)
    {
      const long column = firstPole + j;
      const double* piece = data.Piece(column, arc - data.firstSpan[column - 1] + 1);
      for (const double tau : {0., 0.3, 0.71, 1.})
        EXPECT_NEAR(FRFWLHRNR(piece, d + 1, tau), basis[j]->Eval(tau * length), 1e-12) << arc << " " << column;
      delete basis[j];
    }
  }
  // The full boundary (boundary 3) ends columns 1..7 on span 3 and starts 8..11 on span 4.
  for (long c = 1; c <= data.poles; ++c)
    EXPECT_TRUE(data.lastSpan[c - 1] <= 3 || data.firstSpan[c - 1] >= 4) << c;
}

TEST(FFitSpanTables, SpanCoordinatesAndBasisValuesAtThePoints)
{
  KORFFitSpanSetup setup(5, {1., 4., 7.5, 11.}, {2, 2});
  // Point 4 lies on boundary 1: the start of arc 2. Point 7 is half an interval before boundary 2.
  EXPECT_DOUBLE_EQ(setup.spanCoordinates[3], 2.);
  EXPECT_DOUBLE_EQ(setup.spanCoordinates[6], 2. + 3. / 3.5);
  EXPECT_DOUBLE_EQ(setup.spanCoordinates[0], 1.);
  EXPECT_DOUBLE_EQ(setup.spanCoordinates[10], 4.);
  for (long i = 0; i < setup.points; ++i)
  {
    double sum = 0.;
    for (long j = 0; j <= 5; ++j)
      sum += setup.basisValues[static_cast<std::size_t>(i * 6 + j)];
    EXPECT_NEAR(sum, 1., 1e-13) << "point " << i + 1;
  }
}

TEST(FFitSpanTables, GrowingTheWorkArraysKeepsTheirContent)
{
  KORFFitSpanSetup setup(3, {1., 4., 7., 10.}, {1, 1});
  KORFFitKnotData& data = setup.data;
  const std::vector<double> knots(data.knots, data.knots + data.KnotCount());
  const std::vector<double> records(data.breakpoints, data.breakpoints + 12);
  for (long k = 0; k < 6; ++k)
    data.spanWeights[k] = 0.5 + k;
  int error = 0;
  const long held = data.units[0];
  ASSERT_EQ(FRFWLALDN(held + 4, 0, data, error), 0);
  EXPECT_EQ(std::vector<double>(data.knots, data.knots + knots.size()), knots);
  EXPECT_EQ(std::vector<double>(data.breakpoints, data.breakpoints + 12), records);
  for (long k = 0; k < 6; ++k)
    EXPECT_EQ(data.spanWeights[k], 0.5 + k);
}

TEST(FFitSpanTables, PolynomialPiecesReproduceTheCurve)
{
  KORFFitSpanSetup setup(3, {1., 5., 9.}, {1}, 2);
  KORFFitKnotData& data = setup.data;
  for (long c = 0; c < data.poles; ++c)
  {
    data.controls[c] = std::cos(static_cast<double>(c));
    data.controls[data.poles + c] = static_cast<double>(c * c);
  }
  std::vector<double> pieces(static_cast<std::size_t>(data.spans * 4 * 2));
  const int first = 1;
  const int last = 2;
  int error = 0;
  ASSERT_EQ(FRFWLPOLP(data, 1, &first, &last, static_cast<long>(pieces.size()), pieces.data(), error), 0);
  // The curve at each point from the basis values, and from the piece of its span.
  for (long i = 0; i < setup.points; ++i)
  {
    const double u = setup.spanCoordinates[static_cast<std::size_t>(i)];
    const long span = std::min(static_cast<long>(u), data.spans);
    const long column0 = data.lastBasis[span - 1] - 3;
    for (long c = 0; c < 2; ++c)
    {
      double expected = 0.;
      for (long j = 0; j <= 3; ++j)
        expected += setup.basisValues[static_cast<std::size_t>(i * 4 + j)] * data.controls[c * data.poles + column0 - 1 + j];
      double piece[4];
      for (long k = 0; k <= 3; ++k)
        piece[k] = pieces[static_cast<std::size_t>(((span - 1) * 4 + k) * 2 + c)];
      EXPECT_NEAR(FRFWLHRNR(piece, 4, u - static_cast<double>(span)), expected, 1e-12);
    }
  }
  EXPECT_EQ(FRFWLPOLP(data, 1, &first, &last, 3, pieces.data(), error), 1);
}
