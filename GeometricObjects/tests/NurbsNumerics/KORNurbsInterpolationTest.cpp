#include "KORNurbsInterpolation.h"

#include "KORGeometricObjectsInputError.h"
#include "KORMathConstants.h"
#include "KORMathSetOfPointsNDTwoTangents.h"
#include "NurbsNumerics/KORNurbsConversionTools.h"
#include "Support/KORNurbsNumericsTestTools.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace
{
using Points = std::unique_ptr<KORMathPoint[]>;

// Scalar coordinate c of pole p in a pole array of G points per pole.
double Coordinate(const Points& iPoles, long iPole, long iCoordinate, long iPointsPerPole = 1)
{
  return KORCoordinates(iPoles[static_cast<size_t>(iPole * iPointsPerPole + iCoordinate / 3)])[iCoordinate % 3];
}

std::vector<double> Column(const Points& iPoles, long iNbPoles, long iCoordinate, long iPointsPerPole = 1)
{
  std::vector<double> column;
  for (long p = 0; p < iNbPoles; ++p)
    column.push_back(Coordinate(iPoles, p, iCoordinate, iPointsPerPole));
  return column;
}

// Arc (from 0) of a parameter, the earlier one at an inner knot.
size_t ArcOf(const std::vector<double>& iKnots, double iU)
{
  size_t arc = 0;
  while (arc + 2 < iKnots.size() && iU > iKnots[arc + 1])
    ++arc;
  return arc;
}

// Per-arc local coefficients (degree + 1 per arc and coordinate) of polynomials in the global
// parameter given per coordinate, constant first.
std::vector<double> LocalCoefficients(const std::vector<double>& iKnots, long iDegree,
                                      const std::vector<std::vector<double>>& iPolynomials)
{
  std::vector<double> coefficients;
  for (size_t arc = 0; arc + 1 < iKnots.size(); ++arc)
    for (const std::vector<double>& polynomial : iPolynomials)
    {
      std::vector<double> shifted(static_cast<size_t>(iDegree + 1), 0.0);
      for (size_t j = 0; j < polynomial.size(); ++j)
      {
        double binomial = 1.0;
        for (size_t i = 0; i <= j; ++i)
        {
          shifted[i] += polynomial[j] * binomial * std::pow(iKnots[arc], static_cast<double>(j - i));
          binomial = binomial * static_cast<double>(j - i) / static_cast<double>(i + 1);
        }
      }
      coefficients.insert(coefficients.end(), shifted.begin(), shifted.end());
    }
  return coefficients;
}

double Horner(const std::vector<double>& iPolynomial, double iU, int iOrder = 0)
{
  double value = 0.0;
  for (size_t j = iPolynomial.size(); j-- > static_cast<size_t>(iOrder);)
  {
    double factor = 1.0;
    for (int k = 0; k < iOrder; ++k)
      factor *= static_cast<double>(j) - k;
    value = value * iU + factor * iPolynomial[j];
  }
  return value;
}

void ExpectColumn(const Points& iPoles, long iCoordinate, const std::vector<double>& iExpected)
{
  for (size_t p = 0; p < iExpected.size(); ++p)
    EXPECT_NEAR(Coordinate(iPoles, static_cast<long>(p), iCoordinate), iExpected[p], 1e-14) << "pole " << p;
}

KORMathSetOfPointsNDTwoTangents PointSet(long iDimension, const std::vector<std::vector<double>>& iPoints)
{
  KORMathSetOfPointsNDTwoTangents set(iDimension);
  for (const std::vector<double>& point : iPoints)
    set.AddPoint(point.data());
  return set;
}
} // namespace

TEST(KORNurbsInterpolation, PolynomialsConvertExactly)
{
  // u^3 on the Bezier knot vector: poles 0, 0, 0, 1.
  const KORKnotVector bezier(3);
  const double cube[4] = {0.0, 0.0, 0.0, 1.0};
  const Points bezierPoles(FromPolynomialBasisToNurbsBasis(&bezier, 1, cube));
  ExpectColumn(bezierPoles, 0, {0.0, 0.0, 0.0, 1.0});

  // Global polynomials on knot vectors of mixed multiplicities and an index offset; dimension 6 lays
  // two points per pole.
  struct Case
  {
    const char* name;
    KORKnotVector knotVector;
    std::vector<std::vector<double>> polynomials;
  };
  KORKnotVector offset = KORClampedKnotVector(4, {-1.0, 0.0, 0.5, 2.0}, {2, 1});
  offset.SetIndexOffset(3);
  const Case cases[] = {
    {"cubic, 2 coordinates", KORClampedKnotVector(3, {1.0, 2.0, 2.5, 4.0}, {1, 2}), {{1, -2, 0.5, 1}, {0, 3, -1}}},
    {"quartic with offset, 6 coordinates",
     offset,
     {{1, 2, 3, 4, 5}, {0, 0, 1}, {-1}, {2, -1, 0, 0, 0.25}, {0, 1}, {3, 0, 0, 1}}},
    {"linear, 1 coordinate", KORClampedKnotVector(1, {0.0, 0.3, 1.0}, {1}), {{2.0, -3.0}}}};
  for (const Case& testCase : cases)
  {
    SCOPED_TRACE(testCase.name);
    const KORKnotVector& knotVector = testCase.knotVector;
    const long dimension = static_cast<long>(testCase.polynomials.size());
    const long pointsPerPole = dimension > 3 ? dimension / 3 : 1;
    const std::vector<double> knots = KORKnotsOf(knotVector);
    const std::vector<double> coefficients = LocalCoefficients(knots, knotVector.GetDegree(), testCase.polynomials);
    const Points poles(FromPolynomialBasisToNurbsBasis(&knotVector, dimension, coefficients.data()));
    const long nbPoles = knotVector.GetNumberOfControlPoints();
    for (long c = 0; c < dimension; ++c)
    {
      const std::vector<double> column = Column(poles, nbPoles, c, pointsPerPole);
      for (double u = knots.front(); u <= knots.back(); u += 0.125)
        EXPECT_NEAR(KORReferenceCurve(knotVector, column, ArcOf(knots, u), 0, u),
                    Horner(testCase.polynomials[static_cast<size_t>(c)], u), 1e-11)
          << "coordinate " << c << " at " << u;
    }
    if (dimension == 2)
    {
      for (long p = 0; p < nbPoles; ++p)
        EXPECT_EQ(poles[static_cast<size_t>(p)].GetZ(), 0.0);
    }
  }
}

TEST(KORNurbsInterpolation, PiecewisePolynomialsWithTheKnotsContinuityConvertExactly)
{
  // Two cubics meeting with C0 only, on a knot of multiplicity 3.
  const KORKnotVector knotVector = KORClampedKnotVector(3, {0.0, 1.0, 3.0}, {3});
  const std::vector<double> first = {1.0, 2.0, -1.0, 0.5};
  const std::vector<double> second = {2.5, -1.0, 0.0, 0.25};
  std::vector<double> coefficients = first;
  coefficients.insert(coefficients.end(), second.begin(), second.end());
  const Points poles(FromPolynomialBasisToNurbsBasis(&knotVector, 1, coefficients.data()));
  const std::vector<double> column = Column(poles, 7, 0);
  for (double local = 0.0; local <= 1.0; local += 0.25)
    EXPECT_NEAR(KORReferenceCurve(knotVector, column, 0, 0, local), Horner(first, local), 1e-13);
  for (double local = 0.0; local <= 2.0; local += 0.25)
    EXPECT_NEAR(KORReferenceCurve(knotVector, column, 1, 0, 1.0 + local), Horner(second, local), 1e-13);

  KORExpectInternalRefusal([&] { FromPolynomialBasisToNurbsBasis(&knotVector, 4, coefficients.data()); },
                           "KORFrFUtiPolynomialBasis");
}

TEST(KORNurbsInterpolation, SurfacePolynomialsConvertExactly)
{
  // p(u, v) per coordinate as coefficients a[jV][jU] of u^jU v^jV.
  const KORKnotVector knotVectorU = KORClampedKnotVector(2, {0.0, 1.0, 1.5}, {1});
  const KORKnotVector knotVectorV = KORClampedKnotVector(3, {1.0, 2.0, 4.0}, {2});
  const std::vector<std::vector<std::vector<double>>> surfaces = {
    {{1, 2, 0.5}, {0, -1, 0}, {0.25, 0, 0}, {0, 0, 1}}, {{0, 1, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}, {{3, 0, 0}}};
  auto value = [&](size_t iCoordinate, double iU, double iV) {
    double sum = 0.0;
    for (size_t jV = 0; jV < surfaces[iCoordinate].size(); ++jV)
      for (size_t jU = 0; jU < surfaces[iCoordinate][jV].size(); ++jU)
        sum +=
          surfaces[iCoordinate][jV][jU] * std::pow(iU, static_cast<double>(jU)) * std::pow(iV, static_cast<double>(jV));
    return sum;
  };
  const std::vector<double> knotsU = KORKnotsOf(knotVectorU);
  const std::vector<double> knotsV = KORKnotsOf(knotVectorV);
  // Local coefficients of each patch, by Taylor expansion at its corner (exact for these degrees).
  std::vector<double> coefficients;
  for (size_t aU = 0; aU + 1 < knotsU.size(); ++aU)
    for (size_t aV = 0; aV + 1 < knotsV.size(); ++aV)
      for (size_t c = 0; c < 3; ++c)
        for (int jV = 0; jV <= 3; ++jV)
          for (int jU = 0; jU <= 2; ++jU)
          {
            double sum = 0.0;
            for (size_t kV = static_cast<size_t>(jV); kV < surfaces[c].size(); ++kV)
              for (size_t kU = static_cast<size_t>(jU); kU < surfaces[c][kV].size(); ++kU)
              {
                auto choose = [](size_t iN, size_t iK) {
                  double result = 1.0;
                  for (size_t i = 1; i <= iK; ++i)
                    result = result * static_cast<double>(iN - iK + i) / static_cast<double>(i);
                  return result;
                };
                sum += surfaces[c][kV][kU] * choose(kU, static_cast<size_t>(jU)) *
                       std::pow(knotsU[aU], static_cast<double>(kU) - jU) * choose(kV, static_cast<size_t>(jV)) *
                       std::pow(knotsV[aV], static_cast<double>(kV) - jV);
              }
            coefficients.push_back(sum);
          }
  const Points poles(FromPolynomialBasisToNurbsBasis(&knotVectorU, &knotVectorV, coefficients.data()));
  const long nbU = knotVectorU.GetNumberOfControlPoints();
  const long nbV = knotVectorV.GetNumberOfControlPoints();
  for (double u : {0.0, 0.4, 1.2, 1.5})
    for (double v : {1.0, 1.7, 3.1, 4.0})
    {
      const std::vector<double> rowU = KORReferenceBasisRow(knotVectorU, ArcOf(knotsU, u), 0, u);
      const std::vector<double> rowV = KORReferenceBasisRow(knotVectorV, ArcOf(knotsV, v), 0, v);
      for (size_t c = 0; c < 3; ++c)
      {
        double sum = 0.0;
        for (long iU = 0; iU < nbU; ++iU)
          for (long iV = 0; iV < nbV; ++iV)
            sum += rowU[static_cast<size_t>(iU)] * rowV[static_cast<size_t>(iV)] *
                   KORCoordinates(poles[static_cast<size_t>(iU * nbV + iV)])[c];
        EXPECT_NEAR(sum, value(c, u, v), 1e-11) << "coordinate " << c << " at " << u << ", " << v;
      }
    }
}

TEST(KORNurbsInterpolation, HermiteInterpolationMeetsItsData)
{
  // Values 0 and 1 with zero derivatives on the cubic Bezier vector: poles 0, 0, 1, 1.
  const KORKnotVector bezier(3);
  const double ends[2] = {0.0, 1.0};
  const double flat[2] = {0.0, 0.0};
  const Points bezierPoles(GetHermitInterpolationResult(ends, flat, 2, &bezier, 1));
  ExpectColumn(bezierPoles, 0, {0.0, 0.0, 1.0, 1.0});

  // sin and cos data at the knots of a C1 cubic vector: both constructions meet every value and
  // derivative. The stride leaves unread slots between the coordinates.
  const KORKnotVector knotVector = KORClampedKnotVector(3, {0.0, 0.7, 1.5, 2.0}, {2, 2});
  const std::vector<double> knots = KORKnotsOf(knotVector);
  const long stride = 6;
  const double unread = std::numeric_limits<double>::quiet_NaN();
  std::vector<double> points(2 * stride, unread);
  std::vector<double> derivatives(2 * stride, unread);
  for (size_t k = 0; k < knots.size(); ++k)
  {
    points[k] = std::sin(knots[k]);
    derivatives[k] = std::cos(knots[k]);
    points[stride + k] = std::cos(2.0 * knots[k]);
    derivatives[stride + k] = -2.0 * std::sin(2.0 * knots[k]);
  }
  const Points converted(GetHermitInterpolationResult(points.data(), derivatives.data(), stride, &knotVector, 2));
  const Points solved(ComputeHermitInterpolation(points.data(), derivatives.data(), stride, &knotVector, 2));
  const long nbPoles = knotVector.GetNumberOfControlPoints();
  for (const Points* poles : {&converted, &solved})
    for (long c = 0; c < 2; ++c)
    {
      const std::vector<double> column = Column(*poles, nbPoles, c);
      for (size_t k = 0; k < knots.size(); ++k)
      {
        const size_t arc = std::min(k, knots.size() - 2);
        EXPECT_NEAR(KORReferenceCurve(knotVector, column, arc, 0, knots[k]),
                    points[static_cast<size_t>(c * stride) + k], 1e-13);
        EXPECT_NEAR(KORReferenceCurve(knotVector, column, arc, 1, knots[k]),
                    derivatives[static_cast<size_t>(c * stride) + k], 1e-12);
      }
    }
  // The direct solve puts the end poles exactly on the end points, read at the last knot.
  for (long c = 0; c < 2; ++c)
  {
    EXPECT_EQ(Coordinate(solved, 0, c), points[static_cast<size_t>(c * stride)]);
    EXPECT_EQ(Coordinate(solved, nbPoles - 1, c), points[static_cast<size_t>(c * stride) + knots.size() - 1]);
  }

  // One coordinate: the end poles are set from that coordinate alone.
  std::vector<double> single(points.begin(), points.begin() + 4);
  std::vector<double> singleDerivatives(derivatives.begin(), derivatives.begin() + 4);
  const Points one(ComputeHermitInterpolation(single.data(), singleDerivatives.data(), 4, &knotVector, 1));
  EXPECT_EQ(one[0].GetX(), single[0]);
  EXPECT_EQ(one[static_cast<size_t>(nbPoles - 1)].GetX(), single[3]);
  EXPECT_EQ(one[0].GetY(), 0.0);

  std::vector<double> coefficients(4 * 3 * 2, unread);
  GetHermitCoefficients(points.data(), derivatives.data(), stride, &knotVector, 2, coefficients.data());
  EXPECT_DOUBLE_EQ(coefficients[0], points[0]);
  EXPECT_DOUBLE_EQ(coefficients[1], derivatives[0]);

  const KORKnotVector quadratic(2);
  KORExpectInternalRefusal([&] { GetHermitInterpolationResult(ends, flat, 2, &quadratic, 1); },
                           "KORFrFUtiPolynomialBasis");
  KORExpectInternalRefusal([&] { ComputeHermitInterpolation(ends, flat, 1, &bezier, 1); }, "KORFrFUtiPolynomialBasis");
}

TEST(KORNurbsInterpolation, PointAndTangentExtraction)
{
  // Points of dimension 4; coordinates 2, 0 and 3 are picked.
  KORMathSetOfPointsND set(4);
  for (int k = 0; k < 5; ++k)
  {
    const double t = static_cast<double>(k);
    const double point[4] = {t, 10.0 + t, t * t, -t};
    set.AddPoint(point);
  }
  std::vector<double> parameters(5);
  set.InitializeParameters(parameters.data());
  std::vector<double> tangents(4 * 5);
  set.ComputeTangents(parameters.data(), tangents.data());

  double points[15] = {};
  double derivatives[15] = {};
  long count = 0;
  const std::unique_ptr<KORKnotVector> created(
    HermitInterpolation(&set, 3, 2, 0, 3, points, derivatives, count, nullptr));
  ASSERT_TRUE(created);
  EXPECT_EQ(count, 5);
  EXPECT_EQ(created->GetDegree(), 3);
  EXPECT_EQ(KORKnotsOf(*created), parameters);
  const long picked[3] = {2, 0, 3};
  for (long k = 0; k < 3; ++k)
    for (long p = 0; p < 5; ++p)
    {
      EXPECT_EQ(points[k * 5 + p], set.GetPoint(p)[picked[k]]);
      EXPECT_EQ(derivatives[k * 5 + p], tangents[static_cast<size_t>(picked[k] * 5 + p)]);
    }

  // A given knot vector: its knots are the parameters, and it is returned; a wrong knot count is refused.
  KORKnotVector given = KORClampedKnotVector(3, {0.0, 1.0, 2.0, 3.0, 4.0}, {1, 1, 1});
  KORKnotVector* returned = ComputePointsAndTangents(&set, 2, 0, 1, 0, points, derivatives, count, &given);
  EXPECT_EQ(returned, &given);
  KORKnotVector wrong(3);
  struct Refusal
  {
    KORKnotVector* (*function)(const KORMathSetOfPointsND*, const long&, const long&, const long&, const long&, double*,
                               double*, long&, KORKnotVector*);
    const char* text;
  };
  for (const Refusal& refusal : {Refusal{HermitInterpolation, "KORFrFUtiPolynomialBasis"},
                                 Refusal{ComputePointsAndTangents, "ComputeInterpolPtToNurbsMonopar"}})
  {
    KORExpectInternalRefusal([&] { refusal.function(&set, 3, 0, 1, 2, points, derivatives, count, &wrong); },
                             refusal.text);
    KORExpectInternalRefusal([&] { refusal.function(&set, 3, 0, 1, 4, points, derivatives, count, nullptr); },
                             refusal.text);
  }
}

// When as many coordinates are picked as the set has, in another order or with repeats, each
// tangent still belongs to the coordinate picked beside it.
TEST(KORNurbsInterpolation, TangentsFollowThePickedCoordinates)
{
  struct Pick
  {
    long dimension;
    long indices[3];
  };
  for (const Pick& pick : {Pick{3, {2, 0, 1}}, Pick{3, {1, 1, 0}}, Pick{2, {1, 0, 0}}})
  {
    KORMathSetOfPointsND set(pick.dimension);
    for (int k = 0; k < 6; ++k)
    {
      const double t = 0.7 * k;
      const double point[3] = {2.0 + std::cos(t), -1.0 + std::sin(2.0 * t), 0.5 * t * t};
      set.AddPoint(point);
    }
    std::vector<double> parameters(6);
    set.InitializeParameters(parameters.data());
    std::vector<double> tangents(static_cast<size_t>(pick.dimension * 6));
    set.ComputeTangents(parameters.data(), tangents.data());

    double points[18] = {};
    double derivatives[18] = {};
    long count = 0;
    const std::unique_ptr<KORKnotVector> created(HermitInterpolation(
      &set, pick.dimension, pick.indices[0], pick.indices[1], pick.indices[2], points, derivatives, count, nullptr));
    for (long k = 0; k < pick.dimension; ++k)
      for (long p = 0; p < 6; ++p)
      {
        EXPECT_EQ(points[k * 6 + p], set.GetPoint(p)[pick.indices[k]]);
        EXPECT_EQ(derivatives[k * 6 + p], tangents[static_cast<size_t>(pick.indices[k] * 6 + p)])
          << "dimension " << pick.dimension << ", coordinate " << k << ", point " << p;
      }
  }
}

TEST(KORNurbsInterpolation, KnotVectorsFollowTheContinuityOfTheArcs)
{
  // Three coordinates per arc; the junction lies at 2, 1 from the first arc's start.
  const double knots[3] = {1.0, 2.0, 4.0};
  const std::vector<double> smooth = {0.5, -1.0, 2.0, 1.0};
  struct Case
  {
    const char* name;
    long degree;
    std::vector<double> after;
    long multiplicity;
  };
  // The arc after the junction as a local polynomial (first coordinate; the others continue smoothly).
  const Case cases[] = {{"one cubic throughout", 3, {2.5, 6.0, 5.0, 1.0}, 1},
                        {"second derivative jumps", 3, {2.5, 6.0, 6.0, 1.0}, 2},
                        {"first derivative jumps", 3, {2.5, 5.0, 5.0, 1.0}, 3},
                        {"quadratic, one quadratic throughout", 2, {1.5, 3.0, 2.0}, 1},
                        {"quadratic, first derivative jumps", 2, {1.5, 3.5, 2.0}, 2},
                        {"linear, untested", 1, {7.0, 0.0}, 1}};
  for (const Case& testCase : cases)
  {
    SCOPED_TRACE(testCase.name);
    const size_t size = static_cast<size_t>(testCase.degree + 1);
    std::vector<double> before(smooth.begin(), smooth.begin() + static_cast<long>(size));
    std::vector<double> coefficients;
    for (int c = 0; c < 3; ++c)
      coefficients.insert(coefficients.end(), before.begin(), before.end());
    // The smooth continuation of the first arc, taken at its local end 1.
    std::vector<double> continued(size, 0.0);
    for (size_t j = 0; j < size; ++j)
      for (size_t i = j; i < size; ++i)
      {
        double binomial = 1.0;
        for (size_t k = 1; k <= j; ++k)
          binomial = binomial * static_cast<double>(i - j + k) / static_cast<double>(k);
        continued[j] += before[i] * binomial;
      }
    coefficients.insert(coefficients.end(), testCase.after.begin(), testCase.after.end());
    coefficients.insert(coefficients.end(), continued.begin(), continued.end());
    coefficients.insert(coefficients.end(), continued.begin(), continued.end());
    if (testCase.degree == 3 && testCase.multiplicity == 1)
    {
      EXPECT_EQ(testCase.after, continued);
    }
    const std::unique_ptr<KORKnotVector> result(ComputeKnotVector(testCase.degree, 2, knots, coefficients.data()));
    EXPECT_EQ(KORMultiplicitiesOf(*result),
              (std::vector<long>{testCase.degree + 1, testCase.multiplicity, testCase.degree + 1}));
    EXPECT_EQ(KORKnotsOf(*result), (std::vector<double>{1.0, 2.0, 4.0}));
  }
  // The lowest continuity over the coordinates decides: y has a second-derivative jump, z a first.
  std::vector<double> mixed = {0.5, -1, 2, 1, 0.5, -1, 2, 1, 0.5, -1, 2, 1, 2.5, 6, 5, 1, 2.5, 6, 6, 1, 2.5, 5, 5, 1};
  const std::unique_ptr<KORKnotVector> lowest(ComputeKnotVector(3, 2, knots, mixed.data()));
  EXPECT_EQ(KORMultiplicitiesOf(*lowest), (std::vector<long>{4, 3, 4}));
  EXPECT_THROW(ComputeKnotVector(3, 0, knots, smooth.data()), KORGeometricObjectsInputError);
}

TEST(KORNurbsInterpolation, SurfaceKnotVectorsFollowTheContinuityOfThePatches)
{
  // Bicubic-by-quadratic patches of p(u, v) = u^3 v + u v^2 on knots u (1, 2, 3), v (-1, 0.5, 1);
  // a kink |u - 2| v added along u = 2 only.
  const double knotsU[3] = {1.0, 2.0, 3.0};
  const double knotsV[3] = {-1.0, 0.5, 1.0};
  auto patches = [&](bool iKinked) {
    std::vector<double> coefficients;
    for (int aU = 0; aU < 2; ++aU)
      for (int aV = 0; aV < 2; ++aV)
      {
        const double u0 = knotsU[aU];
        const double v0 = knotsV[aV];
        // Coefficients of (u0 + s)^3 (v0 + t) + (u0 + s)(v0 + t)^2 (+ (u0 + s - 2) sign (v0 + t)).
        double a[3][4] = {};
        const double cube[4] = {u0 * u0 * u0, 3 * u0 * u0, 3 * u0, 1};
        for (int jU = 0; jU < 4; ++jU)
        {
          a[0][jU] += cube[jU] * v0;
          a[1][jU] += cube[jU];
        }
        const double lin[2] = {u0, 1};
        const double square[3] = {v0 * v0, 2 * v0, 1};
        for (int jU = 0; jU < 2; ++jU)
          for (int jV = 0; jV < 3; ++jV)
            a[jV][jU] += lin[jU] * square[jV];
        if (iKinked)
        {
          const double sign = aU == 0 ? -1.0 : 1.0;
          a[0][0] += sign * (u0 - 2.0) * v0;
          a[0][1] += sign * v0;
          a[1][0] += sign * (u0 - 2.0);
          a[1][1] += sign;
        }
        for (int c = 0; c < 3; ++c)
          for (int jV = 0; jV < 3; ++jV)
            for (int jU = 0; jU < 4; ++jU)
              coefficients.push_back(c == 0 ? a[jV][jU] : 0.0);
      }
    return coefficients;
  };
  const std::vector<double> smooth = patches(false);
  const std::vector<double> kinked = patches(true);
  const std::unique_ptr<KORKnotVector> smoothU(ComputeKnotVectorU(3, 2, 2, 2, knotsU, smooth.data()));
  const std::unique_ptr<KORKnotVector> smoothV(ComputeKnotVectorV(3, 2, 2, 2, knotsV, smooth.data()));
  const std::unique_ptr<KORKnotVector> kinkedU(ComputeKnotVectorU(3, 2, 2, 2, knotsU, kinked.data()));
  const std::unique_ptr<KORKnotVector> kinkedV(ComputeKnotVectorV(3, 2, 2, 2, knotsV, kinked.data()));
  EXPECT_EQ(KORMultiplicitiesOf(*smoothU), (std::vector<long>{4, 1, 4}));
  EXPECT_EQ(KORMultiplicitiesOf(*smoothV), (std::vector<long>{3, 1, 3}));
  EXPECT_EQ(KORMultiplicitiesOf(*kinkedU), (std::vector<long>{4, 3, 4}));
  EXPECT_EQ(KORMultiplicitiesOf(*kinkedV), (std::vector<long>{3, 1, 3}));
}

TEST(KORNurbsInterpolation, CubicSplineThroughPointsWithTangents)
{
  const std::vector<std::vector<double>> points = {{0, 0, 0}, {1, 2, 0}, {2.5, 1, 1}, {4, 1.5, 0}, {5, 0, -1}};
  const double start[3] = {1.0, 3.0, 0.0};
  const double end[3] = {0.5, -2.0, -1.0};
  const std::vector<double> knots = {0.0, 1.0, 2.5, 3.0, 4.5};
  const KORKnotVector knotVector(0, 5, knots.data(), 2, 0);
  const long nbPoles = knotVector.GetNumberOfControlPoints();
  for (const long hasStart : {0L, 1L})
    for (const long hasEnd : {0L, 1L})
    {
      SCOPED_TRACE(testing::Message() << "start " << hasStart << " end " << hasEnd);
      KORMathSetOfPointsNDTwoTangents set = PointSet(3, points);
      set.SetFirstTangent(start);
      set.SetLastTangent(end);
      const Points poles(InterpolWithTangents(&set, &knotVector, hasStart, hasEnd));
      for (long c = 0; c < 3; ++c)
      {
        const std::vector<double> column = Column(poles, nbPoles, c);
        for (size_t k = 0; k < knots.size(); ++k)
          EXPECT_NEAR(KORReferenceCurve(knotVector, column, std::min(k, knots.size() - 2), 0, knots[k]),
                      points[k][static_cast<size_t>(c)], 1e-12);
        const double startSlope = KORReferenceCurve(knotVector, column, 0, 1, knots.front());
        const double endSlope = KORReferenceCurve(knotVector, column, 3, 1, knots.back());
        const double startBend = KORReferenceCurve(knotVector, column, 0, 2, knots.front());
        const double endBend = KORReferenceCurve(knotVector, column, 3, 2, knots.back());
        if (hasStart)
          EXPECT_NEAR(startSlope, start[c], 1e-12);
        else
          EXPECT_NEAR(startBend, 0.0, 1e-11);
        if (hasEnd)
          EXPECT_NEAR(endSlope, end[c], 1e-12);
        else
          EXPECT_NEAR(endBend, 0.0, 1e-11);
      }
    }

  // Three points with both tangents: the single inner tangent.
  const KORKnotVector three(0, 3, knots.data(), 2, 0);
  KORMathSetOfPointsNDTwoTangents set = PointSet(3, {points[0], points[1], points[2]});
  set.SetFirstTangent(start);
  set.SetLastTangent(end);
  const Points poles(InterpolWithTangents(&set, &three, 1, 1));
  const std::vector<double> column = Column(poles, 5, 1);
  EXPECT_NEAR(KORReferenceCurve(three, column, 0, 0, 1.0), 2.0, 1e-12);
  EXPECT_NEAR(KORReferenceCurve(three, column, 0, 1, 0.0), 3.0, 1e-12);
  EXPECT_NEAR(KORReferenceCurve(three, column, 1, 1, 2.5), -2.0, 1e-12);
  EXPECT_NEAR(KORReferenceCurve(three, column, 0, 2, 1.0), KORReferenceCurve(three, column, 1, 2, 1.0), 1e-11);

  // A tangent asked for but absent is refused.
  KORMathSetOfPointsNDTwoTangents bare = PointSet(3, points);
  KORExpectInternalRefusal([&] { InterpolWithTangents(&bare, &knotVector, 1, 0); }, "InterpolWithTangents");
  KORExpectInternalRefusal([&] { InterpolWithTangents(&set, &knotVector, 0, 0); }, "InterpolWithTangents");
}

TEST(KORNurbsInterpolation, TwoPointsGiveBezierPoles)
{
  // Whatever the knot vector's degree: 4 x G points.
  const double knots[2] = {0.0, 3.0};
  const long multiplicities[2] = {6, 6};
  const KORKnotVector quintic(5, 0, 2, knots, multiplicities, 0);
  const double start[6] = {3.0, 0.0, 0.0, 0.0, 3.0, 0.0};
  const double end[6] = {0.0, 3.0, 0.0, 3.0, 0.0, 0.0};
  KORMathSetOfPointsNDTwoTangents set = PointSet(6, {{0, 0, 0, 1, 1, 1}, {6, 6, 0, 4, 4, 1}});
  set.SetFirstTangent(start);
  set.SetLastTangent(end);
  struct Case
  {
    long hasStart;
    long hasEnd;
    double inner[2][3];
  };
  // First form (coordinates 0 to 2): B1 = P0 + T0, B2 = P1 - T1; a free one the midpoint of its end
  // and the other inner pole.
  const Case cases[] = {
    {1, 1, {{3, 0, 0}, {6, 3, 0}}}, {1, 0, {{3, 0, 0}, {4.5, 3, 0}}}, {0, 1, {{3, 1.5, 0}, {6, 3, 0}}}};
  for (const Case& testCase : cases)
  {
    const Points poles(InterpolWithTangents(&set, &quintic, testCase.hasStart, testCase.hasEnd));
    EXPECT_EQ(KORCoordinates(poles[0]), (std::array<double, 3>{0, 0, 0}));
    EXPECT_EQ(KORCoordinates(poles[1]), (std::array<double, 3>{1, 1, 1}));
    EXPECT_EQ(KORCoordinates(poles[2]), (std::array<double, 3>{testCase.inner[0][0], testCase.inner[0][1], 0}));
    EXPECT_EQ(KORCoordinates(poles[4]), (std::array<double, 3>{testCase.inner[1][0], testCase.inner[1][1], 0}));
    EXPECT_EQ(KORCoordinates(poles[6]), (std::array<double, 3>{6, 6, 0}));
  }
}

TEST(KORNurbsInterpolation, ControlledQuinticInterpolation)
{
  // Collinear points equally spaced: inner first derivatives 2|c| c / (eps + 2|c|).
  // Quintic arcs joined with C2: inner knots of multiplicity 3.
  const std::vector<double> knots = {0.0, 1.0, 2.0, 3.0};
  const KORKnotVector quintic = KORClampedKnotVector(5, knots, {3, 3});
  const long nbPoles = quintic.GetNumberOfControlPoints();
  KORMathSetOfPointsNDTwoTangents line = PointSet(3, {{0, 0, 0}, {2, 1, 0}, {4, 2, 0}, {6, 3, 0}});
  const Points linePoles(ControlledInterpolWithTangents(&line, &quintic, 0, 0));
  const double slope[3] = {2.0, 1.0, 0.0};
  const double norm = std::sqrt(5.0);
  const double epsilon = KOREpsilon * 6.0;
  for (long c = 0; c < 3; ++c)
  {
    const std::vector<double> column = Column(linePoles, nbPoles, c);
    for (size_t k = 1; k < 3; ++k)
      EXPECT_NEAR(KORReferenceCurve(quintic, column, k, 1, knots[k]), 2.0 * norm * slope[c] / (epsilon + 2.0 * norm),
                  1e-11);
    EXPECT_NEAR(KORReferenceCurve(quintic, column, 1, 0, 1.5), 1.5 * slope[c], 1e-12);
  }

  // Curved points with end tangents: through the points, the tangents at the ends, C2 inside.
  const std::vector<std::vector<double>> points = {{0, 0, 0}, {1, 2, 0}, {2.5, 1, 1}, {4, 1.5, 0}};
  const double start[3] = {1.0, 3.0, 0.0};
  const double end[3] = {0.5, -2.0, -1.0};
  KORMathSetOfPointsNDTwoTangents set = PointSet(3, points);
  set.SetFirstTangent(start);
  set.SetLastTangent(end);
  const Points poles(ControlledInterpolWithTangents(&set, &quintic, 1, 1));
  for (long c = 0; c < 3; ++c)
  {
    const std::vector<double> column = Column(poles, nbPoles, c);
    for (size_t k = 0; k < 4; ++k)
      EXPECT_NEAR(KORReferenceCurve(quintic, column, std::min<size_t>(k, 2), 0, knots[k]),
                  points[k][static_cast<size_t>(c)], 1e-12);
    EXPECT_NEAR(KORReferenceCurve(quintic, column, 0, 1, 0.0), start[c], 1e-12);
    EXPECT_NEAR(KORReferenceCurve(quintic, column, 2, 1, 3.0), end[c], 1e-12);
    for (size_t k = 1; k < 3; ++k)
      EXPECT_NEAR(KORReferenceCurve(quintic, column, k - 1, 2, knots[k]),
                  KORReferenceCurve(quintic, column, k, 2, knots[k]), 1e-10);
  }

  // Two points without tangents: the chord.
  const KORKnotVector single(0, 2, knots.data(), 4, 0);
  KORMathSetOfPointsNDTwoTangents two = PointSet(3, {{0, 0, 0}, {4, 2, 0}});
  const Points chord(ControlledInterpolWithTangents(&two, &single, 0, 0));
  for (long c = 0; c < 2; ++c)
    EXPECT_NEAR(KORReferenceCurve(single, Column(chord, 6, c), 0, 0, 0.25), 0.25 * (c == 0 ? 4.0 : 2.0), 1e-13);

  const KORKnotVector cubic(0, 4, knots.data(), 2, 0);
  KORExpectInternalRefusal([&] { ControlledInterpolWithTangents(&line, &cubic, 0, 0); },
                           "ControlledInterpolWithTangents");
}

TEST(KORMathNurbsMultiFormInterpolation, InterpolatesAPointSet)
{
  // Two forms of dimension 3 from a set of dimension 6.
  KORMathSetOfPointsND set(6);
  for (int k = 0; k < 5; ++k)
  {
    const double t = static_cast<double>(k);
    const double point[6] = {t, std::sin(t), 0.5 * t * t, -t, 2.0 + std::cos(t), 1.0};
    set.AddPoint(point);
  }
  std::vector<double> ownParameters(5);
  set.InitializeParameters(ownParameters.data());
  const std::vector<double> given = {0.0, 0.5, 1.5, 2.0, 3.5};
  for (const std::vector<double>* parameters : {static_cast<const std::vector<double>*>(&ownParameters), &given})
  {
    const KORMathNurbsMultiForm form(&set, parameters == &given ? given.data() : nullptr);
    ASSERT_EQ(form.GetNumberOfForms(), 2);
    EXPECT_EQ(form.GetDimension(), 3);
    EXPECT_FALSE(form.IsRational());
    EXPECT_FALSE(form.IsLimited());
    EXPECT_EQ(form.GetIndexOffset(), 0);
    EXPECT_EQ(KORKnotsOf(*form.GetKnotVector()), *parameters);
    EXPECT_EQ(form.GetKnotVector()->GetDegree(), 3);
    std::vector<double> tangents(30);
    set.ComputeTangents(parameters->data(), tangents.data());
    for (long k = 0; k < 5; ++k)
      for (long f = 0; f < 2; ++f)
      {
        const auto values = KORFormEvalAt(form, f + 1, (*parameters)[static_cast<size_t>(k)]);
        for (long c = 0; c < 3; ++c)
        {
          EXPECT_NEAR(values[0][static_cast<size_t>(c)], set.GetPoint(k)[3 * f + c], 1e-12);
          EXPECT_NEAR(values[1][static_cast<size_t>(c)], tangents[static_cast<size_t>((3 * f + c) * 5 + k)], 1e-11);
        }
      }
  }

  // A closed set: a periodic form through its points.
  KORMathSetOfPointsND closed(3);
  const double square[5][3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 1}, {0, 0, 0}};
  for (const auto& point : square)
    closed.AddPoint(point);
  closed.SetPeriodic();
  const KORMathNurbsMultiForm loop(&closed, nullptr);
  ASSERT_TRUE(loop.GetKnotVector()->IsPeriodic());
  EXPECT_EQ(loop.GetNumberOfCPsByForm(), 4);
  const std::vector<double> knots = KORKnotsOf(*loop.GetKnotVector());
  for (size_t k = 0; k < 5; ++k)
  {
    const auto values = KORFormEvalAt(loop, 1, knots[k]);
    for (size_t c = 0; c < 3; ++c)
      EXPECT_NEAR(values[0][c], square[k][c], 1e-12) << "point " << k;
  }

  KORMathSetOfPointsND four(4);
  const double point[4] = {0, 0, 0, 0};
  four.AddPoint(point);
  four.AddPoint(point);
  KORExpectInternalRefusal([&] { KORMathNurbsMultiForm form(&four, nullptr); }, "KORMathNurbsMultiForm");
}

// On clamped cubic vectors the Hermite poles come from the blossoms of each arc's cubic; they equal
// the poles of the general conversion through the arcs' basis matrices, for data of any continuity
// (the arc that gives each pole is the same), in 1, 3 and 6 coordinates.
TEST(KORNurbsInterpolation, CubicHermitePolesMatchTheGeneralConversion)
{
  const struct
  {
    std::vector<double> knots;
    std::vector<long> inner;
  } vectors[] = {{{0.0, 0.3, 1.1, 1.2, 2.5, 3.0}, {1, 1, 1, 1}},
                 {{-2.0, -1.4, 0.1, 0.9, 2.0, 2.2, 4.0}, {1, 2, 3, 1, 2}},
                 {{0.0, 1.0}, {}}};
  for (const auto& v : vectors)
  {
    const KORKnotVector knotVector = KORClampedKnotVector(3, v.knots, v.inner);
    const long count = static_cast<long>(v.knots.size());
    for (long dimension : {1L, 3L, 6L})
    {
      std::vector<double> points, derivatives;
      for (long c = 0; c < dimension; ++c)
        for (long k = 0; k < count; ++k)
        {
          // Values and slopes of no common curve: every junction has its own continuity.
          points.push_back(std::sin(1.7 * k + c) * (c + 1.0));
          derivatives.push_back(std::cos(0.9 * k * k - c) * 3.0);
        }
      std::vector<double> coefficients(static_cast<size_t>(4 * (count - 1) * dimension));
      GetHermitCoefficients(points.data(), derivatives.data(), count, &knotVector, dimension, coefficients.data());
      const Points general(FromPolynomialBasisToNurbsBasis(&knotVector, dimension, coefficients.data()));
      const Points blossoms(
        GetHermitInterpolationResult(points.data(), derivatives.data(), count, &knotVector, dimension));
      const long perPole = dimension > 3 ? dimension / 3 : 1;
      for (long p = 0; p < knotVector.GetNumberOfControlPoints(); ++p)
        for (long c = 0; c < dimension; ++c)
          EXPECT_NEAR(Coordinate(blossoms, p, c, perPole), Coordinate(general, p, c, perPole), 1e-12)
            << "pole " << p << " coordinate " << c << " dimension " << dimension;
    }
  }
}

// The walk over the poles of a clamped vector: each step's arc is the last arc that its first pole
// acts on, its first local pole follows the arc's first vertex, and the steps cover every pole once.
TEST(KORNurbsInterpolation, PoleWalkFollowsTheArcsOfEachPole)
{
  const struct
  {
    long degree;
    std::vector<double> knots;
    std::vector<long> inner;
    long offset;
  } vectors[] = {{3, {0.0, 0.3, 1.1, 1.2, 2.5, 3.0}, {1, 1, 1, 1}, 0},
                 {3, {-2.0, -1.4, 0.1, 0.9, 2.0, 2.2, 4.0}, {1, 2, 3, 1, 2}, 2},
                 {5, {0.0, 1.0, 2.0, 4.0}, {2, 5}, 0},
                 {2, {0.0, 1.0}, {}, 0}};
  for (const auto& v : vectors)
  {
    KORKnotVector knotVector = KORClampedKnotVector(v.degree, v.knots, v.inner);
    knotVector.SetIndexOffset(v.offset);
    long next = 0;
    for (const KORNurbsPoleWalkStep& step : KORNurbsPoleWalk(knotVector))
    {
      EXPECT_EQ(step.firstPole, next);
      long firstArc = 0, lastArc = 1 - v.offset;
      if (step.firstPole > 0)
        knotVector.ArcsDependingOnOneVertex(step.firstPole + 1, firstArc, lastArc);
      EXPECT_EQ(step.arc, lastArc) << step.firstPole;
      long firstVertex = 0;
      knotVector.FirstVertexForOneArc(step.arc, firstVertex);
      EXPECT_EQ(step.firstLocal, step.firstPole + 1 - firstVertex) << step.firstPole;
      EXPECT_EQ(step.realArc, step.arc + v.offset - 1);
      next += step.count;
    }
    EXPECT_EQ(next, knotVector.GetNumberOfControlPoints());
  }
}
