// Bi-rail sweep, end to end per iteration: a cubic profile of 20 poles between two wavy rails of 20 cubic
// arcs each, in a container of resolution 3.3e-5 (sampling tolerance about 1e-3): the operator is created
// and run (BASIC), its surfaces are removed from the container and the operator is freed. Counters: the
// surfaces ("surfaces"), their poles ("poles") and the largest distance of the surface's edges to the
// rails ("deviation": on the pair of opposite edges that lies on them), measured once outside the timed loop.

#include "KORBiRailSweep.h"
#include "KORCreateDistance.h"
#include "KORDistanceMinPtCrv.h"
#include "KORExtrudedSweepSurface.h"
#include "KORFrFCompositeCurve.h"
#include "KORFrFCreateCompositeCurve.h"
#include "KORGeoFactory.h"
#include "KORGeoFactoryImpl.h"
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
#include <functional>
#include <numbers>
#include <vector>

namespace
{
// Two rails, 12 and 14 long and 3 apart, in a frame tilted off every canonical direction and off the origin,
// and a profile arching between their starts in the plane normal to them.
struct KORBiRailBenchScene
{
  KORBiRailBenchScene() : factory(KORCreateTOVContainer(3.3e-5))
  {
    const KORMathDirection first(2. / 3., 1. / 3., -2. / 3.);
    const KORMathDirection second(1. / 3., 2. / 3., 2. / 3.);
    axis = KORMathAxis(KORMathPoint(4., -3., 7.), first, second, first ^ second);
    for (int g = 0; g < 2; ++g)
    {
      // The second rail runs a little past the master's ends, where the tilted section planes meet it.
      std::vector<KORMathPoint> poles;
      for (int k = 0; k < 23; ++k)
      {
        const double s = k / 22.;
        poles.push_back(axis.EvalPoint(3. * g + 0.3 * std::sin(3. * s + g), 0.4 * std::cos(2. * s) + 0.5 * g * s,
                                       g ? 14. * s - 1. : 12. * s));
      }
      railCurves[g] = Nurbs(poles);
      rails[g] = CreateCompositeCurve(railCurves[g]);
    }
    // From the first rail's start (0, 0.4, 0) to the second's (3 + 0.3 sin 1, 0.4, 0), arching up by 1.
    std::vector<KORMathPoint> poles;
    const double end = 3. + 0.3 * std::sin(1.);
    for (int k = 0; k < 20; ++k)
    {
      const double s = k / 19.;
      poles.push_back(axis.EvalPoint(end * s, 0.4 + std::sin(std::numbers::pi * s), 0.));
    }
    profile = CreateCompositeCurve(Nurbs(poles));
  }
  ~KORBiRailBenchScene()
  {
    Remove(profile);
    Remove(rails[0]);
    Remove(rails[1]);
    KORCloseTOVContainer(factory);
  }
  KORBiRailBenchScene(const KORBiRailBenchScene&) = delete;
  KORBiRailBenchScene& operator=(const KORBiRailBenchScene&) = delete;

  // A clamped uniform cubic curve on the poles.
  KORCurve* Nurbs(const std::vector<KORMathPoint>& iPoles) const
  {
    const long count = static_cast<long>(iPoles.size());
    const KORKnotVector knots(3, 0, count - 3, 0.0, 1.0);
    return factory->CreateNurbsCurve(knots, 0, KORMathSetOfPoints(count, iPoles.data()), nullptr,
                                     KORParameterizationAsGiven);
  }

  KORGeoFactory* factory;
  KORMathAxis axis;
  KORCurve* railCurves[2] = {nullptr, nullptr};
  KORFrFCompositeCurve* rails[2] = {nullptr, nullptr};
  KORFrFCompositeCurve* profile = nullptr;
};

// The operator's surfaces leave the container, so that every iteration starts from the same one; each
// surface is measured first when iMeasure is given.
long KORBiRailBenchClear(KORBiRailSweep& iSweep, KORGeoFactory* iFactory,
                         const std::function<void(KORSurface&)>& iMeasure = nullptr)
{
  long count = 0;
  iSweep.BeginningExtrudedSweep();
  while (iSweep.NextExtrudedSweep())
  {
    KORExtrudedSweepSurface** pieces = iSweep.GetExtrudedSurfaces();
    for (long j = 0; j < iSweep.GetNumberOfExtrudedSurfaces(); ++j)
      if (KORSurface* surface = pieces[j] ? pieces[j]->GetSweepSurface() : nullptr)
      {
        if (iMeasure)
          iMeasure(*surface);
        iFactory->Remove(surface, KORITOVContainer::KORRemoveUnusedDependancies);
        ++count;
      }
  }
  return count;
}

// The distance to the nearer rail of the point of the surface at (u, v).
double KORBiRailBenchGap(const KORBiRailBenchScene& iScene, const KORSurface& iSurface, double iU, double iV)
{
  const KORMathPoint point = iSurface.EvalPoint(iSurface.CreateParam(iU, iV));
  double nearest = HUGE_VAL;
  for (KORCurve* rail : iScene.railCurves)
  {
    KORDistanceMinPtCrv* distance = CreateDistanceMin(iScene.factory, point, rail);
    nearest = std::min(nearest, distance->GetDistance());
    Remove(distance);
  }
  return nearest;
}

// The largest gap to the rails along the two edges u = low and u = high, or along v = low and v = high,
// whichever pair lies on the rails.
double KORBiRailBenchDeviation(const KORBiRailBenchScene& iScene, const KORSurface& iSurface)
{
  constexpr int samples = 32;
  double u0 = 0., v0 = 0., u1 = 0., v1 = 0.;
  iSurface.GetStartLimit().GetParams(u0, v0);
  iSurface.GetEndLimit().GetParams(u1, v1);
  double alongU = 0., alongV = 0.;
  for (int i = 0; i <= samples; ++i)
  {
    const double u = u0 + (u1 - u0) * i / samples, v = v0 + (v1 - v0) * i / samples;
    alongU = std::max({alongU, KORBiRailBenchGap(iScene, iSurface, u, v0), KORBiRailBenchGap(iScene, iSurface, u, v1)});
    alongV = std::max({alongV, KORBiRailBenchGap(iScene, iSurface, u0, v), KORBiRailBenchGap(iScene, iSurface, u1, v)});
  }
  return std::min(alongU, alongV);
}

void KORBiRailSweepRun(benchmark::State& ioState)
{
  KORBiRailBenchScene scene;
  for (auto _ : ioState)
  {
    KORBiRailSweep* sweep = CreateBiRailSweep(scene.factory, scene.rails, scene.profile, BASIC);
    KORBiRailBenchClear(*sweep, scene.factory);
    Remove(sweep);
  }
  double poles = 0., deviation = 0.;
  KORBiRailSweep* sweep = CreateBiRailSweep(scene.factory, scene.rails, scene.profile, BASIC);
  const long surfaces = KORBiRailBenchClear(*sweep, scene.factory,
                                            [&](KORSurface& iSurface)
                                            {
                                              const KORKnotVector* u = iSurface.GetKnotVectorU();
                                              const KORKnotVector* v = iSurface.GetKnotVectorV();
                                              if (u && v)
                                                poles += static_cast<double>(u->GetNumberOfControlPoints() *
                                                                             v->GetNumberOfControlPoints());
                                              deviation = std::max(deviation, KORBiRailBenchDeviation(scene, iSurface));
                                            });
  Remove(sweep);
  ioState.counters["surfaces"] = static_cast<double>(surfaces);
  ioState.counters["poles"] = poles;
  ioState.counters["deviation"] = deviation;
}
BENCHMARK(KORBiRailSweepRun)->Unit(benchmark::kMillisecond);
} // namespace
