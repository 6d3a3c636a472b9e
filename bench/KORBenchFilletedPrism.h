#ifndef KORBenchFilletedPrism_h
#define KORBenchFilletedPrism_h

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
#include "KORReportTopoAccess.h"
#include "KORTOVJournalList.h"

#include <memory>

// What the naming benchmarks share: a 1,666-sided prism (10,000 named cells) named as feature 1; Fillet
// rounds its first side edge (between two lateral faces) as feature 2. Fewer sides scale the scope down.
class KORBenchFilletedPrism
{
public:
  explicit KORBenchFilletedPrism(int iSides = 1666)
  {
    KORReportTopoAccess::GetTopoReportType(KORReportTopoAccess::NewTopoReport);
    KORProcReport report(_graph, nullptr, 0);
    _body = KORBRepMakers::MakePrism(_factory, KORMathPoint(1., 2., 3.), iSides, 50., 10.,
                                     report.GetTOVJournal()->CastToReportList());
    _made = std::make_unique<KORReportAppliElt>(1L, KORBaseUnknown_var(_body), 1);
    report.Store(_made.get(), nullptr, 0);
  }
  ~KORBenchFilletedPrism()
  {
    _made.reset();
    _filleted.reset();
    _body->Release();
    _graph->Release();
  }
  KORBenchFilletedPrism(const KORBenchFilletedPrism&) = delete;
  KORBenchFilletedPrism& operator=(const KORBenchFilletedPrism&) = delete;

  void Fillet()
  {
    KORBRepEdge* side = nullptr;
    const KORBRepFace* top = _body->GetFaces()[0];
    const KORBRepFace* bottom = _body->GetFaces()[1];
    for (KORBRepEdge* edge : _body->GetEdges())
    {
      const auto& up = _body->GetUpward(edge);
      if (up.size() == 2 && up[0].first != top && up[1].first != top && up[0].first != bottom &&
          up[1].first != bottom)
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

  KORBRepBody* Body() const { return _body; }
  KORBrpGraph* Graph() const { return _graph; }
  KORBrpScope* Made() const { return _graph->FindScope(1L); }
  KORBrpScope* Filleted() const { return _graph->FindScope(2L); }

private:
  KORBRepFactory _factory;
  KORBrpGraph* _graph = new KORBrpGraph;
  KORBRepBody* _body = nullptr;
  std::unique_ptr<KORReportAppliElt> _made;
  std::unique_ptr<KORReportAppliElt> _filleted;
};

#endif
