// Normal projection of a point onto a surface through the point/surface engine in projection mode
// (every foot): planes, cylinders, spheres, cones and tori in closed form, and a surface of revolution
// of a circular arc reduced to its profile. 64 points around each surface; ns/op is per point.

#include "KORBenchSupport.h"
#include "KORCircle.h"
#include "KORCone.h"
#include "KORCylinder.h"
#include "KORGeoFactory.h"
#include "KORMathAxis.h"
#include "KORMathPlane.h"
#include "KORPlane.h"
#include "KORPtSurCanonic.h"
#include "KORPtSurRevol.h"
#include "KORRevolutionSurface.h"
#include "KORSphere.h"
#include "KORTOVEntryPoints.h"
#include "KORTorus.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

namespace
{
constexpr long kPointCount = 64;

struct PointSurfaceScene
{
  PointSurfaceScene() : factory(KORCreateTOVContainer(0.001))
  {
    const double pi = std::numbers::pi;
    const KORMathAxis axis(KORMathPoint(0.5, -1., 2.), KORMathVector(1., 0., 0.), KORMathVector(0., 1., 0.),
                           KORMathVector(0., 0., 1.));
    surfaces = {
      factory->CreatePlane(KORMathPlane(KORMathPoint(), KORMathVector(0., 0.6, 0.8))),
      factory->CreateCylinder(axis, 2., -5., 5., 0., 2. * pi),
      factory->CreateSphere(axis, 2.),
      factory->CreateCone(axis, 1., pi / 3., 0., 2. * pi, 0., 6.),
      factory->CreateTorus(axis, 5., 0., 2. * pi, 1., 0., 2. * pi),
    };
    KORCircle* arc = factory->CreateCircle(
      2., KORMathPlane(KORMathPoint(5., 0., 0.), KORMathVector(1., 0., 0.), KORMathVector(0., 0., 1.)), -2., 2.);
    surfaces.push_back(factory->CreateRevolutionSurface(arc, axis, 0., 2. * pi));
    for (long i = 0; i < kPointCount; ++i)
      points.emplace_back(6. * std::sin(1.3 * i), 6. * std::cos(0.7 * i), 3. * std::sin(0.45 * i + 0.2));
  }
  ~PointSurfaceScene() { KORCloseTOVContainer(factory); }

  KORGeoFactory* factory;
  std::vector<KORSurface*> surfaces;
  std::vector<KORMathPoint> points;
};

void BM_NormalProjectionPtSur(benchmark::State& ioState)
{
  PointSurfaceScene scene;
  KORSurface* surface = scene.surfaces[static_cast<size_t>(ioState.range(0))];
  std::unique_ptr<KORPtSur> engine;
  if (ioState.range(0) < 5)
    engine = std::make_unique<KORPtSurCanonic>(scene.factory, scene.points[0], surface);
  else
    engine = std::make_unique<KORPtSurRevol>(scene.factory, scene.points[0], surface);
  engine->SetProjMode(true);
  for (auto _ : ioState)
    for (const KORMathPoint& point : scene.points)
    {
      engine->SetPoint(point);
      engine->Run();
      benchmark::DoNotOptimize(engine->GetNumberOfPoints());
    }
  KORBenchNanosecondsPerOperation(ioState, kPointCount);
}
BENCHMARK(BM_NormalProjectionPtSur)->ArgName("plane|cylinder|sphere|cone|torus|revolution")->DenseRange(0, 5);
} // namespace
