// Store of a fillet: a prism over a 1,666-gon named as a body without history (9,998 nodes), one of its
// lateral edges filleted under a procedural report; the time of Store alone.
#include "KORBRepBody.h"
#include "KORBRepEdge.h"
#include "KORBRepFactory.h"
#include "KORBRepMakers.h"
#include "KORBRepOperations.h"
#include "KORBrpGraph.h"
#include "KORMathPoint.h"
#include "KORProcReport.h"
#include "KORReportAppliElt.h"
#include "KORTOVJournalList.h"

#include <benchmark/benchmark.h>

namespace
{
void StoreOfAFilletOnAPrism(benchmark::State& ioState)
{
  for (auto _ : ioState)
  {
    ioState.PauseTiming();
    KORBRepFactory factory;
    auto* graph = new KORBrpGraph;
    KORBRepBody* body = KORBRepMakers::MakePrism(factory, KORMathPoint(1., 2., 3.), 1666, 50., 10.);
    KORReportAppliElt prism(1L, KORBaseUnknown_var(body), 1);
    prism.CreateScope(graph);
    prism.CreateNodes(graph);
    KORReportAppliElt* operands[] = {&prism};
    KORReportAppliElt result(2L, KORBaseUnknown_var(body), 1);
    auto* report = new KORProcReport(graph, operands, 1);
    KORCell* edge = body->FindEdgeBetween(body->GetFaces()[2], body->GetFaces()[3]);
    KORBRepOperations::FilletEdge(body, edge, 0.01, report->GetTOVJournal()->CastToReportList());
    ioState.ResumeTiming();

    report->Store(&result, nullptr, 0);

    ioState.PauseTiming();
    benchmark::DoNotOptimize(graph->GetNbNodes());
    delete report;
    body->Release();
    graph->Release();
    ioState.ResumeTiming();
  }
}
} // namespace

BENCHMARK(StoreOfAFilletOnAPrism)->Unit(benchmark::kMillisecond);
