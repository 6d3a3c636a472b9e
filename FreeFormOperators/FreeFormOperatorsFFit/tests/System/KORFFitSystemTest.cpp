#include "Support/KORFFitReferenceSpline.h"
#include "Support/KORFFitSpanSetup.h"

#include "Allocator/KORFFitKernelMemory.h"
#include "Numerics/KORFFitConventions.h"
#include "Numerics/KORFFitFormRecord.h"
#include "Numerics/KORFFitPointSet.h"
#include "System/KORFFitAssembly.h"
#include "System/KORFFitDeviation.h"
#include "System/KORFFitSolution.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
// The integral over [0, 1] of the product of the k-th derivatives of tau^a and tau^b, by multiplying
// out the coefficients.
double KORFFitMonomialIntegral(long iA, long iB, long iK)
{
  if (iA < iK || iB < iK)
    return 0.;
  double factor = 1.;
  for (long j = 0; j < iK; ++j)
    factor *= static_cast<double>((iA - j) * (iB - j));
  return factor / static_cast<double>(iA + iB - 2 * iK + 1);
}

// The integral over [0, L] of the square of the k-th derivative of the Bezier curve of poles iPoles on
// [0, L], by its Bernstein form: the k-th differences of the poles and the Gram matrix of the
// Bernstein polynomials, whose terms are all positive.
double KORFFitBezierEnergy(std::vector<double> iPoles, long iK, double iLength)
{
  const long n = static_cast<long>(iPoles.size()) - 1;
  for (long k = 0; k < iK; ++k)
    for (long i = 0; i + k < n; ++i)
      iPoles[static_cast<std::size_t>(i)] = iPoles[static_cast<std::size_t>(i + 1)] - iPoles[static_cast<std::size_t>(i)];
  const long m = n - iK;
  const auto binomial = [](long iN, long iR) {
    double value = 1.;
    for (long j = 1; j <= iR; ++j)
      value = value * static_cast<double>(iN - iR + j) / static_cast<double>(j);
    return value;
  };
  double sum = 0.;
  for (long i = 0; i <= m; ++i)
    for (long j = 0; j <= m; ++j)
      sum += iPoles[static_cast<std::size_t>(i)] * iPoles[static_cast<std::size_t>(j)] * binomial(m, i) * binomial(m, j) /
             (static_cast<double>(2 * m + 1) * binomial(2 * m, i + j));
  double falling = 1.;
  for (long j = 0; j < iK; ++j)
    falling *= static_cast<double>(n - j);
  return falling * falling * sum / std::pow(iLength, static_cast<double>(2 * iK - 1));
}

// Points sampled at parameters 0, 1, ..., n - 1 of F forms of a reference spline (two coordinates per
// form), with the records and the point set the kernel reads.
struct KORFFitSampledForms
{
  KORFFitSampledForms(const KORFFitReferenceSpline& iSpline, const std::vector<std::vector<double>>& iPoles, long iN)
    : poles(iPoles)
  {
    const long forms = static_cast<long>(iPoles.size()) / 2;
    values.resize(static_cast<std::size_t>(2 * forms * iN));
    for (long column = 0; column < 2 * forms; ++column)
      for (long i = 0; i < iN; ++i)
        values[static_cast<std::size_t>(column * iN + i)] =
          iSpline.Eval(iPoles[static_cast<std::size_t>(column)], static_cast<double>(i));
    for (long f = 0; f < forms; ++f)
    {
      KORFFitFormRecord record;
      record.nbCoordinates = 2;
      record.columnOffset = static_cast<int>(2 * f);
      record.weight = 1. / static_cast<double>(forms);
      record.referenceDistance = 1e-3;
      record.flags = 1;
      records.push_back(record);
    }
    weights.assign(static_cast<std::size_t>(iN), 1.);
  }

  KORFFitPointSet PointSet(KORFFitSpanSetup& ioSetup)
  {
    KORFFitPointSet set;
    set.count = ioSetup.points;
    set.columns = static_cast<long>(poles.size());
    set.values = values.data();
    set.parameters = ioSetup.parameters.data();
    set.spanCoordinates = ioSetup.spanCoordinates.data();
    set.basisValues = ioSetup.basisValues.data();
    set.weights = weights.data();
    set.forms = static_cast<long>(records.size());
    set.records = records.data();
    return set;
  }

  std::vector<std::vector<double>> poles;
  std::vector<double> values;
  std::vector<KORFFitFormRecord> records;
  std::vector<double> weights;
};
} // namespace

TEST(FFitAssembly, EnergyMatricesAreTheIntegralsOfTheMonomialsDerivatives)
{
  for (long order = 1; order <= 8; ++order)
    for (long derivative = 0; derivative <= 3; ++derivative)
    {
      KORFFitEnergySlot slot;
      int error = -1;
      ASSERT_EQ(FRFWLMSMO(order, derivative, slot, error), 0);
      for (long i = 0; i < order; ++i)
        for (long j = 0; j < order; ++j)
          EXPECT_NEAR(slot.data[i * order + j], KORFFitMonomialIntegral(i, j, derivative), 1e-12)
            << order << " " << derivative << " " << i << " " << j;
      if (slot.handle)
        FRFWLRELM(slot.handle);
    }
  KORFFitEnergySlot slot;
  int error = 0;
  FRFWLMSMO(3, 2, slot, error);
  EXPECT_EQ(slot.data[8], 4.);
  FRFWLMSMO(2, 1, slot, error);
  EXPECT_EQ(slot.data[3], 1.);
}

TEST(FFitAssembly, SmoothingEnergyIsTheIntegralOfTheSquaredDerivatives)
{
  // Cubic on knots 0, 3, 7, 10 (a double knot at 7); weights 2 on the first and 0.5 on the third
  // derivative, different per span.
  KORFFitSpanSetup setup(3, {1., 4., 8., 11.}, {2, 1});
  KORFFitKnotData& data = setup.data;
  const KORFFitReferenceSpline spline(3, {0., 3., 7., 10.}, {4, 1, 2, 4});
  ASSERT_EQ(spline.Poles(), data.poles);
  std::vector<double> poles(static_cast<std::size_t>(data.poles));
  for (long c = 0; c < data.poles; ++c)
    poles[static_cast<std::size_t>(c)] = std::sin(1.7 * c) + 0.1 * c * c;
  const double first[] = {2., 1., 3.};
  const double third[] = {0.5, 0.25, 0.1};
  for (long s = 0; s < 3; ++s)
  {
    data.spanWeights[2 * s] = first[s];
    data.spanWeights[2 * s + 1] = third[s];
  }
  std::fill(data.normal, data.normal + 4 * data.poles, 0.);
  int error = -1;
  ASSERT_EQ(FRFWLESMO(data, 1, data.poles, 5, error), 0);
  // x^T G x from the lower band.
  double quadratic = 0.;
  for (long c = 1; c <= data.poles; ++c)
    for (long r = 0; r <= 3 && c + r <= data.poles; ++r)
    {
      const double g = data.normal[(c - 1) * 4 + r];
      quadratic += (r == 0 ? 1. : 2.) * g * poles[static_cast<std::size_t>(c - 1)] * poles[static_cast<std::size_t>(c + r - 1)];
    }
  // The energy by Gauss-Legendre on each span (exact for these polynomial integrands); the third
  // derivative by a central difference of the second inside the span.
  const double knots[] = {0., 3., 7., 10.};
  const double nodes[] = {-0.9061798459386640, -0.5384693101056831, 0., 0.5384693101056831, 0.9061798459386640};
  const double gauss[] = {0.2369268850561891, 0.4786286704993665, 0.5688888888888889, 0.4786286704993665,
                          0.2369268850561891};
  double energy = 0.;
  for (long s = 0; s < 3; ++s)
  {
    const double half = 0.5 * (knots[s + 1] - knots[s]);
    for (long k = 0; k < 5; ++k)
    {
      const double t = knots[s] + half * (1. + nodes[k]);
      const double d1 = spline.Eval(poles, t, 1);
      const double epsilon = 1e-3;
      const double d3 = (spline.Eval(poles, t + epsilon, 2) - spline.Eval(poles, t - epsilon, 2)) / (2. * epsilon);
      energy += gauss[k] * half * (first[s] * d1 * d1 + third[s] * d3 * d3);
    }
  }
  EXPECT_NEAR(quadratic, energy, 1e-6 * energy);
}

// The same energy at every degree up to 20, on one span and on two spans joined in C0 (two Bezier
// pieces), against the Bernstein form of each piece.
TEST(FFitAssembly, SmoothingEnergyHoldsAtHighDegrees)
{
  struct Layout
  {
    std::vector<double> positions; // point positions of the breakpoints; parameter = position - 1
    std::vector<int> continuities;
  };
  const Layout layouts[] = {{{1., 14.}, {}}, {{1., 6., 14.}, {0}}};
  const double first[] = {2., 0.7};
  const double third[] = {0.5, 1.3};
  for (long d = 3; d <= 20; ++d)
    for (const Layout& layout : layouts)
    {
      const long spans = static_cast<long>(layout.positions.size()) - 1;
      SCOPED_TRACE(testing::Message() << "degree " << d << ", spans " << spans);
      KORFFitSpanSetup setup(d, layout.positions, layout.continuities);
      KORFFitKnotData& data = setup.data;
      ASSERT_EQ(data.poles, spans * d + 1);
      std::vector<double> poles(static_cast<std::size_t>(data.poles));
      for (long c = 0; c < data.poles; ++c)
        poles[static_cast<std::size_t>(c)] = std::sin(1.7 * c) + 0.1 * c * c;
      for (long s = 0; s < spans; ++s)
      {
        data.spanWeights[2 * s] = first[s];
        data.spanWeights[2 * s + 1] = third[s];
      }
      std::fill(data.normal, data.normal + (d + 1) * data.poles, 0.);
      int error = -1;
      ASSERT_EQ(FRFWLESMO(data, 1, data.poles, 5, error), 0);
      double quadratic = 0.;
      for (long c = 1; c <= data.poles; ++c)
        for (long r = 0; r <= d && c + r <= data.poles; ++r)
          quadratic += (r == 0 ? 1. : 2.) * data.normal[(c - 1) * (d + 1) + r] * poles[static_cast<std::size_t>(c - 1)] *
                       poles[static_cast<std::size_t>(c + r - 1)];
      double energy = 0.;
      for (long s = 0; s < spans; ++s)
      {
        const std::vector<double> piece(poles.begin() + s * d, poles.begin() + (s + 1) * d + 1);
        const double length = layout.positions[static_cast<std::size_t>(s + 1)] - layout.positions[static_cast<std::size_t>(s)];
        energy += first[s] * KORFFitBezierEnergy(piece, 1, length) + third[s] * KORFFitBezierEnergy(piece, 3, length);
      }
      EXPECT_NEAR(quadratic, energy, 1e-9 * energy);
    }
}

TEST(FFitSolution, PointsOnASplineGiveItsPolesBackWhateverTheEndConditions)
{
  // Quintic C2 spline of 3 arcs over parameters 0 .. 30, two forms of two coordinates; form 2 has its
  // start tangent imposed (its true direction), form 1 not: each is solved with its own fixed rows.
  KORFFitSpanSetup setup(5, {1., 11., 21., 31.}, {2, 2}, 4);
  KORFFitKnotData& data = setup.data;
  const KORFFitReferenceSpline spline(5, {0., 10., 20., 30.}, {6, 3, 3, 6});
  ASSERT_EQ(spline.Poles(), data.poles);
  std::vector<std::vector<double>> poles(4, std::vector<double>(static_cast<std::size_t>(data.poles)));
  for (long c = 0; c < data.poles; ++c)
    for (long j = 0; j < 4; ++j)
      poles[static_cast<std::size_t>(j)][static_cast<std::size_t>(c)] = std::cos(0.9 * c + j) * (1. + j) + c;
  KORFFitSampledForms forms(spline, poles, setup.points);
  const KORFFitPointSet points = forms.PointSet(setup);
  // End data: start tangent of form 2 (columns 3 and 4), its end factor the derivative's length.
  std::vector<unsigned char> flags(16, 0);
  flags[0] = flags[4] = flags[8] = flags[12] = 1;
  flags[9] = 1;
  std::vector<double> ends(32, 0.);
  const double dx = spline.Eval(poles[2], 0., 1);
  const double dy = spline.Eval(poles[3], 0., 1);
  const double speed = std::hypot(dx, dy);
  ends[2 * 8 + 1] = dx / speed;
  ends[3 * 8 + 1] = dy / speed;
  const double factors[] = {1., speed, 1., 1.};
  for (long s = 0; s < 2 * data.spans; ++s)
    data.spanWeights[s] = 0.;
  unsigned char formFixed[2] = {};
  int error = -1;
  ASSERT_EQ(FRFWLFIXC(data, points, factors, flags.data(), ends.data(), formFixed, error), 0);
  EXPECT_EQ(formFixed[0], KORFFitFixedStart | KORFFitFixedEnd);
  EXPECT_EQ(formFixed[1], KORFFitFixedStart | KORFFitFixedStartTangent | KORFFitFixedEnd);
  const int firstSpan = 1;
  const int lastSpan = static_cast<int>(data.spans);
  ASSERT_EQ(FRFWLEMSL(data, 1, &firstSpan, &lastSpan, 5, points, error), 0);
  ASSERT_EQ(FRFWLRSLI(data, points, formFixed, error), 0);
  for (long j = 0; j < 4; ++j)
    for (long c = 0; c < data.poles; ++c)
      EXPECT_NEAR(data.controls[j * data.poles + c], poles[static_cast<std::size_t>(j)][static_cast<std::size_t>(c)], 1e-9)
        << "column " << j << ", pole " << c;
}

TEST(FFitDeviation, MeasuresAtTheParametersThenByProjection)
{
  // A straight cubic (the line y = 0.5 x) and inner points 0.4 tolerance off it, their parameters late
  // by a third of an interval: measured at the parameter the ratio exceeds 1, by projection it is 0.4.
  KORFFitSpanSetup setup(3, {1., 11., 21.}, {2}, 2);
  KORFFitKnotData& data = setup.data;
  const double tolerance = 0.01;
  for (long c = 0; c < data.poles; ++c)
  {
    data.controls[c] = 20. * c / (data.poles - 1.);
    data.controls[data.poles + c] = 10. * c / (data.poles - 1.);
  }
  std::vector<double> values(static_cast<std::size_t>(2 * setup.points));
  const double nx = -1. / std::sqrt(5.);
  const double ny = 2. / std::sqrt(5.);
  KORFFitFormRecord record;
  record.nbCoordinates = 2;
  record.weight = 1.;
  record.referenceDistance = tolerance;
  record.flags = 1;
  KORFFitPointSet points;
  points.count = setup.points;
  points.columns = 2;
  points.values = values.data();
  points.parameters = setup.parameters.data();
  points.spanCoordinates = setup.spanCoordinates.data();
  points.basisValues = setup.basisValues.data();
  points.forms = 1;
  points.records = &record;
  std::vector<double> curve(values.size());
  std::vector<double> worst(static_cast<std::size_t>(setup.points));
  std::vector<double> mean(worst.size());
  KORFFitDeviationResult result;
  int error = -1;
  // Curve values at the parameters first (points on the curve: ratio 0).
  ASSERT_EQ(FRFWLPERR(0, data, points, &tolerance, nullptr, worst.data(), mean.data(), curve.data(), result, error), 0);
  const double speed = std::hypot(curve[1] - curve[0], curve[setup.points + 1] - curve[setup.points]);
  for (long i = 1; i + 1 < setup.points; ++i)
  {
    const double x = curve[static_cast<std::size_t>(i)] + speed / 3. * 2. / std::sqrt(5.);
    const double y = curve[static_cast<std::size_t>(setup.points + i)] + speed / 3. / std::sqrt(5.);
    values[static_cast<std::size_t>(i)] = x + 0.4 * tolerance * nx;
    values[static_cast<std::size_t>(setup.points + i)] = y + 0.4 * tolerance * ny;
  }
  for (const long end : {0L, setup.points - 1})
  {
    values[static_cast<std::size_t>(end)] = curve[static_cast<std::size_t>(end)];
    values[static_cast<std::size_t>(setup.points + end)] = curve[static_cast<std::size_t>(setup.points + end)];
  }
  ASSERT_EQ(FRFWLPERR(0, data, points, &tolerance, nullptr, worst.data(), mean.data(), curve.data(), result, error), 0);
  EXPECT_GT(result.largestRatio, 1.);
  EXPECT_NEAR(result.distance, std::hypot(speed / 3., 0.4 * tolerance), 1e-9);
  long count = 1;
  int firstSpans[] = {1};
  int lastSpans[] = {2};
  std::vector<double> remeasured(worst.size());
  ASSERT_EQ(FRFWLECPR(data, points, tolerance, curve.data(), count, firstSpans, lastSpans, worst.data(),
                      remeasured.data(), result, error),
            0);
  EXPECT_EQ(count, 0); // the range is within the tolerance: removed
  EXPECT_NEAR(result.largestRatio, 0.4, 1e-6);
  // Two forms are refused.
  points.forms = 2;
  EXPECT_EQ(FRFWLECPR(data, points, tolerance, curve.data(), count, firstSpans, lastSpans, worst.data(),
                      remeasured.data(), result, error),
            1);
  EXPECT_EQ(error, KORFFitTooManyCoordinates);
}

TEST(FFitDeviation, NearestVertexAndSegment)
{
  const double vertices[] = {0., 0., 2., 0., 2., 0., 2., 2.};
  const double point[] = {2.5, 1.};
  double square = 0.;
  long index = 0;
  double parameter = -1.;
  int error = -1;
  ASSERT_EQ(FRFWLNPOL(2, point, 4, vertices, 0x2113, square, index, parameter, error), 0);
  EXPECT_EQ(index, 3);
  EXPECT_NEAR(square, 0.25, 1e-15);
  EXPECT_NEAR(parameter, 0.5, 1e-15);
  // The zero-length segment is met at its midpoint.
  const double zero[] = {1., 1., 1., 1.};
  ASSERT_EQ(FRFWLNPOL(2, point, 2, zero, 0x2113, square, index, parameter, error), 0);
  EXPECT_EQ(parameter, 0.5);
  ASSERT_EQ(FRFWLNPOL(2, point, 4, vertices, 0, square, index, parameter, error), 0);
  EXPECT_EQ(index, 2); // vertices 2 and 3 are equally near: the first wins
  EXPECT_EQ(FRFWLNPOL(2, point, 1, vertices, 0, square, index, parameter, error), 1);
  EXPECT_EQ(error, KORFFitInputTooSmall);
}
