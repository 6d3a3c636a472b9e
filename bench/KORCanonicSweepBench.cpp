// Canonic profile sweep: a circle of radius 0.3 about a wavy cubic guide of 20 arcs, 12 long, tilted off
// every canonical direction and off the origin, in a container of resolution 3.3e-5 (sampling tolerance
// 1e-3). One iteration creates the operator, runs it (definition, marching, interpolation into sweep
// surfaces) and removes it with its surfaces. Counters: the surfaces made ("surfaces"), their poles
// ("poles") and the largest gap between the tube's radius and the distance of its points to the guide
// ("deviation"), measured once outside the timed loop on a 16 x 16 grid of each surface.

#include "KORCanonicProfileSweep.h"
#include "KORConstantLaw.h"
#include "KORCreateDistance.h"
#include "KORDistanceMinPtCrv.h"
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
#include "KORSurParam.h"
#include "KORSurface.h"
#include "KORTOVEntryPoints.h"

#include <benchmark/benchmark.h>

#include <algorithm>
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
    curve = factory->CreateNurbsCurve(knots, 0, KORMathSetOfPoints(count, poles.data()), nullptr,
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
  KORNurbsCurve* curve = nullptr;
  KORFrFCompositeCurve* guide = nullptr;
  KORLaw* radius = nullptr;
};

// One run of the operator: the surfaces it made, left in the container.
std::vector<KORSurface*> KORCanonicSweepBenchRun(KORCanonicSweepBenchGuide& iScene)
{
  KORCanonicProfileSweep* sweep = CreateCanonicProfileSweep(iScene.factory, iScene.guide, 2, nullptr, 0, iScene.guide,
                                                            nullptr, nullptr, 0, nullptr, nullptr, ADVANCED);
  sweep->SetRadiusLaw(iScene.radius);
  sweep->Run();
  std::vector<KORSurface*> made;
  sweep->BeginningExtrudedSweep();
  while (sweep->NextExtrudedSweep())
    for (long j = 0; j < sweep->GetNumberOfExtrudedSurfaces(); ++j)
      made.push_back(sweep->GetExtrudedSurfaces()[j]->GetSurface());
  Remove(sweep);
  return made;
}

// The largest | distance to the guide - 0.3 | over a grid of the surface.
double KORCanonicSweepBenchDeviation(KORCanonicSweepBenchGuide& iScene, KORSurface& iSurface)
{
  constexpr int samples = 16;
  double u0 = 0., v0 = 0., u1 = 0., v1 = 0.;
  iSurface.GetStartLimit().GetParams(u0, v0);
  iSurface.GetEndLimit().GetParams(u1, v1);
  double deviation = 0.;
  for (int i = 0; i <= samples; ++i)
    for (int j = 0; j <= samples; ++j)
    {
      const KORMathPoint point =
        iSurface.EvalPoint(iSurface.CreateParam(u0 + (u1 - u0) * i / samples, v0 + (v1 - v0) * j / samples));
      KORDistanceMinPtCrv* distance = CreateDistanceMin(iScene.factory, point, iScene.curve);
      deviation = std::max(deviation, std::fabs(distance->GetDistance() - 0.3));
      Remove(distance);
    }
  return deviation;
}

void BM_CanonicSweepCircleAlongCubicGuide(benchmark::State& ioState)
{
  KORCanonicSweepBenchGuide scene;
  for (auto _ : ioState)
    for (KORSurface* surface : KORCanonicSweepBenchRun(scene))
      if (surface)
        scene.factory->Remove(surface, KORITOVContainer::KORRemoveUnusedDependancies);
  const std::vector<KORSurface*> made = KORCanonicSweepBenchRun(scene);
  double poles = 0., deviation = 0.;
  for (KORSurface* surface : made)
    if (surface)
    {
      const KORKnotVector* u = surface->GetKnotVectorU();
      const KORKnotVector* v = surface->GetKnotVectorV();
      poles += u && v ? static_cast<double>(u->GetNumberOfControlPoints() * v->GetNumberOfControlPoints()) : 0.;
      deviation = std::max(deviation, KORCanonicSweepBenchDeviation(scene, *surface));
      scene.factory->Remove(surface, KORITOVContainer::KORRemoveUnusedDependancies);
    }
  ioState.counters["surfaces"] = static_cast<double>(made.size());
  ioState.counters["poles"] = poles;
  ioState.counters["deviation"] = deviation;
  if (made.size() != 1)
    ioState.SkipWithError("unexpected number of surfaces");
}
BENCHMARK(BM_CanonicSweepCircleAlongCubicGuide)->Unit(benchmark::kMillisecond);
} // namespace
