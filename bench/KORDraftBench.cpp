// The draft surface computer on a planar cubic B-spline curve of 100 arcs, pulled normal to its plane
// at 5 degrees with lengths 0 and 2 in precise mode: its draft curve, its sampled and interpolated
// rails and the draft surface the factory makes of them.

#include "KORCreateDraft.h"
#include "KORCurve.h"
#include "KORDraftSurface.h"
#include "KORDraftSurfaceComputer.h"
#include "KORGeoFactory.h"
#include "KORKnotVector.h"
#include "KORMathDirection.h"
#include "KORMathSetOfPoints.h"
#include "KORMathSetOfPointsND.h"
#include "KORNurbsCurve.h"
#include "KORParameterizationOption.h"
#include "KORTOVEntryPoints.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace
{
constexpr long kDraftBenchArcs = 100;

// A wave of the plane z = 0 over [0, 100], its poles one apart in x.
KORCurve* DraftBenchWave(KORGeoFactory* iFactory)
{
  std::vector<KORMathPoint> poles;
  for (long i = 0; i < kDraftBenchArcs + 3; ++i)
    poles.emplace_back(static_cast<double>(i), i % 2 == 0 ? 0.4 : -0.4, 0.);
  const KORKnotVector knots(3, 0, kDraftBenchArcs, 0.0, 1.0);
  return iFactory->CreateNurbsCurve(knots, 0, KORMathSetOfPoints(static_cast<long>(poles.size()), poles.data()),
                                    nullptr, KORParameterizationAsGiven);
}

void BM_DraftSurfaceComputerOnCubic(benchmark::State& ioState)
{
  KORGeoFactory* factory = KORCreateTOVContainer(0.001);
  KORCurve* wave = DraftBenchWave(factory);
  long runs = 0;
  long nodes = 0;
  for (auto _ : ioState)
  {
    KORDraftSurfaceComputer* computer =
      CreateDraftSurfaceComputer(factory, wave, 1, KORMathDirection(0., 0., 1.), 5., 0., 2., nullptr, nullptr);
    double low = 0.;
    double high = 0.;
    benchmark::DoNotOptimize(computer->GetLengthRange(&low, &high));
    KORMathSetOfPointsND* mapping = nullptr;
    KORDraftSurface* draft = computer->GetDraftSurface(mapping);
    benchmark::DoNotOptimize(draft);
    nodes = mapping->GetNumberOfPoints();
    delete mapping;
    Remove(computer);
    if (++runs % 100 == 0)
    {
      // The results pile up in the container: a fresh one now and then.
      ioState.PauseTiming();
      KORCloseTOVContainer(factory);
      factory = KORCreateTOVContainer(0.001);
      wave = DraftBenchWave(factory);
      ioState.ResumeTiming();
    }
  }
  KORCloseTOVContainer(factory);
  // The rails' interpolation nodes of the last run (the mapping holds one pair per node).
  ioState.counters["nodes"] = static_cast<double>(nodes);
}
BENCHMARK(BM_DraftSurfaceComputerOnCubic)->Unit(benchmark::kMillisecond);
} // namespace
