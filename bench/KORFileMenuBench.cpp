// The Save command's list of documents to save: a product of n documents in a session, each linking
// the next two (a chain with shortcuts, so every document is reached more than once) and the last
// back to the first (a cycle), all of them changed. n = 250 to 4,000: the time should grow as n.

#include "KORDocument.h"
#include "KORFileMenuDocuments.h"
#include "KORListPtrKORDocument.h"
#include "KORSession.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace
{
std::vector<KORDocument*> BenchLinkedDocuments(int iCount)
{
  std::vector<KORDocument*> documents;
  for (int i = 0; i < iCount; ++i)
  {
    const std::string name = "/work/product/part" + std::to_string(i) + ".part";
    KORDocument* document = KORDocument::Create("Part", name.c_str());
    document->SetSaveFlag(1);
    document->SetDirty(1);
    documents.push_back(document);
  }
  for (int i = 0; i < iCount; ++i)
  {
    documents[i]->AddLink(documents[(i + 1) % iCount]);
    documents[i]->AddLink(documents[(i + 2) % iCount]);
  }
  return documents;
}

void BM_SaveListOfLinkedDocuments(benchmark::State& state)
{
  KORSession::Delete_Session();
  KORSession::Create_Session("bench save list");
  const std::vector<KORDocument*> documents = BenchLinkedDocuments(static_cast<int>(state.range(0)));
  for (auto _ : state)
  {
    KORListPtrKORDocument list(static_cast<int>(documents.size()));
    KORListPtrKORDocument* filled = &list;
    GetListDocumentToSave(documents.front(), filled);
    if (list.Size() != static_cast<int>(documents.size()))
      state.SkipWithError("a document is missing from the list");
    benchmark::DoNotOptimize(list.Size());
  }
  state.SetComplexityN(state.range(0));
  KORSession::Delete_Session();
}
} // namespace

BENCHMARK(BM_SaveListOfLinkedDocuments)->Arg(250)->Arg(500)->Arg(1000)->Arg(2000)->Arg(4000)->Unit(benchmark::kMicrosecond)->Complexity();
