#include "Support/KORFFitCurveDistance.h"

#include "Driver/KORFFitKernelEntry.h"
#include "Driver/KORFFitKernelInput.h"
#include "Numerics/KORFFitConventions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

namespace
{
// The points of a function of one parameter, columns of N values per coordinate.
std::vector<double> KORFFitSample(long iN, double iStart, double iEnd, const std::function<void(double, double*)>& iPoint)
{
  std::vector<double> columns(static_cast<std::size_t>(3 * iN));
  for (long i = 0; i < iN; ++i)
  {
    double point[3];
    iPoint(iStart + (iEnd - iStart) * static_cast<double>(i) / static_cast<double>(iN - 1), point);
    for (long c = 0; c < 3; ++c)
      columns[static_cast<std::size_t>(c * iN + i)] = point[c];
  }
  return columns;
}

struct KORFFitRun
{
  int result = -1;
  KORFFitKernelOutput output;
  std::vector<double> perPoint;
  ~KORFFitRun()
  {
    delete[] output.knotValues;
    delete[] output.controls;
  }
};

std::unique_ptr<KORFFitRun> KORFFitRunKernel(const std::vector<double>& iColumns, long iN, double iTolerance,
                                             long iDegree = 5, long iOption = 2, const double* iStartTangent = nullptr)
{
  std::vector<unsigned char> flags = {1, 0, 0, 0, 1, 0, 0, 0};
  std::vector<double> ends(24, 0.);
  if (iStartTangent)
  {
    flags[1] = 1;
    for (long c = 0; c < 3; ++c)
      ends[static_cast<std::size_t>(8 * c + 1)] = iStartTangent[c];
  }
  KORFFitKernelInput input;
  input.points = iN;
  input.forms = 1;
  input.values = iColumns.data();
  input.endFlags = flags.data();
  input.endData = ends.data();
  input.degree = iDegree;
  input.tolerance = iTolerance;
  input.option = iOption;
  auto run = std::make_unique<KORFFitRun>();
  run->perPoint.assign(static_cast<std::size_t>(iN), 0.);
  run->result = RunFittingKernel(input, run->perPoint.data(), run->output);
  return run;
}

double KORFFitLargestDistance(const KORFFitRun& iRun, const std::vector<double>& iColumns, long iN, long iDegree)
{
  const KORFFitFittedCurve curve(iDegree, iRun.output.knotValues, iRun.output.knots, iRun.output.controls,
                                 iRun.output.poles, 3);
  double largest = 0.;
  for (long i = 0; i < iN; ++i)
  {
    const double point[3] = {iColumns[static_cast<std::size_t>(i)], iColumns[static_cast<std::size_t>(iN + i)],
                             iColumns[static_cast<std::size_t>(2 * iN + i)]};
    largest = std::max(largest, curve.Distance(point));
  }
  return largest;
}
} // namespace

TEST(FFitKernel, TheFirstKnotUpdateFollowsTheTurningAngle)
{
  // A straight line: one arc and one solution. A half circle: 2 arcs (nearest integer of 2 pi / pi),
  // within a loose tolerance at once. A full circle: 4.
  struct Case
  {
    const char* name;
    double turn;
    long arcs;
  };
  for (const Case& test : {Case{"line", 0., 1}, Case{"half circle", M_PI, 2}, Case{"circle", 2. * M_PI, 4}})
  {
    const long n = 60;
    const std::vector<double> columns = KORFFitSample(n, 0., 1., [&](double s, double* p) {
      p[0] = test.turn > 0. ? std::cos(test.turn * s) : s;
      p[1] = test.turn > 0. ? std::sin(test.turn * s) : 2. * s;
      p[2] = 0.;
    });
    const auto run = KORFFitRunKernel(columns, n, 1e-2);
    ASSERT_EQ(run->result, 0) << test.name;
    EXPECT_EQ(run->output.arcs, test.arcs) << test.name;
    EXPECT_EQ(run->output.solutions, 1) << test.name;
    EXPECT_LE(KORFFitLargestDistance(*run, columns, n, 5), 1e-2) << test.name;
  }
}

TEST(FFitKernel, ASinglePassGivesOnePolynomialArcWhateverItsDeviation)
{
  const long n = 100;
  const std::vector<double> columns = KORFFitSample(n, 0., 3. * M_PI, [](double s, double* p) {
    p[0] = std::cos(s);
    p[1] = std::sin(s);
    p[2] = 0.1 * s;
  });
  const auto run = KORFFitRunKernel(columns, n, 1e-5, 5, 12);
  ASSERT_EQ(run->result, 0);
  EXPECT_EQ(run->output.arcs, 1);
  EXPECT_EQ(run->output.poles, 6);
  // Measured at the points' parameters, the deviation bounds the distance to the curve.
  const double distance = KORFFitLargestDistance(*run, columns, n, 5);
  EXPECT_GT(distance, 1e-5);
  EXPECT_GE(run->output.worstDeviation, distance);
}

TEST(FFitKernel, ATangentTheToleranceCannotFollowFailsWithError81AfterThirtyPasses)
{
  // Points along +x and a start tangent along -x: the curve must turn back within its first points.
  const long n = 2000;
  const std::vector<double> columns = KORFFitSample(n, 0., 10., [](double s, double* p) {
    p[0] = s;
    p[1] = 0.1 * std::sin(s);
    p[2] = 0.;
  });
  const double backwards[] = {-1., 0., 0.};
  const auto run = KORFFitRunKernel(columns, n, 1e-3, 5, 2, backwards);
  EXPECT_EQ(run->result, 1);
  EXPECT_EQ(run->output.error, KORFFitNotReached);
  EXPECT_EQ(run->output.stage, 132);
  EXPECT_EQ(run->output.passes, 30);
  EXPECT_EQ(run->output.knotValues, nullptr);
  EXPECT_EQ(KORFFitLastTraceStage(), 132);
  EXPECT_STREQ(KORFFitLastTraceTag(), "FRFWLBSMF ;");
}

// A tolerance beyond what the points allow in double precision: the kernel stalls (few points) or
// runs out of passes (many), and fails with error 81 either way, handing nothing out.
TEST(FFitKernel, AToleranceBeyondReachFailsWithError81)
{
  struct Case
  {
    long points;
    int stage;
  };
  for (const Case& test : {Case{50, 122}, Case{10000, 132}})
  {
    const std::vector<double> columns = KORFFitSample(test.points, 0., 1.9 * M_PI, [](double s, double* p) {
      p[0] = 10. * std::cos(s) + 2. * std::cos(3. * s);
      p[1] = 10. * std::sin(s) - 2. * std::sin(3. * s);
      p[2] = 3. * std::sin(2. * s);
    });
    const auto run = KORFFitRunKernel(columns, test.points, 1e-10);
    EXPECT_EQ(run->result, 1) << test.points;
    EXPECT_EQ(run->output.error, KORFFitNotReached) << test.points;
    EXPECT_EQ(run->output.stage, test.stage) << test.points;
    EXPECT_EQ(run->output.knotValues, nullptr) << test.points;
    // The same points within 1e-9 are fitted, every point within it.
    const auto within = KORFFitRunKernel(columns, test.points, 1e-9);
    ASSERT_EQ(within->result, 0) << test.points;
    EXPECT_LE(within->output.worstDeviation, 1e-9) << test.points;
  }
}

TEST(FFitKernel, InputItCannotFitIsRefusedBeforeAnything)
{
  const long n = 20;
  std::vector<double> columns = KORFFitSample(n, 0., 1., [](double s, double* p) {
    p[0] = s;
    p[1] = s * s;
    p[2] = 0.;
  });
  struct Case
  {
    const char* name;
    std::function<void(KORFFitKernelInput&, std::vector<double>&)> spoil;
    int error;
  };
  std::vector<double> decreasing(n);
  std::vector<double> parameters(n);
  for (long i = 0; i < n; ++i)
  {
    decreasing[static_cast<std::size_t>(i)] = -static_cast<double>(i);
    parameters[static_cast<std::size_t>(i)] = static_cast<double>(i);
  }
  long knots[] = {12, 7};
  long continuities[] = {2, 2};
  const Case cases[] = {
    {"one point", [](KORFFitKernelInput& ioInput, std::vector<double>&) { ioInput.points = 1; }, KORFFitInputTooSmall},
    {"no form", [](KORFFitKernelInput& ioInput, std::vector<double>&) { ioInput.forms = 0; }, KORFFitInputTooSmall},
    {"degree 0", [](KORFFitKernelInput& ioInput, std::vector<double>&) { ioInput.degree = 0; }, KORFFitInputTooSmall},
    {"not a number", [](KORFFitKernelInput&, std::vector<double>& ioColumns) {
       ioColumns[7] = std::numeric_limits<double>::quiet_NaN();
     }, KORFFitDegenerate},
    {"infinite tolerance", [](KORFFitKernelInput& ioInput, std::vector<double>&) {
       ioInput.tolerance = std::numeric_limits<double>::infinity();
     }, KORFFitDegenerate},
    {"decreasing parameters", [&](KORFFitKernelInput& ioInput, std::vector<double>&) {
       ioInput.parametersImposed = true;
       ioInput.parameters = decreasing.data();
     }, KORFFitDegenerate},
    {"knots out of order", [&](KORFFitKernelInput& ioInput, std::vector<double>&) {
       ioInput.imposedKnots = 2;
       ioInput.imposedPoints = knots;
       ioInput.imposedContinuities = continuities;
     }, KORFFitDegenerate},
    {"four coordinates", [](KORFFitKernelInput& ioInput, std::vector<double>&) { ioInput.dimension = 4; },
     KORFFitTooManyCoordinates},
  };
  for (const Case& test : cases)
  {
    std::vector<double> values = columns;
    values.resize(4 * n, 0.);
    KORFFitKernelInput input;
    input.points = n;
    input.forms = 1;
    input.values = values.data();
    input.tolerance = 1e-3;
    test.spoil(input, values);
    KORFFitKernelOutput output;
    EXPECT_EQ(RunFittingKernel(input, nullptr, output), 1) << test.name;
    EXPECT_EQ(output.error, test.error) << test.name;
    EXPECT_EQ(output.stage, 1) << test.name;
  }
}
