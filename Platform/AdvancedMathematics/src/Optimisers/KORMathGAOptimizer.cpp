#include "KORMathGAOptimizer.h"

#include "KORRandomSequence.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace
{
constexpr std::uint64_t kSeed = 12345;
// Reach of the blend crossover beyond the parents, as a fraction of their distance.
constexpr double kBlend = 0.5;
// Probability and shape of the far mutation of one parameter, whose reach shrinks over the
// generations (the larger the shape, the faster).
constexpr double kFarMutation = 0.1;
constexpr double kMutationShape = 2.0;

// The population, vector k at k x n, with its fitnesses; breeds children from it.
class Population
{
public:
  Population(const std::vector<double>& iMins, const std::vector<double>& iMaxs, std::size_t iSize)
    : _mins(iMins)
    , _maxs(iMaxs)
    , _n(iMins.size())
    , _size(iSize)
    , vectors(iSize * iMins.size())
    , fitness(iSize)
  {
  }

  const double* Vector(std::size_t iK) const { return vectors.data() + iK * _n; }
  std::size_t Draw(KORRandomSequence& ioRandom) const
  {
    return static_cast<std::size_t>(ioRandom.Below(static_cast<long>(_size)));
  }

  // The first generation: each parameter takes every stratum of its range once (Latin hypercube).
  void Scatter(KORRandomSequence& ioRandom)
  {
    std::vector<std::size_t> strata(_size);
    for (std::size_t i = 0; i < _n; ++i)
    {
      std::iota(strata.begin(), strata.end(), std::size_t{0});
      for (std::size_t k = _size - 1; k > 0; --k)
        std::swap(strata[k], strata[static_cast<std::size_t>(ioRandom.Below(static_cast<long>(k + 1)))]);
      for (std::size_t k = 0; k < _size; ++k)
        vectors[k * _n + i] = _mins[i] + (static_cast<double>(strata[k]) + ioRandom.Uniform()) /
                                             static_cast<double>(_size) * (_maxs[i] - _mins[i]);
    }
  }

  // The fittest of iTournament vectors drawn at random.
  const double* Select(long iTournament, KORRandomSequence& ioRandom) const
  {
    std::size_t winner = Draw(ioRandom);
    for (long draw = 1; draw < iTournament; ++draw)
    {
      const std::size_t other = Draw(ioRandom);
      if (fitness[other] < fitness[winner])
        winner = other;
    }
    return Vector(winner);
  }

  void Breed(long iTournament, double iCross, double iMutation, double iProgress, KORRandomSequence& ioRandom,
             double* oChild) const
  {
    const double* first = Select(iTournament, ioRandom);
    const double* second = Select(iTournament, ioRandom);
    const bool cross = ioRandom.Uniform() < iCross;
    for (std::size_t i = 0; i < _n; ++i)
    {
      const double low = std::min(first[i], second[i]);
      const double reach = std::fabs(first[i] - second[i]);
      oChild[i] = cross ? low - kBlend * reach + ioRandom.Uniform() * (1.0 + 2.0 * kBlend) * reach : first[i];
    }
    if (ioRandom.Uniform() < iMutation)
    {
      // Along the difference of two vectors, so that the reach follows the population's spread.
      const double* a = Vector(Draw(ioRandom));
      const double* b = Vector(Draw(ioRandom));
      const double factor = 0.5 + 0.5 * ioRandom.Uniform();
      for (std::size_t i = 0; i < _n; ++i)
        oChild[i] += factor * (a[i] - b[i]);
    }
    for (std::size_t i = 0; i < _n; ++i)
      oChild[i] = std::clamp(oChild[i], _mins[i], _maxs[i]);
    if (ioRandom.Uniform() < kFarMutation)
    {
      const std::size_t i = static_cast<std::size_t>(ioRandom.Below(static_cast<long>(_n)));
      const double shrink = 1.0 - std::pow(ioRandom.Uniform(), std::pow(1.0 - iProgress, kMutationShape));
      const double moved = ioRandom.Uniform() < 0.5 ? oChild[i] + shrink * (_maxs[i] - oChild[i])
                                                     : oChild[i] - shrink * (oChild[i] - _mins[i]);
      oChild[i] = std::clamp(moved, _mins[i], _maxs[i]);
    }
  }

private:
  const std::vector<double>& _mins;
  const std::vector<double>& _maxs;
  std::size_t _n;
  std::size_t _size;

public:
  std::vector<double> vectors;
  std::vector<double> fitness;
};
} // namespace

void KORMathGAOptimizer::SetNumParams(long iCount)
{
  const std::size_t count = static_cast<std::size_t>(std::max(iCount, 0L));
  _mins.resize(count, 0.0);
  _maxs.resize(count, 0.0);
}

void KORMathGAOptimizer::SetParamValLimits(const double* iMins, const double* iMaxs)
{
  std::copy_n(iMins, _mins.size(), _mins.begin());
  std::copy_n(iMaxs, _maxs.size(), _maxs.begin());
}

void KORMathGAOptimizer::GetOptimumParams(double* oParams) const
{
  std::copy(_optimum.begin(), _optimum.end(), oParams);
}

double KORMathGAOptimizer::Fitness(const double* iParams)
{
  ++_evaluations;
  const double fitness = EvalFitness(iParams);
  return std::isnan(fitness) ? INFINITY : fitness;
}

KORMathDiagnostic KORMathGAOptimizer::Minimize()
{
  _evaluations = 0;
  const std::size_t n = _mins.size();
  _optimum.assign(n, 0.0);
  _optimumFitness = INFINITY;
  if (n == 0)
    return 1;
  for (std::size_t i = 0; i < n; ++i)
    if (!(_mins[i] <= _maxs[i]) || !std::isfinite(_mins[i]) || !std::isfinite(_maxs[i]))
      return 1;
  const std::size_t size = static_cast<std::size_t>(std::max(_populationSize, 2L));
  const std::size_t elite = static_cast<std::size_t>(std::clamp(_refresh, 0L, static_cast<long>(size) - 1));
  const long tournament = std::clamp(_process, 2L, static_cast<long>(size));
  const long generations = std::max(_generations, 1L);
  KORRandomSequence random(kSeed);
  Population population(_mins, _maxs, size);
  population.Scatter(random);
  for (std::size_t k = 0; k < size; ++k)
    population.fitness[k] = Fitness(population.Vector(k));

  std::vector<std::size_t> rank(size);
  // Ranks the population, best first; true when the best is better than the optimum met so far.
  const auto order = [&]()
  {
    std::iota(rank.begin(), rank.end(), std::size_t{0});
    std::stable_sort(rank.begin(), rank.end(), [&](std::size_t iA, std::size_t iB)
                     { return population.fitness[iA] < population.fitness[iB]; });
    if (!(population.fitness[rank[0]] < _optimumFitness))
      return false;
    _optimumFitness = population.fitness[rank[0]];
    std::copy_n(population.Vector(rank[0]), n, _optimum.begin());
    return true;
  };
  order();
  std::vector<double> child(n);
  long idem = 0;
  for (long generation = 1; generation < generations && _optimumFitness > _reference && idem < _idemCount;
       ++generation)
  {
    const double progress = static_cast<double>(generation) / static_cast<double>(generations);
    // The best vectors stay; every other one meets a child bred for it and gives way when the child
    // is not worse.
    for (std::size_t r = elite; r < size; ++r)
    {
      const std::size_t member = rank[r];
      population.Breed(tournament, _cross, _mutation, progress, random, child.data());
      const double fitness = Fitness(child.data());
      if (fitness <= population.fitness[member])
      {
        std::copy(child.begin(), child.end(), population.vectors.begin() + static_cast<std::ptrdiff_t>(member * n));
        population.fitness[member] = fitness;
      }
      if (fitness <= _reference)
        break;
    }
    idem = order() ? 0 : idem + 1;
  }
  return 0;
}
