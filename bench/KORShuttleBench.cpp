// A shuttle of 1,000 products moved with the compass: BeginMove, 100 Move and EndMove, as a drag of
// the compass gives them. The steps redraw the products' representations; the end writes each
// product's position once.
#include "KORFeature.h"
#include "KORFeatureDocument.h"
#include "KORISiList.h"
#include "KORISiShuttle.h"
#include "KORISiShuttleFactory.h"
#include "KORMathLine.h"
#include "KORMathPoint.h"
#include "KORMathTransformation.h"
#include "KORMathVector.h"
#include "KORSiFiContShuttle.h"
#include "KORSiFiShuttle_SiDrivableObject.h"
#include "KORSiLaList_SiList.h"
#include "KORSiMuProduct.h"
#include "KORSiMuSphere.h"
#include "KORUnicodeString.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

// Counts the allocations of the process, so that the steps of a drag can show they make none.
namespace
{
std::atomic<long> KORShuttleBenchAllocations{0};
}
void* operator new(std::size_t iSize)
{
  KORShuttleBenchAllocations.fetch_add(1, std::memory_order_relaxed);
  if (void* memory = std::malloc(iSize ? iSize : 1))
    return memory;
  throw std::bad_alloc();
}
void operator delete(void* iMemory) noexcept { std::free(iMemory); }
void operator delete(void* iMemory, std::size_t) noexcept { std::free(iMemory); }

namespace
{
struct ShuttleOfProducts
{
  explicit ShuttleOfProducts(int iCount)
  {
    KORISiList* list = KORSiLaList_SiList::CreateList(document, KORUnicodeString("Products"), 1);
    for (int i = 0; i < iCount; ++i)
    {
      const KORMathTransformation place =
        KORMathTransformation(KORMathVector(i % 10, (i / 10) % 10, i / 100)) *
        KORMathTransformation(0.01 * i, KORMathLine(KORMathPoint(), KORMathVector(1, 1, 2)));
      KORFeature* product =
        KORSiMuProduct::Create(document, "Product", place, KORSiMuSphere{KORMathPoint(0, 0, 0), 0.4}, nullptr, 1);
      list->AddObject(product, -1, 0);
    }
    KORISiShuttleFactory* factory = KORSiFiContShuttle::GetFactory(document);
    shuttle = factory ? factory->NewShuttle(KORUnicodeString("Shuttle"), list) : nullptr;
    if (factory)
      factory->Release();
    list->Release();
    drivable = shuttle ? KORSiFiShuttle_SiDrivableObject::Of(shuttle) : nullptr;
  }
  ~ShuttleOfProducts()
  {
    if (shuttle)
      shuttle->Release();
    document->Release();
  }
  KORFeatureDocument* document = new KORFeatureDocument();
  KORISiShuttle* shuttle = nullptr;
  KORSiFiShuttle_SiDrivableObject* drivable = nullptr;
};

// A drag: each step turns a little further about a tilted axis and moves along it.
void BM_ShuttleMove(benchmark::State& state)
{
  ShuttleOfProducts shuttle(static_cast<int>(state.range(0)));
  if (!shuttle.drivable)
  {
    state.SkipWithError("no shuttle");
    return;
  }
  const KORMathLine axis(KORMathPoint(1, 2, 3), KORMathVector(1, 1, 2));
  std::vector<KORMathTransformation> steps;
  for (int k = 1; k <= 100; ++k)
    steps.push_back(KORMathTransformation(KORMathVector(0.001 * k, 0, 0)) * KORMathTransformation(0.002 * k, axis));
  const KORMathTransformation start;
  long stepAllocations = 0;
  for (auto _ : state)
  {
    shuttle.drivable->BeginMove(&start);
    const long beforeSteps = KORShuttleBenchAllocations.load(std::memory_order_relaxed);
    for (const KORMathTransformation& step : steps)
      shuttle.drivable->Move(&step);
    stepAllocations += KORShuttleBenchAllocations.load(std::memory_order_relaxed) - beforeSteps;
    shuttle.drivable->EndMove(&steps.back());
    // What OK in the shuttle command does: the moves are kept.
    shuttle.drivable->ClearSavedPositions();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
  state.counters["allocations_per_step"] =
    static_cast<double>(stepAllocations) / static_cast<double>(state.iterations() * steps.size());
}
BENCHMARK(BM_ShuttleMove)->Arg(1000)->Unit(benchmark::kMillisecond);
} // namespace
