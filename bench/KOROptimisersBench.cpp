// Optimisers: the squared distance from points to a bicubic patch minimised over the patch's
// parameters (the minimiser's searches and a local descent), and the genetic minimiser on a
// multimodal function of two variables.

#include "KORMathAttrDoubleValue.h"
#include "KORMathAttrIntegerValue.h"
#include "KORMathAttrList.h"
#include "KORMathAttrNames.h"
#include "KORMathAttrString.h"
#include "KORMathGAOptimizer.h"
#include "KORMathMinimizeXY.h"
#include "KORMathPolynomXY.h"
#include "KORMathSetOfPointsND.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace
{
constexpr long kPointsPerSide = 8;

// |S(u, v) - P|^2 for a bicubic patch S given by its coordinate polynomials, as the distance
// equations of the surfaces build it: values, slopes and curvatures from the coordinates', at points
// and over rectangles (the coordinates' partial derivatives made once).
class PointPatchDistance : public KORMathFunctionXY
{
public:
  PointPatchDistance(const KORMathPolynomXY* iCoordinates, const double* iPoint)
  {
    for (int k = 0; k < 3; ++k)
    {
      _point[k] = iPoint[k];
      const KORMathPolynomXY& c = iCoordinates[k];
      _partials[k] = {c, c.Derivative(1, 0), c.Derivative(0, 1), c.Derivative(2, 0), c.Derivative(1, 1),
                      c.Derivative(0, 2)};
    }
  }
  int IsOption(long iMask) const override { return (iMask & ~0x77L) == 0; }
  KORMathFunctionXY* Duplicate() const override { return new PointPatchDistance(*this); }

  // Evaluations made, at points and over rectangles.
  static inline long pointEvaluations = 0;
  static inline long intervalEvaluations = 0;

  using KORMathFunctionXY::Eval;
  double Eval(const double& iU, const double& iV) const override
  {
    ++pointEvaluations;
    double f = 0.0;
    for (int k = 0; k < 3; ++k)
    {
      const double d = _partials[k][0].Eval(iU, iV) - _point[k];
      f += d * d;
    }
    return f;
  }
  void Eval(const double& iU, const double& iV, long iMask, double* oF, double* oFu, double* oFv, double* oFuu,
            double* oFuv, double* oFvv) const override
  {
    ++pointEvaluations;
    double f = 0, fu = 0, fv = 0, fuu = 0, fuv = 0, fvv = 0;
    const long orders = (iMask & 4) ? 7 : ((iMask & 2) ? 3 : 1);
    for (int k = 0; k < 3; ++k)
    {
      double s = 0, su = 0, sv = 0, suu = 0, suv = 0, svv = 0;
      _partials[k][0].Eval(iU, iV, orders, &s, &su, &sv, &suu, &suv, &svv);
      const double d = s - _point[k];
      f += d * d;
      fu += 2.0 * d * su;
      fv += 2.0 * d * sv;
      fuu += 2.0 * (su * su + d * suu);
      fuv += 2.0 * (su * sv + d * suv);
      fvv += 2.0 * (sv * sv + d * svv);
    }
    const auto put = [](double* oAt, double iValue) { if (oAt) *oAt = iValue; };
    if (iMask & 1)
      put(oF, f);
    if (iMask & 2)
      put(oFu, fu), put(oFv, fv);
    if (iMask & 4)
      put(oFuu, fuu), put(oFuv, fuv), put(oFvv, fvv);
  }
  KORMathInterval Eval(const KORMathInterval& iU, const KORMathInterval& iV) const override
  {
    ++intervalEvaluations;
    KORMathInterval f(0.0);
    for (int k = 0; k < 3; ++k)
      f += (_partials[k][0].Eval(iU, iV) - _point[k]).Square();
    return f;
  }
  void Eval(const KORMathInterval& iU, const KORMathInterval& iV, long iMask, KORMathInterval* oF,
            KORMathInterval* oFu, KORMathInterval* oFv, KORMathInterval* oFuu, KORMathInterval* oFuv,
            KORMathInterval* oFvv) const override
  {
    ++intervalEvaluations;
    const int orders = (iMask & 0x44) ? 6 : ((iMask & 0x22) ? 3 : 1);
    KORMathInterval f(0.0), fu(0.0), fv(0.0), fuu(0.0), fuv(0.0), fvv(0.0);
    for (int k = 0; k < 3; ++k)
    {
      KORMathInterval s[6];
      for (int o = 0; o < orders; ++o)
        s[o] = _partials[k][static_cast<std::size_t>(o)].Eval(iU, iV);
      const KORMathInterval d = s[0] - _point[k];
      f += d.Square();
      fu += 2.0 * d * s[1];
      fv += 2.0 * d * s[2];
      fuu += 2.0 * (s[1].Square() + d * s[3]);
      fuv += 2.0 * (s[1] * s[2] + d * s[4]);
      fvv += 2.0 * (s[2].Square() + d * s[5]);
    }
    const auto put = [](KORMathInterval* oAt, const KORMathInterval& iValue) { if (oAt) *oAt = iValue; };
    if (iMask & 0x11)
      put(oF, f);
    if (iMask & 0x22)
      put(oFu, fu), put(oFv, fv);
    if (iMask & 0x44)
      put(oFuu, fuu), put(oFuv, fuv), put(oFvv, fvv);
  }

private:
  std::array<KORMathPolynomXY, 6> _partials[3];
  double _point[3];
};

// The bicubic patch S = (u + 0.1 u v^2, v + 0.05 u^2 v, u - u^2 + 0.8 v^2 - v^3 + 0.5 u v) and its
// distance from each point of a grid above and around it.
std::vector<PointPatchDistance> Distances()
{
  double x[16] = {}, y[16] = {}, z[16] = {};
  x[4] = 1.0, x[6] = 0.1;
  y[1] = 1.0, y[9] = 0.05;
  z[4] = 1.0, z[8] = -1.0, z[2] = 0.8, z[3] = -1.0, z[5] = 0.5;
  const KORMathPolynomXY patch[3] = {KORMathPolynomXY(3, 3, x), KORMathPolynomXY(3, 3, y), KORMathPolynomXY(3, 3, z)};
  std::vector<PointPatchDistance> distances;
  for (long i = 0; i < kPointsPerSide; ++i)
    for (long j = 0; j < kPointsPerSide; ++j)
    {
      const double p[3] = {-0.2 + 1.4 * i / (kPointsPerSide - 1.0), -0.2 + 1.4 * j / (kPointsPerSide - 1.0),
                           0.3 + 0.1 * static_cast<double>((i + j) % 3)};
      distances.emplace_back(patch, p);
    }
  return distances;
}

void CountPerCall(benchmark::State& ioState, long iCalls)
{
  const double calls = static_cast<double>(ioState.iterations()) * static_cast<double>(iCalls);
  ioState.counters["us/call"] =
    benchmark::Counter(calls / 1e6, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  ioState.SetItemsProcessed(static_cast<int64_t>(calls));
}

enum Search
{
  AllMinima,
  AbsoluteInterior,
  Grid,
  Local
};

void BM_PointPatchDistance(benchmark::State& ioState)
{
  const Search search = static_cast<Search>(ioState.range(0));
  const std::vector<PointPatchDistance> distances = Distances();
  const KORMathInterval2D patch(0.0, 1.0, 0.0, 1.0);
  const KORMathAttrString interior(AttrInteriorExtremum);
  const KORMathAttrString absolute(AttrAbsoluteExtremum);
  const KORMathAttrDoubleValue limit(AttrLimitValue, 1e6);
  const KORMathAttrString grid(AttrGridGlobalOptimum);
  const KORMathAttrIntegerValue samplesX(AttrSamplingPointsX, 7);
  const KORMathAttrIntegerValue samplesY(AttrSamplingPointsY, 7);
  KORMathAttrList options;
  if (search == AbsoluteInterior)
  {
    options.AddAttribute(interior);
    options.AddAttribute(absolute);
    options.AddAttribute(limit);
  }
  if (search == Grid)
  {
    options.AddAttribute(grid);
    options.AddAttribute(samplesX);
    options.AddAttribute(samplesY);
  }
  KORMathSetOfPointsND minima(2, 16);
  long found = 0;
  PointPatchDistance::pointEvaluations = 0;
  PointPatchDistance::intervalEvaluations = 0;
  for (auto _ : ioState)
    for (const PointPatchDistance& distance : distances)
    {
      if (search == Local)
      {
        KORMathMinimizeXY minimizer(&distance);
        const double start[2] = {0.5, 0.5};
        double reached[2];
        benchmark::DoNotOptimize(minimizer.LocalMinimization(patch, start, reached));
        benchmark::DoNotOptimize(reached);
        continue;
      }
      minima.Reset();
      benchmark::DoNotOptimize(distance.Minimize(patch, minima, &options));
      found += minima.GetNumberOfPoints();
    }
  CountPerCall(ioState, static_cast<long>(distances.size()));
  const double calls = static_cast<double>(ioState.iterations()) * static_cast<double>(distances.size());
  ioState.counters["minima/call"] = static_cast<double>(found) / calls;
  ioState.counters["points/call"] = static_cast<double>(PointPatchDistance::pointEvaluations) / calls;
  ioState.counters["boxes/call"] = static_cast<double>(PointPatchDistance::intervalEvaluations) / calls;
}
BENCHMARK(BM_PointPatchDistance)->Arg(AllMinima)->Arg(AbsoluteInterior)->Arg(Grid)->Arg(Local)
  ->Unit(benchmark::kMicrosecond);

// Rastrigin's function of two variables on [-5.12, 5.12]^2: about a hundred local minima, the global
// one 0 at the origin.
class Rastrigin : public KORMathGAOptimizer
{
public:
  double EvalFitness(const double* iX) override
  {
    double f = 20.0;
    for (int i = 0; i < 2; ++i)
      f += iX[i] * iX[i] - 10.0 * std::cos(2.0 * std::numbers::pi * iX[i]);
    return f;
  }
};

void BM_GeneticRastrigin(benchmark::State& ioState)
{
  Rastrigin ga;
  const double mins[] = {-5.12, -5.12};
  const double maxs[] = {5.12, 5.12};
  ga.SetIdemFitnessCount(25);
  ga.SetNumParams(2);
  ga.SetParamValLimits(mins, maxs);
  ga.SetProcess(3);
  ga.SetCrossValue(0.9);
  ga.SetMutatValue(1.0);
  ga.SetMaxNumber(150);
  ga.SetPopulationSize(ioState.range(0));
  ga.SetRefresh(2);
  for (auto _ : ioState)
    benchmark::DoNotOptimize(ga.Minimize());
  CountPerCall(ioState, 1);
  ioState.counters["evaluations"] = static_cast<double>(ga.GetNumberOfEvaluations());
  ioState.counters["fitness"] = ga.GetOptimumFitness();
}
BENCHMARK(BM_GeneticRastrigin)->Arg(20)->Arg(50)->Unit(benchmark::kMicrosecond);
} // namespace
