// Canonic profile sweep: a circle of radius 0.3 about a wavy cubic guide of 20 arcs, 12 long, tilted off
// every canonical direction and off the origin, in a container of resolution 3.3e-5 (sampling tolerance
// 1e-3). One iteration creates the operator, runs it (definition, marching, interpolation into sweep
// surfaces) and removes it with its surfaces.

#include "KORCanonicProfileSweep.h"
#include "KORConstantLaw.h"
#include "KORExtrudedSweepSurface.h"
#include "KORFrFCompositeCurve.h"
#include "KORFrFCreateCompositeCurve.h"
#include "KORGeoFactory.h"
#include "KORITOVContainer.h"
#include "KORKnotVector.h"
#include "KORMathAxis.h"
#include "KORMathDirection.h"
#include "KORMathSetOfPoints.h"
#include "KORNurbsCurve.h"
#include "KORParameterizationOption.h"
#include "KORSurface.h"
#include "KORTOVEntryPoints.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace
{
struct KORCanonicSweepBenchGuide
{
  KORCanonicSweepBenchGuide() : factory(KORCreateTOVContainer(3.3e-5))
  {
    const KORMathDirection first(2. / 3., 1. / 3., -2. / 3.);
    const KORMathDirection second(1. / 3., 2. / 3., 2. / 3.);
    const KORMathAxis axis(KORMathPoint(4., -3., 7.), first, second, first ^ second);
    std::vector<KORMathPoint> poles;
    for (int k = 0; k < 23; ++k)
    {
      const double s = k / 22.;
      poles.push_back(axis.EvalPoint(0.8 * std::sin(3. * s), 0.6 * std::cos(2. * s), 12. * s));
    }
    const long count = static_cast<long>(poles.size());
    const KORKnotVector knots(3, 0, count - 3, 0., 1.);
    KORNurbsCurve* curve = factory->CreateNurbsCurve(knots, 0, KORMathSetOfPoints(count, poles.data()), nullptr,
                                                     KORParameterizationAsGiven);
    guide = CreateCompositeCurve(curve);
    radius = factory->CreateConstantLaw(0., 1., 0.3);
  }
  ~KORCanonicSweepBenchGuide()
  {
    Remove(guide);
    KORCloseTOVContainer(factory);
  }
  KORCanonicSweepBenchGuide(const KORCanonicSweepBenchGuide&) = delete;
  KORCanonicSweepBenchGuide& operator=(const KORCanonicSweepBenchGuide&) = delete;

  KORGeoFactory* factory;
  KORFrFCompositeCurve* guide = nullptr;
  KORLaw* radius = nullptr;
};

void BM_CanonicSweepCircleAlongCubicGuide(benchmark::State& ioState)
{
  KORCanonicSweepBenchGuide scene;
  long surfaces = 0;
  for (auto _ : ioState)
  {
    KORCanonicProfileSweep* sweep = CreateCanonicProfileSweep(scene.factory, scene.guide, 2, nullptr, 0, scene.guide,
                                                              nullptr, nullptr, 0, nullptr, nullptr, ADVANCED);
    sweep->SetRadiusLaw(scene.radius);
    sweep->Run();
    std::vector<KORSurface*> made;
    sweep->BeginningExtrudedSweep();
    while (sweep->NextExtrudedSweep())
      for (long j = 0; j < sweep->GetNumberOfExtrudedSurfaces(); ++j)
        made.push_back(sweep->GetExtrudedSurfaces()[j]->GetSurface());
    Remove(sweep);
    surfaces = static_cast<long>(made.size());
    for (KORSurface* surface : made)
      if (surface)
        scene.factory->Remove(surface, KORITOVContainer::KORRemoveUnusedDependancies);
  }
  if (surfaces != 1)
    ioState.SkipWithError("unexpected number of surfaces");
}
BENCHMARK(BM_CanonicSweepCircleAlongCubicGuide)->Unit(benchmark::kMillisecond);
} // namespace
