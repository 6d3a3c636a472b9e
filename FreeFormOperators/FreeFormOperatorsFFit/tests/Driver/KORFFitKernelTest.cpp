#include "Support/KORFFitCurveDistance.h"

#include "Driver/KORFFitKernelEntry.h"
#include "Driver/KORFFitKernelInput.h"
#include "Numerics/KORFFitConventions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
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
                                             long iDegree = 5, long iOption = 2)
{
  static const std::vector<unsigned char> flags = {1, 0, 0, 0, 1, 0, 0, 0};
  static const std::vector<double> ends(24, 0.);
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

TEST(FFitKernel, Smoke)
{
  for (const double tolerance : {1e-3, 1e-5})
  {
    const long n = 400;
    const std::vector<double> columns = KORFFitSample(n, 0., 4. * M_PI, [](double s, double* p) {
      p[0] = 2. * std::cos(s);
      p[1] = 2. * std::sin(s);
      p[2] = 0.5 * s;
    });
    const auto run = KORFFitRunKernel(columns, n, tolerance);
    ASSERT_EQ(run->result, 0) << run->output.error << " stage " << run->output.stage;
    std::printf("tol %g: arcs %ld poles %ld passes %ld solutions %ld deviation %g measured %g\n", tolerance,
                run->output.arcs, run->output.poles, run->output.passes, run->output.solutions,
                run->output.worstDeviation, KORFFitLargestDistance(*run, columns, n, 5));
  }
}

#include <chrono>
TEST(FFitKernel, Bench)
{
  const char* only = std::getenv("FFIT_N");
  for (const long n : {1000L, 10000L, 100000L})
    for (const double tolerance : {1e-3, 1e-5})
  for (int repeat = 0; repeat < (only ? 5 : 1); ++repeat)
  {
    if (only && (std::atol(only) != n || tolerance != 1e-3)) continue;
    const std::vector<double> columns = KORFFitSample(n, 0., 1.9 * M_PI, [](double s, double* p) {
      p[0] = 10. * std::cos(s) + 2. * std::cos(3. * s);
      p[1] = 10. * std::sin(s) - 2. * std::sin(3. * s);
      p[2] = 3. * std::sin(2. * s);
    });
    const auto start = std::chrono::steady_clock::now();
    const auto run = KORFFitRunKernel(columns, n, tolerance);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    ASSERT_EQ(run->result, 0) << run->output.error << " stage " << run->output.stage;
    std::printf("n %ld tol %g: %.2f ms arcs %ld poles %ld passes %ld solutions %ld deviation %g measured %g\n", n, tolerance, ms,
                run->output.arcs, run->output.poles, run->output.passes, run->output.solutions,
                run->output.worstDeviation, n <= 1000 ? KORFFitLargestDistance(*run, columns, n, 5) : -1.);
  }
}
