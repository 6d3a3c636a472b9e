// A legacy CSG solid uniting a chain of boxes converted into part features through the dictionary, as
// a user's conversion runs it: tree, check, migration of every node (a sketch and a pad per box, a
// union per entry), naming and report. 1e2 and 1e3 boxes; the time should grow linearly.
// A box drilled by a chain of subtractions, one thin cylinder per entry (a pocket each), 1e3 and 1e5
// entries: a history as deep as it is long, converted on the default stack.

#include "KORBaseUnknown.h"
#include "KORFormat.h"
#include "KORIConvertEntity.h"
#include "KORListPtrKORFormat.h"
#include "KORListValKORBaseUnknown_var.h"
#include "KORMmPartContainer.h"
#include "KOROlvModelBuilder.h"
#include "KORVABinding.h"

#include <benchmark/benchmark.h>

#include <array>
#include <vector>

namespace
{
// Boxes side by side along x, each entry uniting the union so far with the next box.
int UnionOfBoxes(KOROlvModelBuilder& ioBuilder, int iCount)
{
  std::vector<int> boxes;
  for (int i = 0; i < iCount; ++i)
    boxes.push_back(ioBuilder.Box({1.5 * i, 0.25 * (i % 3), 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 2, 3}));
  std::vector<std::array<int, 3>> history{{1, 1, 2}};
  for (int i = 2; i < iCount; ++i)
    history.push_back({1, -(i - 1), i + 1});
  return ioBuilder.Solid(boxes, history);
}

// A box less iHoles cylinders, each entry subtracting the next one from the entry before.
int DrilledBox(KOROlvModelBuilder& ioBuilder, int iHoles) { return ioBuilder.DrilledBox(iHoles); }

using SolidMaker = int (*)(KOROlvModelBuilder&, int);

void ConvertSolid(benchmark::State& ioState, SolidMaker iMake)
{
  KOROlvModelBuilder builder;
  const int solid = iMake(builder, static_cast<int>(ioState.range(0)));
  KORBaseUnknown* bound = KORVABindInterface(solid, KORIConvertEntity::ClassId(), 1);
  if (!bound)
  {
    ioState.SkipWithError("the legacy solid answers no conversion");
    return;
  }
  const KORIConvertEntity_var converter(static_cast<KORIConvertEntity*>(bound));
  bound->Release();
  KORFormat asked("KORVA_SPEC");
  KORListPtrKORFormat formats;
  formats.Append(&asked);
  size_t features = 0;
  for (auto _ : ioState)
  {
    ioState.PauseTiming();
    KORMmPartContainer* part = new KORMmPartContainer;
    ioState.ResumeTiming();
    const KORListValKORBaseUnknown_var answer = converter->ConvertEntity(&formats, part);
    benchmark::DoNotOptimize(answer.Size());
    ioState.PauseTiming();
    features = part->GetToolFeatures(part->GetMainTool()).size();
    part->Release();
    ioState.ResumeTiming();
  }
  ioState.counters["features"] = static_cast<double>(features);
  ioState.SetItemsProcessed(ioState.iterations() * ioState.range(0));
}

void BM_CSGConvertUnionOfBoxes(benchmark::State& ioState) { ConvertSolid(ioState, &UnionOfBoxes); }
void BM_CSGConvertDrilledBox(benchmark::State& ioState) { ConvertSolid(ioState, &DrilledBox); }
} // namespace

BENCHMARK(BM_CSGConvertUnionOfBoxes)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CSGConvertDrilledBox)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);
