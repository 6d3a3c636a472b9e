#include "KORMathGAOptimizer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace
{
// Rastrigin's function: 10 n + sum (x_i^2 - 10 cos 2 pi x_i), a local minimum near every integer
// point and the global one, 0, at the origin. Counts its evaluations and those outside the limits.
class Rastrigin : public KORMathGAOptimizer
{
public:
  double EvalFitness(const double* iParams) override
  {
    double f = 10.0 * static_cast<double>(GetNumParams());
    for (long i = 0; i < GetNumParams(); ++i)
    {
      outside += std::fabs(iParams[i]) > 5.12;
      f += iParams[i] * iParams[i] - 10.0 * std::cos(2.0 * std::numbers::pi * iParams[i]);
    }
    ++calls;
    return f;
  }
  long calls = 0;
  long outside = 0;
};

void Configure(Rastrigin& ioOptimizer, long iParams, long iPopulation, long iGenerations)
{
  const std::vector<double> mins(static_cast<std::size_t>(iParams), -5.12);
  const std::vector<double> maxs(static_cast<std::size_t>(iParams), 5.12);
  ioOptimizer.SetIdemFitnessCount(25);
  ioOptimizer.SetNumParams(iParams);
  ioOptimizer.SetParamValLimits(mins.data(), maxs.data());
  ioOptimizer.SetProcess(3);
  ioOptimizer.SetCrossValue(0.9);
  ioOptimizer.SetMutatValue(1.0);
  ioOptimizer.SetMaxNumber(iGenerations);
  ioOptimizer.SetPopulationSize(iPopulation);
  ioOptimizer.SetRefresh(2);
}
} // namespace

TEST(KORMathGAOptimizer, ReachesTheGlobalMinimumWithinTheBudgetAndTheLimits)
{
  struct Case
  {
    long params, population, generations;
    double tolerance;
  } cases[] = {{2, 50, 150, 1e-6}, {3, 50, 200, 1e-6}};
  for (const Case& c : cases)
  {
    Rastrigin ga;
    Configure(ga, c.params, c.population, c.generations);
    EXPECT_EQ(ga.Minimize(), 0);
    for (long i = 0; i < c.params; ++i)
      EXPECT_NEAR(ga.GetOptimumParams()[i], 0.0, c.tolerance) << c.params << " " << i;
    EXPECT_EQ(ga.GetOptimumFitness(), ga.EvalFitness(ga.GetOptimumParams()));
    EXPECT_EQ(ga.outside, 0);
    EXPECT_EQ(ga.GetNumberOfEvaluations(), ga.calls - 1);
    EXPECT_LE(ga.GetNumberOfEvaluations(), c.population + (c.generations - 1) * (c.population - 2));

    // The same settings give the same optimum, bit for bit.
    Rastrigin again;
    Configure(again, c.params, c.population, c.generations);
    again.Minimize();
    EXPECT_EQ(again.GetOptimumFitness(), ga.GetOptimumFitness());
    for (long i = 0; i < c.params; ++i)
      EXPECT_EQ(again.GetOptimumParams()[i], ga.GetOptimumParams()[i]);
  }
}

TEST(KORMathGAOptimizer, StopsAtTheReferenceAndRefusesBadLimits)
{
  Rastrigin ga;
  Configure(ga, 2, 20, 200);
  ga.SetFitnessReference(1.0);
  EXPECT_EQ(ga.Minimize(), 0);
  EXPECT_LE(ga.GetOptimumFitness(), 1.0);
  const long early = ga.GetNumberOfEvaluations();
  ga.SetFitnessReference(-1.0);
  ga.Minimize();
  EXPECT_GT(ga.GetNumberOfEvaluations(), early);

  // Refused settings evaluate nothing.
  const long calls = ga.calls;
  const double mins[] = {0.0, 1.0};
  const double maxs[] = {1.0, 0.0};
  ga.SetParamValLimits(mins, maxs);
  EXPECT_EQ(ga.Minimize(), 1);
  ga.SetNumParams(0);
  EXPECT_EQ(ga.Minimize(), 1);
  EXPECT_EQ(ga.calls, calls);
}
