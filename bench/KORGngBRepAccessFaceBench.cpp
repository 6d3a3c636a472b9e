// B-rep access by name, faces: a 1,666-sided prism (10,000 named cells) named and filleted along one
// side edge; a face label stored before the fillet found again on the filleted body (GetBrep), and a
// face of the filleted body selected (partitions, limits, label).
#include "KORBRepBody.h"
#include "KORBRepEdge.h"
#include "KORBRepFace.h"
#include "KORBRepFactory.h"
#include "KORBRepMakers.h"
#include "KORBRepOperations.h"
#include "KORBrpGraph.h"
#include "KORBrpScope.h"
#include "KORMathPoint.h"
#include "KORProcReport.h"
#include "KORReportAppliElt.h"
#include "KORReportRsur.h"
#include "KORReportTopoAccess.h"
#include "KORTOVJournalList.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace
{
// The named prism, filleted as feature 2; one lateral face away from the fillet is kept picked.
class KORBenchFacePrism
{
public:
  KORBenchFacePrism()
  {
    KORReportTopoAccess::GetTopoReportType(KORReportTopoAccess::NewTopoReport);
    {
      KORProcReport report(_graph, nullptr, 0);
      _body = KORBRepMakers::MakePrism(_factory, KORMathPoint(1., 2., 3.), 1666, 50., 10.,
                                       report.GetTOVJournal()->CastToReportList());
      _made = std::make_unique<KORReportAppliElt>(1L, KORBaseUnknown_var(_body), 1);
      report.Store(_made.get(), nullptr, 0);
    }
    _face = _body->GetFaces()[800];
    KORReportRsur picked(KORBaseUnknown_var(_face), _graph->FindScope(1L));
    _stored.reset(picked.GetExtendedLabel());
    KORBRepEdge* side = nullptr;
    for (KORBRepEdge* edge : _body->GetEdges())
    {
      const auto& up = _body->GetUpward(edge);
      if (up.size() == 2 && up[0].first != _body->GetFaces()[0] && up[1].first != _body->GetFaces()[0] &&
          up[0].first != _body->GetFaces()[1] && up[1].first != _body->GetFaces()[1])
      {
        side = edge;
        break;
      }
    }
    KORReportAppliElt* operands[] = {_made.get()};
    KORProcReport report(_graph, operands, 1);
    KORBRepOperations::FilletEdge(_body, side, 0.01, report.GetTOVJournal()->CastToReportList());
    _filleted = std::make_unique<KORReportAppliElt>(2L, KORBaseUnknown_var(_body), 1);
    report.Store(_filleted.get(), nullptr, 0);
  }
  ~KORBenchFacePrism()
  {
    _made.reset();
    _filleted.reset();
    _body->Release();
    _graph->Release();
  }
  KORBenchFacePrism(const KORBenchFacePrism&) = delete;
  KORBenchFacePrism& operator=(const KORBenchFacePrism&) = delete;

  KORBrpScope* Filleted() const { return _graph->FindScope(2L); }
  const KORString& Stored() const { return *_stored; }
  KORBaseUnknown_var Face() const { return KORBaseUnknown_var(_body->GetFaces()[800]); }

private:
  KORBRepFactory _factory;
  KORBrpGraph* _graph = new KORBrpGraph;
  KORBRepBody* _body = nullptr;
  KORBRepFace* _face = nullptr;
  std::unique_ptr<KORReportAppliElt> _made;
  std::unique_ptr<KORReportAppliElt> _filleted;
  std::unique_ptr<KORString> _stored;
};

KORBenchFacePrism& KORBenchPrism()
{
  static KORBenchFacePrism prism;
  return prism;
}

void FindStoredFace(benchmark::State& ioState)
{
  KORBenchFacePrism& prism = KORBenchPrism();
  for (auto _ : ioState)
  {
    KORReportRsur face(&prism.Stored());
    std::unique_ptr<KORListValKORBaseUnknown_var> cells(face.GetBrep(prism.Filleted(), nullptr));
    benchmark::DoNotOptimize(cells->Size());
  }
}
BENCHMARK(FindStoredFace)->Unit(benchmark::kMillisecond);

void SelectFace(benchmark::State& ioState)
{
  KORBenchFacePrism& prism = KORBenchPrism();
  const KORBaseUnknown_var face = prism.Face();
  for (auto _ : ioState)
  {
    KORReportRsur picked(face, prism.Filleted());
    std::unique_ptr<KORString> label(picked.GetExtendedLabel());
    benchmark::DoNotOptimize(label->GetLengthInChar());
  }
}
BENCHMARK(SelectFace)->Unit(benchmark::kMillisecond);
} // namespace
