// Exact conversion to NURBS through the creation function: a surface of revolution of a 20-arc cubic
// profile (5 rad) and a torus; the operator is made, run and removed (with its result) at every
// iteration. Counters: the surfaces made, their poles, and the largest distance between the input and
// the result at the same parameters (sampled once, after the timing).
#include "KORBenchSupport.h"
#include "KORConvertSurToNurbsSur.h"
#include "KORKnotVector.h"
#include "KORMathAxis.h"
#include "KORNurbsSurface.h"
#include "KORRevolutionSurface.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORTOVEntryPoints.h"
#include "KORTorus.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
// An axis off the origin and tilted, so that no coordinate happens to vanish.
KORMathAxis ConversionBenchAxis()
{
  const KORMathVector z(0.2, -0.3, 1.0);
  const KORMathVector x = KORMathVector(1.0, 0.0, 0.0) ^ z;
  const KORMathVector zUnit = z * (1.0 / z.Norm());
  const KORMathVector xUnit = x * (1.0 / x.Norm());
  return KORMathAxis(KORMathPoint(1.0, 2.0, -0.5), xUnit, zUnit ^ xUnit, zUnit);
}

// The distance of a point to the surface, when known in closed form; negative: compare at the same
// parameters instead.
using ConversionBenchDistance = double (*)(const KORMathPoint&);

// The result's poles and its largest distance to the input on a 21 x 21 grid: of the result's limits
// measured in closed form, or of the input's limits compared at the same parameters.
void ConversionBenchCount(benchmark::State& ioState, KORGeoFactory* iFactory, const KORSurface& iSurface,
                          ConversionBenchDistance iDistance)
{
  KORConvertSurToNurbsSur* conversion = CreateConvertSurToNurbsSur(iFactory, iSurface, BASIC);
  const KORNurbsSurface* result = conversion->GetNurbsSurface();
  const long poles = result ? result->GetKnotVectorU()->GetNumberOfControlPoints() *
                                result->GetKnotVectorV()->GetNumberOfControlPoints()
                            : 0;
  const KORSurface& sampled = iDistance && result ? *result : iSurface;
  KORSurLimits limits;
  sampled.GetLimits(limits);
  double uL = 0, vL = 0, uH = 0, vH = 0;
  limits.GetExtremities(uL, vL, uH, vH);
  double deviation = 0.0;
  for (int i = 0; result && i <= 20; ++i)
    for (int j = 0; j <= 20; ++j)
    {
      KORSurParam param;
      sampled.CreateParam(uL + (uH - uL) * i / 20.0, vL + (vH - vL) * j / 20.0, param);
      KORMathPoint expected, got;
      sampled.EvalPoint(param, expected);
      if (iDistance)
      {
        deviation = std::max(deviation, iDistance(expected));
        continue;
      }
      result->EvalPoint(conversion->ComputeNewParameter(param), got);
      deviation = std::max(deviation, (got - expected).Norm());
    }
  ioState.counters["solutions"] = result ? 1.0 : 0.0;
  ioState.counters["poles"] = static_cast<double>(poles);
  ioState.counters["deviation"] = deviation;
  Remove(conversion);
}

void ConversionBenchRun(benchmark::State& ioState, KORGeoFactory* iFactory, const KORSurface& iSurface,
                        ConversionBenchDistance iDistance = nullptr)
{
  for (auto _ : ioState)
  {
    KORConvertSurToNurbsSur* conversion = CreateConvertSurToNurbsSur(iFactory, iSurface, BASIC);
    benchmark::DoNotOptimize(conversion);
    Remove(conversion);
  }
  ConversionBenchCount(ioState, iFactory, iSurface, iDistance);
}

void BM_RevolutionSurfaceToNurbs(benchmark::State& ioState)
{
  KORGeoFactory* factory = KORCreateTOVContainer(0.001);
  const long arcs = 20;
  const KORKnotVector knots(3, 0, arcs, 0.0, 1.0);
  std::vector<KORMathPoint> poles;
  for (long i = 0; i < arcs + 3; ++i)
    poles.emplace_back(3.0 + std::sin(0.9 * i), 0.0, 0.5 * i);
  KORCurve* profile = factory->CreateNurbsCurve(knots, 0, KORMathSetOfPoints(arcs + 3, poles.data()), nullptr,
                                                KORParameterizationAsGiven);
  const KORMathAxis axis(KORMathPoint(0.0, 0.0, 0.0), KORMathVector(1.0, 0.0, 0.0), KORMathVector(0.0, 1.0, 0.0),
                         KORMathVector(0.0, 0.0, 1.0));
  KORRevolutionSurface* surface = factory->CreateRevolutionSurface(profile, axis, 0.0, 5.0);
  ConversionBenchRun(ioState, factory, *surface);
  KORCloseTOVContainer(factory);
}
BENCHMARK(BM_RevolutionSurfaceToNurbs)->Unit(benchmark::kMicrosecond);

// A whole torus (radii 5 and 1.5) about a tilted axis.
double ConversionBenchTorusDistance(const KORMathPoint& iPoint)
{
  const KORMathAxis axis = ConversionBenchAxis();
  const KORMathVector d = iPoint - axis.GetOrigin();
  const double along = d * axis.GetThirdDirection();
  const double radial = (d - along * axis.GetThirdDirection()).Norm();
  return std::fabs(std::hypot(radial - 5.0, along) - 1.5);
}

void BM_TorusToNurbs(benchmark::State& ioState)
{
  KORGeoFactory* factory = KORCreateTOVContainer(0.001);
  KORTorus* torus = factory->CreateTorus(ConversionBenchAxis(), 5.0, 0.0, 2.0 * M_PI, 1.5, 0.0, 2.0 * M_PI);
  ConversionBenchRun(ioState, factory, *torus, ConversionBenchTorusDistance);
  KORCloseTOVContainer(factory);
}
BENCHMARK(BM_TorusToNurbs)->Unit(benchmark::kMicrosecond);
} // namespace
