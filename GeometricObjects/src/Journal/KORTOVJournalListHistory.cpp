#include "KORTOVJournalList.h"

#include "KORTOVJournalGraph.h"
#include "KORTOVJournalItem.h"
#include "KORTOVJournalNode.h"
#include "KORTOVOutput.h"

#include <string>
#include <vector>

namespace
{
void TassBanner(const KORTOVJournalList& iList, const char* iTitle, bool iClosing)
{
  if (KORTOVJournal::_TraceLevel == 0)
    return;
  KORTOVOutput& out = KORTOVOutput::_std_out;
  const std::string stars(62, '*');
  if (!iClosing)
    out << stars << "\n" << " Tass de Journal" << "\n";
  out << stars << "\n" << iTitle << "\n";
  iList.Dump(out, 0);
  out << "\n";
  if (iClosing)
    out << stars << "\n";
}

void Collect(const std::vector<KORTOVJournalNode*>& iNodes, KORListPtrKORGeometry& oResult)
{
  for (KORTOVJournalNode* node : iNodes)
    oResult.Append(node->GetGeometry());
}
} // namespace

void KORTOVJournalList::Tass()
{
  TassBanner(*this, " AVANT : ", false);
  if (_graphState != 0)
    DropGraph();
  PrepareGraph(false);
  ++_freeze;
  _graph->Simplify();
  KORTOVJournal* formerFirst = _first;
  _graph->Fill(this);
  // Everything reported before goes, sub-lists and inactive items included; so does the graph.
  if (formerFirst)
    ClearFrom(formerFirst);
  else
    DropGraph();
  _freeze = 0;
  TassBanner(*this, " APRES : ", true);
}

void KORTOVJournalList::FindLasts(KORGeometry* iObject, KORListPtrKORGeometry& oResult, KORTOVJournalRequest iRequest)
{
  PrepareGraph(true);
  oResult.RemoveAll();
  KORTOVJournalNode* node = _graph->GetGraphNode(iObject);
  if (!node)
  {
    oResult.Append(iObject);
    return;
  }
  std::vector<KORTOVJournalNode*> collected;
  node->FillLast(iRequest, collected);
  Collect(collected, oResult);
}

void KORTOVJournalList::FindFirsts(KORGeometry* iObject, KORListPtrKORGeometry& oResult,
                                   KORTOVJournalRequest iRequest)
{
  PrepareGraph(true);
  oResult.RemoveAll();
  KORTOVJournalNode* node = _graph->GetGraphNode(iObject);
  if (!node)
  {
    oResult.Append(iObject);
    return;
  }
  std::vector<KORTOVJournalNode*> collected;
  node->FillPrev(iRequest, collected);
  Collect(collected, oResult);
}

const KORTOVJournalInfo* KORTOVJournalList::TrackObjectInfo(KORGeometry* iObject)
{
  PrepareGraph(true);
  KORTOVJournalNode* node = _graph->GetGraphNode(iObject);
  if (!node)
    return nullptr;
  std::vector<KORTOVJournalNode*> collected;
  node->FillLast(KORTOVJournalAllObjects, collected);
  for (KORTOVJournalNode* found : collected)
  {
    if (found->GetInfo())
      return found->GetInfo();
  }
  return nullptr;
}

unsigned char KORTOVJournalList::TrackObjectCreation(KORGeometry* iObject)
{
  PrepareGraph(false);
  KORTOVJournalNode* node = _graph->GetGraphNode(iObject);
  if (!node)
    return 0;
  std::vector<KORTOVJournalNode*> collected;
  node->FillLast(KORTOVJournalCreatedObjects, collected);
  return collected.empty() ? 0 : 1;
}

KORTOVJournalList* KORTOVExtractJournal(KORTOVJournalList* iList, const KORListPtrKORGeometry& iObjects)
{
  if (!iList)
    return nullptr;
  auto* copy = static_cast<KORTOVJournalList*>(iList->Duplicate(nullptr));
  copy->Tass();
  for (KORTOVJournal* journal = copy->Next(nullptr); journal; journal = copy->Next(journal))
  {
    KORTOVJournalItem* item = journal->CastToReportItem();
    if (!item)
      continue;
    KORListPtrKORGeometry last;
    item->GetLastObjs(last);
    bool kept = last.Size() > 0;
    for (KORGeometry* object : last)
      kept = kept && iObjects.Locate(object) != 0;
    if (!kept)
      item->SetActiveMode(0);
  }
  copy->Tass();
  return copy;
}
