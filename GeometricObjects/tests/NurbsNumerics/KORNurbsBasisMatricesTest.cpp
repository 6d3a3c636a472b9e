#include "KORNurbsBasisMatrices.h"

#include "KORMathMxNFullMatrix.h"
#include "KORMathNxNBandSymMatrix.h"
#include "KORMathNxNFullSymMatrix.h"
#include "KORMinimizeWithConstraints.h"
#include "KORNurbsInterpolation.h"
#include "Support/KORNurbsNumericsTestTools.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
struct GramSet
{
  explicit GramSet(long iOrder)
    : g{KORMathNxNFullSymMatrix(iOrder), KORMathNxNFullSymMatrix(iOrder), KORMathNxNFullSymMatrix(iOrder),
        KORMathNxNFullSymMatrix(iOrder)}
  {
  }
  void Fill(const KORKnotVector& iKnotVector) { L2NormForCrv(&iKnotVector, &g[0], &g[1], &g[2], &g[3]); }
  KORMathNxNFullSymMatrix g[4];
};

// Scalar poles of a polynomial (coefficients in the global parameter, constant first) on a knot vector.
std::vector<double> PolesOf(const KORKnotVector& iKnotVector, const std::vector<double>& iPolynomial)
{
  const long degree = iKnotVector.GetDegree();
  const std::vector<double> knots = KORKnotsOf(iKnotVector);
  std::vector<double> coefficients;
  for (size_t arc = 0; arc + 1 < knots.size(); ++arc)
  {
    // Taylor coefficients at the arc's start.
    std::vector<double> shifted(static_cast<size_t>(degree + 1), 0.0);
    for (size_t j = 0; j < iPolynomial.size(); ++j)
    {
      double binomial = 1.0;
      for (size_t i = 0; i <= j; ++i)
      {
        shifted[i] += iPolynomial[j] * binomial * std::pow(knots[arc], static_cast<double>(j - i));
        binomial = binomial * static_cast<double>(j - i) / static_cast<double>(i + 1);
      }
    }
    coefficients.insert(coefficients.end(), shifted.begin(), shifted.end());
  }
  const std::unique_ptr<KORMathPoint[]> points(FromPolynomialBasisToNurbsBasis(&iKnotVector, 1, coefficients.data()));
  std::vector<double> poles;
  for (long k = 0; k < iKnotVector.GetNumberOfControlPoints(); ++k)
    poles.push_back(points[static_cast<size_t>(k)].GetX());
  return poles;
}

template <class Matrix>
double Quadratic(const Matrix& iMatrix, const std::vector<double>& iX)
{
  double value = 0.0;
  for (size_t i = 0; i < iX.size(); ++i)
    for (size_t j = 0; j < iX.size(); ++j)
      value += iX[i] * iMatrix.GetCoef(static_cast<long>(i), static_cast<long>(j)) * iX[j];
  return value;
}
} // namespace

TEST(KORNurbsBasisMatrices, GramMatricesOfBezierBasesByHand)
{
  const KORKnotVector line(1);
  GramSet linear(2);
  linear.Fill(line);
  const double expected[2][2][2] = {{{1.0 / 3.0, 1.0 / 6.0}, {1.0 / 6.0, 1.0 / 3.0}}, {{1.0, -1.0}, {-1.0, 1.0}}};
  for (int order = 0; order < 4; ++order)
    for (long i = 0; i < 2; ++i)
      for (long j = 0; j < 2; ++j)
        EXPECT_NEAR(linear.g[order].GetCoef(i, j), order < 2 ? expected[order][i][j] : 0.0, 1e-14) << "order " << order;

  // Cubic Bernstein basis on [0, 2]: integral of B_i B_j on [0, 1] is C(3,i) C(3,j) / (7 C(6,i+j)),
  // twice that on [0, 2]; derivatives on [0, 2] halve the [0, 1] values.
  const double binomial3[4] = {1, 3, 3, 1};
  const double binomial6[7] = {1, 6, 15, 20, 15, 6, 1};
  const KORKnotVector unit(3);
  const KORKnotVector twice(unit, 2.0);
  GramSet onUnit(4);
  GramSet onTwo(4);
  onUnit.Fill(unit);
  onTwo.Fill(twice);
  for (long i = 0; i < 4; ++i)
    for (long j = 0; j < 4; ++j)
    {
      const double bernstein = binomial3[i] * binomial3[j] / (7.0 * binomial6[i + j]);
      EXPECT_NEAR(onUnit.g[0].GetCoef(i, j), bernstein, 1e-14);
      EXPECT_NEAR(onTwo.g[0].GetCoef(i, j), 2.0 * bernstein, 1e-14);
      EXPECT_NEAR(onTwo.g[1].GetCoef(i, j), 0.5 * onUnit.g[1].GetCoef(i, j), 1e-13);
    }
}

TEST(KORNurbsBasisMatrices, GramMatricesMatchQuadratureOfTheBasis)
{
  const KORKnotVector knotVectors[] = {KORClampedKnotVector(3, {0.0, 0.5, 2.0, 3.0}, {1, 2}),
                                       KORClampedKnotVector(2, {-1.0, 0.0, 0.25, 1.0}, {1, 2})};
  for (const KORKnotVector& knotVector : knotVectors)
  {
    const long nbPoles = knotVector.GetNumberOfControlPoints();
    const long degree = knotVector.GetDegree();
    GramSet full(nbPoles);
    full.Fill(knotVector);
    std::vector<KORMathNxNBandSymMatrix> band(4, KORMathNxNBandSymMatrix(nbPoles, degree + 1));
    L2NormForCrv(&knotVector, &band[0], &band[1], &band[2], &band[3]);
    const std::vector<double> knots = KORKnotsOf(knotVector);
    for (int order = 0; order < 4; ++order)
      for (long a = 0; a < nbPoles; ++a)
        for (long b = 0; b < nbPoles; ++b)
        {
          double expected = 0.0;
          for (size_t arc = 0; arc + 1 < knots.size(); ++arc)
            expected += KORGaussIntegral(knots[arc], knots[arc + 1], [&](double iU) {
              const std::vector<double> row = KORReferenceBasisRow(knotVector, arc, order, iU);
              return row[static_cast<size_t>(a)] * row[static_cast<size_t>(b)];
            });
          const double tolerance = 1e-11 * (1.0 + std::fabs(expected));
          EXPECT_NEAR(full.g[order].GetCoef(a, b), expected, tolerance) << "degree " << degree << " order " << order;
          EXPECT_NEAR(band[static_cast<size_t>(order)].GetCoef(a, b), expected, tolerance) << "band";
        }
  }
}

TEST(KORNurbsBasisMatrices, L2NormsOfKnownPolynomials)
{
  // f(t) = t^3 - 2t on [1, 3.5]: the squared norms of f and its derivatives in closed form.
  const KORKnotVector knotVector = KORClampedKnotVector(3, {1.0, 2.0, 2.5, 3.5}, {1, 2});
  const std::vector<double> poles = PolesOf(knotVector, {0.0, -2.0, 0.0, 1.0});
  GramSet gram(knotVector.GetNumberOfControlPoints());
  gram.Fill(knotVector);
  auto between = [](double (*iPrimitive)(double)) { return iPrimitive(3.5) - iPrimitive(1.0); };
  const double expected[4] = {
    between([](double t) { return std::pow(t, 7) / 7.0 - 0.8 * std::pow(t, 5) + 4.0 * std::pow(t, 3) / 3.0; }),
    between([](double t) { return 1.8 * std::pow(t, 5) - 4.0 * std::pow(t, 3) + 4.0 * t; }),
    between([](double t) { return 12.0 * std::pow(t, 3); }), between([](double t) { return 36.0 * t; })};
  for (int order = 0; order < 4; ++order)
    EXPECT_NEAR(Quadratic(gram.g[order], poles), expected[order], 1e-10 * expected[order]) << "order " << order;

  // The tensor-product norms of a(u) b(v) are products of the curve norms: a(u) = u^2, b(v) = 1 - v + v^3.
  const KORKnotVector knotVectorU = KORClampedKnotVector(2, {0.0, 1.0, 3.0}, {1});
  const KORKnotVector knotVectorV = KORClampedKnotVector(3, {-1.0, 0.0, 1.0}, {2});
  const std::vector<double> polesU = PolesOf(knotVectorU, {0.0, 0.0, 1.0});
  const std::vector<double> polesV = PolesOf(knotVectorV, {1.0, -1.0, 0.0, 1.0});
  const long nbU = knotVectorU.GetNumberOfControlPoints();
  const long nbV = knotVectorV.GetNumberOfControlPoints();
  std::vector<double> grid;
  for (long j = 0; j < nbV; ++j)
    for (long k = 0; k < nbU; ++k)
      grid.push_back(polesU[static_cast<size_t>(k)] * polesV[static_cast<size_t>(j)]);
  GramSet curveU(nbU);
  GramSet curveV(nbV);
  curveU.Fill(knotVectorU);
  curveV.Fill(knotVectorV);
  GramSet surface(nbU * nbV);
  L2NormForSur(&knotVectorU, &knotVectorV, &surface.g[0], &surface.g[1], &surface.g[2], &surface.g[3]);
  std::vector<KORMathNxNBandSymMatrix> band(4, KORMathNxNBandSymMatrix(nbU * nbV, nbU * nbV));
  L2NormForSur(&knotVectorU, &knotVectorV, &band[0], &band[1], &band[2], &band[3]);
  for (int order = 0; order < 4; ++order)
  {
    const double expectedSurface = Quadratic(curveU.g[order], polesU) * Quadratic(curveV.g[order], polesV);
    EXPECT_NEAR(Quadratic(surface.g[order], grid), expectedSurface, 1e-10 * (1.0 + expectedSurface));
    EXPECT_NEAR(Quadratic(band[static_cast<size_t>(order)], grid), expectedSurface, 1e-10 * (1.0 + expectedSurface));
  }
  EXPECT_GT(Quadratic(surface.g[1], grid), 0.0);
  EXPECT_EQ(Quadratic(surface.g[3], grid), 0.0);
}

TEST(KORNurbsBasisMatrices, GramMatricesRefuseMatricesTooSmall)
{
  const KORKnotVector knotVector = KORClampedKnotVector(3, {0.0, 1.0, 2.0}, {1});
  KORMathNxNFullSymMatrix small(4);
  small.SetCoef(0, 0, 7.0);
  KORExpectInternalRefusal([&] { L2NormForCrv(&knotVector, &small, nullptr, nullptr, nullptr); }, "L2NormForCrv");
  EXPECT_EQ(small.GetCoef(0, 0), 7.0);
  KORMathNxNBandSymMatrix narrow(5, 2);
  KORExpectInternalRefusal([&] { L2NormForCrv(&knotVector, nullptr, &narrow, nullptr, nullptr); }, "L2NormForCrv");
  KORMathNxNFullSymMatrix surface(24);
  KORExpectInternalRefusal([&] { L2NormForSur(&knotVector, &knotVector, &surface, nullptr, nullptr, nullptr); },
                           "L2NormForSur");
}

TEST(KORNurbsBasisMatrices, CollocationMatchesTheBasisRecursion)
{
  // A double inner knot at 1 makes the second derivative jump there: the earlier arc's side is taken.
  const KORKnotVector knotVector = KORClampedKnotVector(3, {0.0, 1.0, 1.5, 3.0}, {2, 1});
  const std::vector<double> parameters = {0.0, 0.3, 1.0, 1.2, 1.5, 2.9, 3.0};
  const size_t arcs[] = {0, 0, 0, 1, 1, 2, 2};
  const long nbPoles = knotVector.GetNumberOfControlPoints();
  std::vector<KORMathMxNFullMatrix> matrices(4, KORMathMxNFullMatrix(7, nbPoles));
  matrices[1].SetCoef(0, nbPoles - 1, 99.0);
  BasisValuesForAllArcs(&knotVector, parameters.data(), &matrices[0], &matrices[1], &matrices[2], &matrices[3]);
  for (int order = 0; order < 4; ++order)
    for (size_t row = 0; row < parameters.size(); ++row)
    {
      const std::vector<double> expected = KORReferenceBasisRow(knotVector, arcs[row], order, parameters[row]);
      for (long k = 0; k < nbPoles; ++k)
        EXPECT_NEAR(matrices[static_cast<size_t>(order)].GetCoef(static_cast<long>(row), k),
                    expected[static_cast<size_t>(k)], 1e-11)
          << "order " << order << " row " << row << " pole " << k;
    }
  EXPECT_EQ(matrices[0].GetCoef(0, 0), 1.0);
  EXPECT_NEAR(matrices[0].GetCoef(6, nbPoles - 1), 1.0, 1e-14);

  // Tensor product at two points: values and the (1, 1) mixed derivative.
  const KORKnotVector knotVectorV = KORClampedKnotVector(2, {0.0, 2.0, 3.0}, {1});
  const long nbV = knotVectorV.GetNumberOfControlPoints();
  const double u[2] = {0.3, 2.9};
  const double v[2] = {0.5, 2.5};
  KORMathMxNFullMatrix values(2, nbPoles * nbV);
  KORMathMxNFullMatrix mixed(2, nbPoles * nbV);
  BasisValuesForAllArcs(&knotVector, &knotVectorV, 2, u, v, &values, &mixed, nullptr, nullptr);
  const size_t arcsU[2] = {0, 2};
  const size_t arcsV[2] = {0, 1};
  for (long i = 0; i < 2; ++i)
    for (int order = 0; order < 2; ++order)
    {
      const std::vector<double> rowU = KORReferenceBasisRow(knotVector, arcsU[i], order, u[i]);
      const std::vector<double> rowV = KORReferenceBasisRow(knotVectorV, arcsV[i], order, v[i]);
      const KORMathMxNFullMatrix& matrix = order == 0 ? values : mixed;
      for (long j = 0; j < nbV; ++j)
        for (long k = 0; k < nbPoles; ++k)
          EXPECT_NEAR(matrix.GetCoef(i, j * nbPoles + k), rowU[static_cast<size_t>(k)] * rowV[static_cast<size_t>(j)],
                      1e-11);
    }
}

TEST(KORNurbsBasisMatrices, CollocationRefusalsAndOutOfRangeParameters)
{
  // A double knot at 1: the first derivatives jump there.
  const KORKnotVector knotVector = KORClampedKnotVector(2, {0.0, 1.0, 2.0}, {2});
  KORMathMxNFullMatrix narrow(3, 4);
  const double parameters[3] = {-5.0, 0.5, 1.0};
  KORExpectInternalRefusal([&] { BasisValuesForAllArcs(&knotVector, parameters, &narrow, nullptr, nullptr, nullptr); },
                           "BasisValuesForAllArcs");
  KORMathMxNFullMatrix values(3, 5);
  KORMathMxNFullMatrix derivatives(2, 5);
  KORExpectInternalRefusal(
    [&] { BasisValuesForAllArcs(&knotVector, parameters, &values, &derivatives, nullptr, nullptr); },
    "BasisValuesForAllArcs");
  // A parameter before the range takes no arc; the inner knot after it still goes to the earlier arc only.
  KORMathMxNFullMatrix firsts(3, 5);
  BasisValuesForAllArcs(&knotVector, parameters, &values, &firsts, nullptr, nullptr);
  const std::vector<double> expected = KORReferenceBasisRow(knotVector, 0, 1, 1.0);
  for (long k = 0; k < 5; ++k)
  {
    EXPECT_EQ(values.GetCoef(0, k), 0.0);
    EXPECT_NEAR(firsts.GetCoef(2, k), expected[static_cast<size_t>(k)], 1e-14) << "pole " << k;
  }
}

TEST(KORNurbsBasisMatrices, ReductionMatricesOfTwoBezierArcs)
{
  // Arcs of lengths 1 and 2 joined by a knot of multiplicity 3.
  const KORKnotVector joined = KORClampedKnotVector(3, {0.0, 1.0, 3.0}, {3});
  struct Case
  {
    long order;
    long columns;
    std::vector<std::vector<double>> rows;
  };
  const Case cases[] = {{1, 6, {{0, 0, -2, 3, 0, 0}}}, {2, 5, {{0, 0, -2, 3, 0}, {0, 4, -12, 9, 0}}}};
  for (const Case& testCase : cases)
  {
    const std::unique_ptr<KORMathMxNFullMatrix> reduction(ReductionMatrixForCrv(&joined, testCase.order));
    ASSERT_TRUE(reduction);
    ASSERT_EQ(reduction->GetNumberOfRows(), 7);
    ASSERT_EQ(reduction->GetNumberOfColumns(), testCase.columns);
    for (size_t r = 0; r < testCase.rows.size(); ++r)
      for (long c = 0; c < testCase.columns; ++c)
        EXPECT_NEAR(reduction->GetCoef(4 + static_cast<long>(r), c), testCase.rows[r][static_cast<size_t>(c)], 1e-14);

    // Any free poles give a curve whose derivatives up to the order agree across the joint.
    std::vector<double> free;
    for (long c = 0; c < testCase.columns; ++c)
      free.push_back(std::sin(1.0 + 2.0 * static_cast<double>(c)));
    std::vector<double> poles(7);
    reduction->Multiply(free.data(), poles.data());
    for (int order = 0; order <= testCase.order; ++order)
      EXPECT_NEAR(KORReferenceCurve(joined, poles, 0, order, 1.0), KORReferenceCurve(joined, poles, 1, order, 1.0),
                  1e-12)
        << "order " << order;
    EXPECT_GT(std::fabs(KORReferenceCurve(joined, poles, 0, testCase.order + 1, 1.0) -
                        KORReferenceCurve(joined, poles, 1, testCase.order + 1, 1.0)),
              1e-6);

    // The same knot listed by index.
    const long listed[1] = {1};
    const std::unique_ptr<KORMathMxNFullMatrix> byIndex(ReductionMatrixForCrv(&joined, testCase.order, 1, listed));
    ASSERT_TRUE(byIndex);
    for (long r = 0; r < 7; ++r)
      for (long c = 0; c < testCase.columns; ++c)
        EXPECT_EQ(byIndex->GetCoef(r, c), reduction->GetCoef(r, c));
  }
}

TEST(KORNurbsBasisMatrices, ReductionMatrixEdgeCases)
{
  const KORKnotVector simple = KORClampedKnotVector(3, {0.0, 1.0, 2.0, 4.0}, {1, 2});
  const KORKnotVector joined = KORClampedKnotVector(3, {0.0, 1.0, 2.0, 4.0}, {1, 3});
  const long innerSimple[1] = {1};
  const long outOfRange[1] = {3};
  const long twice[2] = {2, 2};
  // Null: an order not below the degree or negative, a listed knot that is not full or not inner.
  EXPECT_EQ(ReductionMatrixForCrv(&simple, 3), nullptr);
  EXPECT_EQ(ReductionMatrixForCrv(&simple, -1), nullptr);
  EXPECT_EQ(ReductionMatrixForCrv(&joined, 1, 1, innerSimple), nullptr);
  EXPECT_EQ(ReductionMatrixForCrv(&joined, 1, 1, outOfRange), nullptr);
  EXPECT_EQ(ReductionMatrixForCrv(&joined, 1, 2, twice), nullptr);
  const KORKnotVector periodic(3, 1, 4, 0.0, 1.0);
  EXPECT_EQ(ReductionMatrixForCrv(&periodic, 1), nullptr);

  // No knot of full multiplicity, or nothing listed: the identity.
  const std::unique_ptr<KORMathMxNFullMatrix> identity(ReductionMatrixForCrv(&simple, 1));
  const std::unique_ptr<KORMathMxNFullMatrix> unlisted(ReductionMatrixForCrv(&joined, 2, 0, nullptr));
  for (const KORMathMxNFullMatrix* matrix : {identity.get(), unlisted.get()})
  {
    ASSERT_TRUE(matrix);
    const long size = matrix->GetNumberOfRows();
    ASSERT_EQ(matrix->GetNumberOfColumns(), size);
    for (long r = 0; r < size; ++r)
      for (long c = 0; c < size; ++c)
        EXPECT_EQ(matrix->GetCoef(r, c), r == c ? 1.0 : 0.0);
  }
}

TEST(KORNurbsBasisMatrices, SurfaceReductionActsOnEachDirection)
{
  const KORKnotVector knotVectorU = KORClampedKnotVector(3, {0.0, 1.0, 3.0}, {3});
  const KORKnotVector knotVectorV = KORClampedKnotVector(2, {0.0, 0.5, 2.0}, {2});
  const std::unique_ptr<KORMathMxNFullMatrix> reductionU(ReductionMatrixForCrv(&knotVectorU, 1));
  const std::unique_ptr<KORMathMxNFullMatrix> reductionV(ReductionMatrixForCrv(&knotVectorV, 1));
  const std::unique_ptr<KORMathMxNFullMatrix> surface(
    ReductionMatrixForSur(&knotVectorU, &knotVectorV, 1, 0, nullptr, 0, nullptr));
  ASSERT_TRUE(reductionU && reductionV && surface);
  const long rowsU = reductionU->GetNumberOfRows();
  const long freeU = reductionU->GetNumberOfColumns();
  const long rowsV = reductionV->GetNumberOfRows();
  const long freeV = reductionV->GetNumberOfColumns();
  ASSERT_EQ(surface->GetNumberOfRows(), rowsU * rowsV);
  ASSERT_EQ(surface->GetNumberOfColumns(), freeU * freeV);

  // R vec(F) = vec(RU F RV^T), U fastest.
  std::vector<double> free(static_cast<size_t>(freeU * freeV));
  for (size_t k = 0; k < free.size(); ++k)
    free[k] = std::cos(0.7 * static_cast<double>(k));
  std::vector<double> poles(static_cast<size_t>(rowsU * rowsV));
  surface->Multiply(free.data(), poles.data());
  for (long j = 0; j < rowsV; ++j)
    for (long k = 0; k < rowsU; ++k)
    {
      double expected = 0.0;
      for (long jj = 0; jj < freeV; ++jj)
        for (long kk = 0; kk < freeU; ++kk)
          expected +=
            reductionU->GetCoef(k, kk) * free[static_cast<size_t>(jj * freeU + kk)] * reductionV->GetCoef(j, jj);
      EXPECT_NEAR(poles[static_cast<size_t>(j * rowsU + k)], expected, 1e-13);
    }
  EXPECT_EQ(ReductionMatrixForSur(reductionU.get(), nullptr), nullptr);
  EXPECT_EQ(ReductionMatrixForSur(&knotVectorU, &knotVectorV, 3, 0, nullptr, 0, nullptr), nullptr);
}

TEST(KORMinimizeWithConstraints, SolvesSmallQuadraticProgramsByHand)
{
  // Minimise |x|^2 / 2 - b.x under x0 + x1 <= d0 and x0 <= d1, three right-hand sides:
  // b (1, 1), d (1, 5): the sum is active, x = (0.5, 0.5);
  // b (1, 1), d (3, 5): nothing active, x = (1, 1);
  // b (2, 0), d (4, 0.5): the second is active, x = (0.5, 0).
  KORMathNxNFullSymMatrix identity(2);
  identity.SetCoef(0, 0, 1.0);
  identity.SetCoef(1, 1, 1.0);
  const double constraintCoefficients[4] = {1.0, 1.0, 1.0, 0.0};
  const KORMathMxNFullMatrix constraints(2, 2, constraintCoefficients);
  const double b[6] = {1.0, 1.0, 1.0, 1.0, 2.0, 0.0};
  const double d[6] = {1.0, 5.0, 3.0, 5.0, 4.0, 0.5};
  const double expected[6] = {0.5, 0.5, 1.0, 1.0, 0.5, 0.0};
  double x[6] = {};
  KORMinimizeWithConstraints solver(&identity, b, &constraints, d, 3, x);
  EXPECT_EQ(solver.GetError(), 1.0);
  solver.SetMaxIterations(99);
  solver.Run();
  for (int k = 0; k < 6; ++k)
    EXPECT_NEAR(x[k], expected[k], 1e-9) << "unknown " << k;
  EXPECT_LT(solver.GetError(), 1e-6);

  // A second run solves again from scratch.
  std::fill(x, x + 6, 0.0);
  solver.Run();
  for (int k = 0; k < 6; ++k)
    EXPECT_NEAR(x[k], expected[k], 1e-9) << "second run, unknown " << k;
}

TEST(KORMinimizeWithConstraints, SettersAndFailures)
{
  KORMathNxNFullSymMatrix identity(2);
  identity.SetCoef(0, 0, 1.0);
  identity.SetCoef(1, 1, 1.0);
  const double sum[2] = {1.0, 1.0};
  const KORMathMxNFullMatrix constraint(1, 2, sum);
  const double b[2] = {1.0, 1.0};
  const double bound = 1.0;

  // Out-of-range iteration counts keep 10, enough here; 1 allows no pass at all.
  for (const long iterations : {0L, 100L, 1L})
  {
    double x[2] = {};
    KORMinimizeWithConstraints solver(&identity, b, &constraint, &bound, 1, x);
    solver.SetMaxIterations(iterations);
    solver.SetTolerance(-1.0);
    solver.SetEllipticity(0.0);
    solver.SetConstraintNorm(-2.0);
    solver.Run();
    if (iterations == 1)
      EXPECT_GT(std::fabs(x[0] - 0.5), 1e-3);
    else
      EXPECT_NEAR(x[0], 0.5, 1e-12) << iterations;
  }

  // Without b and d the minimum is 0 and nothing is active: multipliers stay 0 after one pass.
  double zero[2] = {7.0, 7.0};
  KORMinimizeWithConstraints unconstrained(&identity, nullptr, &constraint, nullptr, 1, zero);
  unconstrained.Run();
  EXPECT_EQ(zero[0], 0.0);
  EXPECT_EQ(zero[1], 0.0);
  EXPECT_EQ(unconstrained.GetError(), 0.0);

  // An indefinite matrix: x untouched, error still 1.
  KORMathNxNFullSymMatrix indefinite(2);
  indefinite.SetCoef(0, 0, 1.0);
  indefinite.SetCoef(1, 1, -1.0);
  double kept[2] = {3.0, 4.0};
  KORMinimizeWithConstraints failing(&indefinite, b, &constraint, &bound, 1, kept);
  failing.Run();
  EXPECT_EQ(kept[0], 3.0);
  EXPECT_EQ(kept[1], 4.0);
  EXPECT_EQ(failing.GetError(), 1.0);
}
