// Pooled plane/plane intersection operators created through the surface/surface creation function and
// removed: one at a time, and N alive at once (the pool's chunks and free list at work).

#include "KORCreateIntersection.h"
#include "KORGeoFactory.h"
#include "KORMathPlane.h"
#include "KORPlane.h"
#include "KORTOVEntryPoints.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace
{
struct TwoPlanes
{
  TwoPlanes()
    : factory(KORCreateTOVContainer(0.001)),
      plane1(factory->CreatePlane(KORMathPlane(KORMathPoint(0., 0., 0.), KORMathVector(0., 0., 1.)))),
      plane2(factory->CreatePlane(KORMathPlane(KORMathPoint(0., 0., 0.), KORMathVector(1., 0., 0.))))
  {
  }
  ~TwoPlanes() { KORCloseTOVContainer(factory); }

  KORGeoFactory* factory;
  KORPlane* plane1;
  KORPlane* plane2;
};

void BM_PlnPlnCreateRemove(benchmark::State& ioState)
{
  TwoPlanes planes;
  for (auto _ : ioState)
  {
    KORIntersectionSurSur* intersection = CreateIntersection(planes.factory, planes.plane1, planes.plane2, ADVANCED);
    benchmark::DoNotOptimize(intersection);
    Remove(intersection);
  }
}
BENCHMARK(BM_PlnPlnCreateRemove);

void BM_PlnPlnCreateRemoveMany(benchmark::State& ioState)
{
  TwoPlanes planes;
  const auto count = static_cast<std::size_t>(ioState.range(0));
  std::vector<KORIntersectionSurSur*> intersections(count);
  for (auto _ : ioState)
  {
    for (KORIntersectionSurSur*& intersection : intersections)
      intersection = CreateIntersection(planes.factory, planes.plane1, planes.plane2, ADVANCED);
    for (KORIntersectionSurSur*& intersection : intersections)
      Remove(intersection);
  }
  ioState.SetItemsProcessed(ioState.iterations() * ioState.range(0));
}
BENCHMARK(BM_PlnPlnCreateRemoveMany)->Arg(1000)->Arg(100000);
} // namespace
