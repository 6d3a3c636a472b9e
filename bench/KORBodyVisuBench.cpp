// Body representation: a prism of 1,666 sides (1,668 faces, 4,998 edges, 3,332 vertices) represented
// for the first time, its cells tessellated, and represented again from the meshes saved on its cells.

#include "KORBRepBody.h"
#include "KORBRepFactory.h"
#include "KORBRepMakers.h"
#include "KORI3DGeoVisu.h"
#include "KORMathPoint.h"
#include "KORRep.h"
#include "KORSurfacicRep.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace
{
constexpr int kSides = 1666;

// A prism and its 3D visualisation through the body's interfaces.
struct BenchPrismVisu
{
  KORBRepFactory factory;
  KORBRepBody* body = KORBRepMakers::MakePrism(factory, KORMathPoint(1., 2., 3.), kSides, 50., 10.);
  KORI3DGeoVisu* visu = nullptr;

  BenchPrismVisu()
  {
    void* answer = nullptr;
    if (body->QueryInterface(KORI3DGeoVisu::ClassId(), &answer) == S_OK)
      visu = static_cast<KORI3DGeoVisu*>(answer);
  }
  BenchPrismVisu(const BenchPrismVisu&) = delete;
  BenchPrismVisu& operator=(const BenchPrismVisu&) = delete;
  ~BenchPrismVisu()
  {
    if (visu)
      visu->Release();
    body->Release();
  }
};

// The faces of a representation (0 when there is none).
double BenchFaces(const KORRep* iRep)
{
  const auto* surfacic = dynamic_cast<const KORSurfacicRep*>(iRep);
  return surfacic ? static_cast<double>(surfacic->GetFaceCount()) : 0.;
}

void PrismBodyRepresented(benchmark::State& ioState)
{
  double faces = 0.;
  for (auto _ : ioState)
  {
    ioState.PauseTiming();
    auto prism = std::make_unique<BenchPrismVisu>();
    ioState.ResumeTiming();
    std::unique_ptr<KORRep> rep(prism->visu ? prism->visu->BuildRep() : nullptr);
    ioState.PauseTiming();
    faces = BenchFaces(rep.get());
    rep.reset();
    prism.reset();
    ioState.ResumeTiming();
  }
  ioState.counters["faces"] = faces;
}
BENCHMARK(PrismBodyRepresented)->Unit(benchmark::kMillisecond);

void PrismBodyFromTheCache(benchmark::State& ioState)
{
  BenchPrismVisu prism;
  if (!prism.visu)
  {
    ioState.SkipWithError("no visualisation of the body");
    return;
  }
  std::unique_ptr<KORRep>(prism.visu->BuildRep()).reset();
  double faces = 0.;
  for (auto _ : ioState)
  {
    std::unique_ptr<KORRep> rep(prism.visu->BuildRep());
    ioState.PauseTiming();
    faces = BenchFaces(rep.get());
    rep.reset();
    ioState.ResumeTiming();
  }
  ioState.counters["faces"] = faces;
}
BENCHMARK(PrismBodyFromTheCache)->Unit(benchmark::kMillisecond);
} // namespace
