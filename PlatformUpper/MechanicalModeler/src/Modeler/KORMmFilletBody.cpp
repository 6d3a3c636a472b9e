#include "Modeler/KORMmFilletBody.h"

#include "KORBRepBody.h"
#include "KORBRepEdge.h"
#include "KORBRepOperations.h"
#include "KORBrpGraph.h"
#include "KORBrpScope.h"
#include "KORError.h"
#include "KORIShapeInOutAccess.h"
#include "KORListValKORISpecObject_var.h"
#include "KORMmPartContainer.h"
#include "KORProcReport.h"
#include "KORReportAppliElt.h"
#include "KORTOVJournalList.h"
#include "Modeler/KORMmEdgeFeature.h"
#include "Modeler/KORMmLabelledCells.h"
#include "Modeler/KORMmOutputBody.h"
#include "Modeler/KORMmPadBody.h"
#include "Modeler/KORMmPrism.h"
#include "TIE_KORIShapeInOutAccess.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

KORImplementClass(KORMmOutputBody, Implementation, KORBaseUnknown, MechanicalModeler)
KORImplementTIE(KORIShapeInOutAccess, KORMmOutputBody)

namespace
{
// The edge a fillet rounds: its pad, and its place among the edges of the pad's box (a box made again
// from the same pad has the same cells in the same order).
struct KORMmFilletTarget
{
  KORMmPrism* pad = nullptr;
  size_t edge = 0;
};

bool KORMmFindFilletTarget(KORMmPartContainer& iContainer, const KORBaseUnknown* iEdge, double iRadius,
                           KORMmFilletTarget& oTarget)
{
  KORFeature* feature = iEdge ? iContainer.FindMade(iEdge) : nullptr;
  if (!feature || !feature->IsAKindOf("KORMmEdgeFeature"))
    return false;
  KORBaseUnknown_var body;
  const std::string label = static_cast<KORMmEdgeFeature*>(feature)->GetLabel().ConvertToChar();
  KORBaseUnknown* cell = KORMmFindLabelledCell(iContainer, label, true, body, &oTarget.pad);
  const KORBRepBody* box = cell ? KORBRepBody::From(body.GetPointer()) : nullptr;
  if (!box || !oTarget.pad)
    return false;
  const auto& edges = box->GetEdges();
  const auto found = std::find(edges.begin(), edges.end(), KORBRepBody::EdgeFrom(cell));
  if (found == edges.end())
    return false;
  oTarget.edge = static_cast<size_t>(found - edges.begin());
  // Rounded first on a copy, named nowhere: an edge that is no convex line edge, or a radius the
  // box cannot take, leaves the graph untouched.
  KORBRepBody* trial = nullptr;
  try
  {
    trial = KORBRepOperations::Copy(const_cast<KORBRepBody*>(box), nullptr);
    KORBRepOperations::FilletEdge(trial, trial->GetEdges()[oTarget.edge], iRadius, nullptr);
  }
  catch (const KORError&)
  {
    if (trial)
      trial->Release();
    return false;
  }
  trial->Release();
  return true;
}

KORBRepBody* KORMmRemakeBox(KORMmPartContainer& iContainer, const KORMmPrism& iPad, KORTOVJournalList* iJournal)
{
  const double* lengths = iPad.GetLengths();
  double direction[3];
  iPad.GetDirection(direction);
  return iPad.GetSketch() && lengths ? KORMmMakePadBody(*iContainer.GetBRepFactory(), *iPad.GetSketch(), lengths[0],
                                                        lengths[1], direction, iJournal)
                                     : nullptr;
}

KORTOVJournalList* KORMmJournalOf(const KORProcReport& iReport)
{
  KORTOVJournal* journal = iReport.GetTOVJournal();
  return journal ? journal->CastToReportList() : nullptr;
}

void KORMmDeleteScope(KORBrpGraph& iGraph, long iId)
{
  if (KORBrpScope* scope = iGraph.FindScope(iId))
    iGraph.DeleteScope(scope);
}
} // namespace

bool KORMmRunConstantFillet(KORMmPartContainer& iContainer, KORFeature* iFillet,
                            const KORListValKORISpecObject_var& iEdges, double iRadius)
{
  KORFeature* fillet = iFillet ? iContainer.FindMade(iFillet) : nullptr;
  if (!fillet || iContainer.GetMadeBody(fillet) || iEdges.Size() != 1 || !std::isfinite(iRadius) || !(iRadius > 0))
    return false;
  KORMmFilletTarget target;
  if (!KORMmFindFilletTarget(iContainer, iEdges[1].GetPointer(), iRadius, target))
    return false;
  KORBrpGraph* graph = iContainer.GetNamingGraph();
  const long padId = target.pad->GetId();
  const long filletId = fillet->GetId();
  // A pad's box is named once; a fillet of it rounds that box in place.
  if (graph->FindScope(padId) || graph->FindScope(filletId))
    return false;

  KORBRepBody* box = nullptr;
  bool named = false;
  try
  {
    std::unique_ptr<KORReportAppliElt> made;
    {
      KORProcReport report(graph, nullptr, 0);
      KORTOVJournalList* journal = KORMmJournalOf(report);
      box = journal ? KORMmRemakeBox(iContainer, *target.pad, journal) : nullptr;
      if (box && target.edge < box->GetEdges().size())
      {
        made = std::make_unique<KORReportAppliElt>(padId, KORBaseUnknown_var(box), 1);
        report.Store(made.get(), nullptr, 0);
      }
    }
    if (made)
    {
      KORReportAppliElt* operands[] = {made.get()};
      KORProcReport report(graph, operands, 1);
      if (KORTOVJournalList* journal = KORMmJournalOf(report))
      {
        KORBRepOperations::FilletEdge(box, box->GetEdges()[target.edge], iRadius, journal);
        KORReportAppliElt rounded(filletId, KORBaseUnknown_var(box), 1);
        report.Store(&rounded, nullptr, 0);
        named = true;
      }
    }
  }
  catch (const KORError&)
  {
    named = false;
  }
  if (!named)
  {
    KORMmDeleteScope(*graph, filletId);
    KORMmDeleteScope(*graph, padId);
    if (box)
      box->Release();
    return false;
  }
  iContainer.SetMadeBody(fillet, box);
  auto* output = new KORMmOutputBody(box);
  fillet->AddDelegatedInterface(IID_KORIShapeInOutAccess, output);
  output->Release();
  // The round is the tool's shape only while no later feature of the tool changed it.
  KORISpecObject* tool = iContainer.GetFather(fillet);
  const std::vector<KORISpecObject*> features = tool ? iContainer.GetToolFeatures(tool) : std::vector<KORISpecObject*>();
  if (!features.empty() && iContainer.FindMade(features.back()) == fillet)
    iContainer.SetMadeBody(tool, box);
  box->Release();
  return true;
}
