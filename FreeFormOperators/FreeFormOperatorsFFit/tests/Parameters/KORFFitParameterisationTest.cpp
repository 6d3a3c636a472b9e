#include "Numerics/KORFFitConventions.h"
#include "Numerics/KORFFitFormRecord.h"
#include "Parameters/KORFFitForms.h"
#include "Parameters/KORFFitParameterisation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
// Columns of n points from a function of the point index.
template <class Point>
std::vector<double> KORFFitColumns(long iN, long iDimension, Point iPoint)
{
  std::vector<double> columns(static_cast<std::size_t>(iN * iDimension));
  for (long i = 0; i < iN; ++i)
  {
    double point[3];
    iPoint(i, point);
    for (long c = 0; c < iDimension; ++c)
      columns[static_cast<std::size_t>(c * iN + i)] = point[c];
  }
  return columns;
}

KORFFitFormRecord KORFFitRecord(int iCoordinates, double iReference)
{
  KORFFitFormRecord record;
  record.nbCoordinates = iCoordinates;
  record.weight = 1.;
  record.referenceDistance = iReference;
  record.flags = 1;
  return record;
}
} // namespace

TEST(FFitParameterisation, StraightPointsGetTheirChordLengths)
{
  const double gaps[] = {0.3, 1.1, 0.2, 0.7, 0.5, 0.9};
  const std::vector<double> columns = KORFFitColumns(7, 3, [&](long i, double* p) {
    double s = 0.;
    for (long k = 0; k < i; ++k)
      s += gaps[k];
    p[0] = 1. + 2. * s / 3.;
    p[1] = -s / 3.;
    p[2] = 2. * s / 3.;
  });
  const KORFFitFormRecord record = KORFFitRecord(3, 0.01);
  double curvatures[7];
  double parameters[7];
  double factors[2];
  int error = -1;
  ASSERT_EQ(FRFWLPCLT(7, 7, columns.data(), 1, &record, nullptr, curvatures, parameters, factors, error), 0);
  double s = 0.;
  for (long i = 0; i < 7; ++i)
  {
    EXPECT_NEAR(parameters[i], s, 1e-14);
    EXPECT_EQ(curvatures[i], 0.);
    if (i < 6)
      s += gaps[i];
  }
  EXPECT_EQ(factors[0], 1.);
}

TEST(FFitParameterisation, CirclePointsGetArcLengthsAndCurvature)
{
  const double radius = 2.;
  const long n = 40;
  const double step = 0.1;
  const std::vector<double> columns = KORFFitColumns(n, 2, [&](long i, double* p) {
    const double angle = step * (static_cast<double>(i) + 0.3 * std::sin(static_cast<double>(i))); // uneven
    p[0] = radius * std::cos(angle);
    p[1] = radius * std::sin(angle);
  });
  const KORFFitFormRecord record = KORFFitRecord(2, 1e-3);
  std::vector<double> curvatures(n);
  std::vector<double> parameters(n);
  double factors[2];
  int error = -1;
  ASSERT_EQ(FRFWLPCLT(n, n, columns.data(), 1, &record, nullptr, curvatures.data(), parameters.data(), factors, error), 0);
  for (long i = 0; i < n; ++i)
  {
    const double angle = step * (static_cast<double>(i) + 0.3 * std::sin(static_cast<double>(i)));
    EXPECT_NEAR(parameters[static_cast<std::size_t>(i)], radius * angle, 1e-4) << i;
    // An estimate from parabolas through uneven neighbours: within 1 %.
    EXPECT_NEAR(curvatures[static_cast<std::size_t>(i)], 1. / radius, 5e-3) << i;
  }
}

TEST(FFitParameterisation, FormsThatCannotBeMeasuredAreRefused)
{
  const std::vector<double> columns = KORFFitColumns(5, 3, [](long i, double* p) {
    p[0] = i;
    p[1] = i * i;
    p[2] = 0.;
  });
  double curvatures[5];
  double parameters[5];
  double factors[2];
  int error = 0;
  const KORFFitFormRecord four = KORFFitRecord(4, 0.1);
  EXPECT_EQ(FRFWLPCLT(5, 5, columns.data(), 1, &four, nullptr, curvatures, parameters, factors, error), 1);
  EXPECT_EQ(error, KORFFitTooManyCoordinates);
  const KORFFitFormRecord single = KORFFitRecord(1, 0.1);
  EXPECT_EQ(FRFWLPCLT(5, 5, columns.data(), 1, &single, nullptr, curvatures, parameters, factors, error), 1);
  EXPECT_EQ(error, KORFFitMeasureFailed);
  KORFFitFormRecord zero = KORFFitRecord(3, 0.1);
  zero.flags = 0;
  zero.scale[0] = zero.scale[1] = zero.scale[2] = 0.;
  EXPECT_EQ(FRFWLPCLT(5, 5, columns.data(), 1, &zero, nullptr, curvatures, parameters, factors, error), 1);
  EXPECT_EQ(error, KORFFitDegenerate);
}

TEST(FFitParameterisation, ParabolaHalvesAgainstTheClosedFormLength)
{
  // y = x^2 through (0, 0), (0.5, 0.25), (1, 1) at middle parameter 0.5: the length of [0, 1] is
  // (2 sqrt 5 + asinh 2) / 4.
  const KORFFitFormRecord record = KORFFitRecord(2, 1.);
  const double p[] = {0., 0.};
  const double q[] = {0.5, 0.25};
  const double r[] = {1., 1.};
  double parabola[9];
  double tangent[3];
  double curvatures[2];
  double lengths[2];
  int error = -1;
  ASSERT_EQ(FRFWLPARB(p, q, r, record, 0.5, parabola, error), 0);
  ASSERT_EQ(FRFWLEVPA(parabola, record, 0.5, tangent, curvatures, lengths, error), 0);
  const auto length = [](double x) { return (2. * x * std::sqrt(1. + 4. * x * x) + std::asinh(2. * x)) / 4.; };
  EXPECT_NEAR(lengths[0], length(0.5), 1e-14);
  EXPECT_NEAR(lengths[1], length(1.) - length(0.5), 1e-14);
  // Curvature of y = x^2 at x = 0.5: 2 / (1 + 1)^1.5; the vertex (x = 0) is not ahead: same value.
  EXPECT_NEAR(curvatures[0], 2. / std::pow(2., 1.5), 1e-14);
  EXPECT_NEAR(tangent[0], 1. / std::sqrt(2.), 1e-14);
  // The same parabola from x = -0.5 (x linear in s: middle at s = 2/3): the vertex lies inside, its
  // curvature 2 is the largest.
  const double before[] = {-0.5, 0.25};
  ASSERT_EQ(FRFWLPARB(before, q, r, record, 2. / 3., parabola, error), 0);
  ASSERT_EQ(FRFWLEVPA(parabola, record, 2. / 3., tangent, curvatures, lengths, error), 0);
  EXPECT_NEAR(curvatures[1], 2., 1e-12);
  EXPECT_NEAR(lengths[0] + lengths[1], length(1.) + length(0.5), 1e-12);
}

TEST(FFitForms, RecordsPositionsAndTurningCorrection)
{
  const int first[] = {1, 4};
  const int last[] = {3, 7};
  const unsigned char scaling[] = {0, 1};
  const double weights[7 * 2] = {};
  const double references[] = {0.1, 0.2};
  KORFFitFormRecord records[2];
  int error = 0;
  EXPECT_EQ(FRFWLRDFO(2, first, last, 0, scaling, 2, weights, nullptr, references, records, error), 1);
  EXPECT_EQ(error, KORFFitTooManyCoordinates);
  const int fewer[] = {3, 6};
  std::vector<double> pointWeights(2 * 6, 0.);
  pointWeights[4 * 2 + 1] = 9.; // column 5, point 2
  ASSERT_EQ(FRFWLRDFO(2, first, fewer, 0, scaling, 2, pointWeights.data(), nullptr, references, records, error), 0);
  EXPECT_EQ(records[0].nbCoordinates, 3);
  EXPECT_TRUE(records[0].IsUnscaled());
  EXPECT_EQ(records[1].columnOffset, 3);
  EXPECT_EQ(records[1].weight, 0.5);
  EXPECT_EQ(records[1].scale[1], 3.);
  EXPECT_EQ(records[1].scale[0], 0.);

  const double values[] = {0., 1., 1., 3.};
  double position = 0.;
  ASSERT_EQ(FRFWLRAVF(4, values, 3., position, error), 0);
  EXPECT_EQ(position, 4.);
  ASSERT_EQ(FRFWLRAVF(4, values, 1., position, error), 0);
  EXPECT_EQ(position, 2.);
  ASSERT_EQ(FRFWLRAVF(4, values, 2., position, error), 0);
  EXPECT_EQ(position, 3.5);
  EXPECT_EQ(FRFWLRAVF(4, values, 5., position, error), 1);

  // Without turning, the parameters stay and the end factors are 1.
  const double t[] = {0., 1., 3., 4., 6.};
  const double none[5] = {};
  double u[5];
  double factors[2];
  ASSERT_EQ(FRFWLRPAR(5, t, none, none, u, factors, error), 0);
  for (long i = 0; i < 5; ++i)
    EXPECT_DOUBLE_EQ(u[i], t[i]);
  EXPECT_EQ(factors[0], 1.);
  EXPECT_EQ(factors[1], 1.);
}

TEST(FFitForms, SmoothingWeightsOfAStraightStretch)
{
  // Points on a line at unit speed: E1 = N exactly, the second and third derivatives floored.
  const long n = 11;
  const std::vector<double> columns = KORFFitColumns(n, 2, [](long i, double* p) {
    p[0] = 0.6 * i;
    p[1] = 0.8 * i;
  });
  std::vector<double> t(n);
  for (long i = 0; i < n; ++i)
    t[static_cast<std::size_t>(i)] = static_cast<double>(i);
  const KORFFitFormRecord record = KORFFitRecord(2, 0.01);
  double weights[2];
  int error = -1;
  ASSERT_EQ(FRFWLPSMO(n, 2, t.data(), columns.data(), 1, &record, 5, 1., 11., weights, error), 0);
  const double length = 10.;
  const double d = 0.01;
  const double e3 = std::pow(d / std::pow(length, 3), 2) * length;
  const double scale = 0.1 * length * d * d / (length * length + 0.1 * std::pow(length, 5) * e3);
  EXPECT_NEAR(weights[0], length * scale, 1e-15);
  EXPECT_NEAR(weights[1], 0.1 * std::pow(length, 5) * scale, 1e-15);
  EXPECT_EQ(FRFWLPSMO(n, 2, t.data(), columns.data(), 1, &record, 0, 1., 11., weights, error), 1);
  EXPECT_EQ(error, KORFFitTooManyCoordinates);
}
