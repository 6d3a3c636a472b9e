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

#include <vector>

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
  for (auto _ : state)
  {
    shuttle.drivable->BeginMove(&start);
    for (const KORMathTransformation& step : steps)
      shuttle.drivable->Move(&step);
    shuttle.drivable->EndMove(&steps.back());
    // What OK in the shuttle command does: the moves are kept.
    shuttle.drivable->ClearSavedPositions();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ShuttleMove)->Arg(1000)->Unit(benchmark::kMillisecond);
} // namespace
