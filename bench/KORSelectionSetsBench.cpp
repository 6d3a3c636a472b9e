#include "KORBRepBody.h"
#include "KORBRepBodySection.h"
#include "KORBRepEdge.h"
#include "KORBRepFace.h"
#include "KORBRepFactory.h"
#include "KORBRepMakers.h"
#include "KORFeature.h"
#include "KORFeatureDocument.h"
#include "KORListPtrKORSelectionSetPath.h"
#include "KORSelSetsContext.h"
#include "KORSelectionSetPath.h"
#include "KORXSO.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <vector>

namespace
{
class KORSelSetsBenchDocument : public KORFeatureDocument
{
public:
  KORSelSetsBenchDocument() { SetType("Part"); }
};

// A part document with a box body and one selection set of iMembers members, each a path of three
// elements: a feature, the body and one of its cells.
struct KORSelSetsBenchSet
{
  explicit KORSelSetsBenchSet(int iMembers)
  {
    KORFeature* pad = document->CreateFeature("Pad", "Pad.1");
    body = KORBRepMakers::MakeBox(factory, KORMathPoint(1., 2., 3.), 2., 3., 4.);
    KORAddDocumentBody(document, body);
    context.LocateSetsContainerOf(document);
    set = context.CreateSet("Large");
    std::vector<KORBaseUnknown*> cells(body->GetFaces().begin(), body->GetFaces().end());
    cells.insert(cells.end(), body->GetEdges().begin(), body->GetEdges().end());
    for (int i = 0; i < iMembers; ++i)
    {
      auto* path = new KORPathElement();
      path->AddChildElement(pad);
      path->AddChildElement(body);
      path->AddChildElement(cells[static_cast<size_t>(i) % cells.size()]);
      context.AddPathToSet(set, path);
      path->Release();
    }
  }
  ~KORSelSetsBenchSet()
  {
    set = nullptr;
    body->Release();
    document->Release();
  }

  KORFeatureDocument* document = new KORSelSetsBenchDocument();
  KORBRepFactory factory;
  KORBRepBody* body = nullptr;
  KORSelSetsContext context;
  KORIEarlySpec_var set;
};

// The members of a set rebuilt as paths (BuildSetPaths) and put into an emptied highlight set, as the
// sets panel shows a selected set; with iValidity, each path's validity is read first (it traces two lines on
// the standard output, sent to /dev/null meanwhile).
void KORSelSetsHighlight(benchmark::State& ioState, bool iValidity)
{
  const int members = static_cast<int>(ioState.range(0));
  KORSelSetsBenchSet fixture(members);
  KORXSO highlight;
  std::fflush(stdout);
  const int saved = ::dup(1);
  const int null = ::open("/dev/null", O_WRONLY);
  if (iValidity)
    ::dup2(null, 1);
  int shown = 0;
  KORListPtrKORSelectionSetPath paths(members);
  for (auto _ : ioState)
  {
    highlight.Empty();
    highlight.Reserve(members);
    paths.RemoveAll();
    fixture.context.BuildSetPaths(fixture.set, paths);
    for (int i = 1; i <= paths.Size(); ++i)
    {
      KORSelectionSetPath* path = paths[i];
      if (!iValidity || path->GetValidity() != 0)
        highlight.AddElement(path);
      path->Release();
    }
    highlight.EndAddElements();
    shown = highlight.GetSize();
  }
  std::fflush(stdout);
  ::dup2(saved, 1);
  ::close(saved);
  ::close(null);
  ioState.counters["paths"] = shown;
}
} // namespace

BENCHMARK_CAPTURE(KORSelSetsHighlight, paths, false)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(KORSelSetsHighlight, pathsWithValidity, true)->Arg(10000)->Unit(benchmark::kMillisecond);
