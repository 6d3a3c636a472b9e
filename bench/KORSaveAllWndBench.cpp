// The Save All window's list of a session of 1,000 documents (new, saved and changed, saved and
// unchanged, read-only, in turn): the entries indexed by name and the rows, states and legend
// refreshed, in both modes. Aim: under 10 ms.

#include "KORDocument.h"
#include "KORFeatureDocument.h"
#include "KORListPtrKORSaveDocEntry.h"
#include "KORSaveAllWnd.h"
#include "KORSaveDocEntry.h"
#include "KORSession.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
std::vector<std::unique_ptr<KORSaveDocEntry>> BenchSaveAllEntries(int iCount)
{
  std::vector<std::unique_ptr<KORSaveDocEntry>> entries;
  for (int i = 0; i < iCount; ++i)
  {
    const std::string name = "/work/session/part" + std::to_string(i) + ".part";
    KORDocument* document = KORDocument::Create("part", name.c_str());
    const int kind = i % 4;
    document->SetSaveFlag(kind != 0);
    document->SetDirty(kind != 2);
    document->SetReadOnly(kind == 3);
    entries.push_back(std::make_unique<KORSaveDocEntry>(document));
  }
  return entries;
}

void BM_SaveAllWindowList(benchmark::State& state)
{
  KORSession::Delete_Session();
  KORSession::Create_Session("bench save all");
  const std::vector<std::unique_ptr<KORSaveDocEntry>> owned = BenchSaveAllEntries(static_cast<int>(state.range(0)));
  KORListPtrKORSaveDocEntry entries(static_cast<int>(owned.size()));
  for (const auto& entry : owned)
    entries.Append(entry.get());
  KORSaveAllWnd window(static_cast<int>(state.range(1)));
  for (auto _ : state)
  {
    if (window.SetEntries(&entries) != S_OK)
      state.SkipWithError("the list was not filled");
    benchmark::DoNotOptimize(window.GetList());
  }
  state.SetComplexityN(state.range(0));
  KORSession::Delete_Session();
}
} // namespace

BENCHMARK(BM_SaveAllWindowList)
  ->ArgsProduct({{250, 1000, 4000}, {0, 1}})
  ->ArgNames({"documents", "mode"})
  ->Unit(benchmark::kMillisecond);
