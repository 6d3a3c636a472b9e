#include "KORTOVJournalGraph.h"

#include "KORGeometry.h"
#include "KORGetEnv.h"
#include "KORTOVJournalInfo.h"
#include "KORTOVJournalItem.h"
#include "KORTOVJournalList.h"
#include "KORTOVJournalNode.h"
#include "KORTOVJournalTools.h"
#include "KORTOVOutput.h"

#include <cstdint>
#include <ostream>
#include <string>

using namespace KORTOVJournalTools;

namespace
{
void Trace(const char* iLine)
{
  if (KORTOVJournal::_TraceLevel != 0)
    KORTOVOutput::_std_out << iLine << "\n";
}

KORListPtrKORGeometry ObjectsOf(const std::vector<KORTOVJournalNode*>& iNodes)
{
  KORListPtrKORGeometry objects;
  for (KORTOVJournalNode* node : iNodes)
    objects.Append(node->GetGeometry());
  return objects;
}

KORListPtrKORGeometry ObjectsOf(const KORTOVJournalNodeSet& iNodes) { return ObjectsOf(iNodes.Snapshot()); }

KORListPtrKORGeometry One(KORGeometry* iObject)
{
  KORListPtrKORGeometry objects;
  objects.Append(iObject);
  return objects;
}

// Items made by the graph go to the head of the list.
void Make(KORTOVJournalList* iList, KORTOVJournal::Type iKind, const KORListPtrKORGeometry& iOld,
          const KORListPtrKORGeometry& iNew, KORTOVJournalInfo* iInfo)
{
  new KORTOVJournalItem(iList, iKind, iOld, iNew, iInfo);
}
} // namespace

unsigned long KORTOVJournalNodeHashKeyFunction(const KORTOVJournalNode* iNode)
{
  if (!iNode)
    return 0;
  return static_cast<unsigned long>(reinterpret_cast<std::uintptr_t>(IdentityOf(iNode->GetGeometry())) / 4);
}

int KORTOVJournalNodeCompareFunction(const KORTOVJournalNode* iFirst, const KORTOVJournalNode* iSecond)
{
  return iFirst == iSecond ? 0 : 1;
}

KORTOVJournalGraph::KORTOVJournalGraph(KORTOVJournalList* iList) : _list(iList) { FillHashTable(); }

KORTOVJournalGraph::~KORTOVJournalGraph() { ClearHashTable(); }

bool KORTOVJournalGraph::OldTass()
{
  static const bool old = KORGetEnv("TOVOldTass") != nullptr;
  return old;
}

void KORTOVJournalGraph::ClearHashTable()
{
  for (KORTOVJournalNode* node : _nodes)
    delete node;
  _nodes.clear();
  _positions.clear();
}

void KORTOVJournalGraph::FillHashTable()
{
  ClearHashTable();
  if (!_list)
    return;
  std::size_t active = 0;
  for (KORTOVJournal* journal = _list->Next(nullptr); journal; journal = _list->Next(journal))
    active += journal->GetActiveMode() ? 1 : 0;
  _nodes.reserve(3 * active);
  _positions.reserve(3 * active);
  for (KORTOVJournal* journal = _list->Next(nullptr); journal; journal = _list->Next(journal))
  {
    if (journal->GetActiveMode())
      AddToHashTable(journal);
  }
}

void KORTOVJournalGraph::AddToHashTable(KORTOVJournal* iJournal)
{
  if (!iJournal)
    return;
  KORTOVJournalList* list = iJournal->CastToReportList();
  if (!list)
  {
    AddItem(iJournal);
    return;
  }
  for (KORTOVJournal* journal = list->Next(nullptr); journal; journal = list->Next(journal))
    AddToHashTable(journal);
}

void KORTOVJournalGraph::AddItem(KORTOVJournal* iJournal)
{
  KORTOVJournalItem* item = iJournal->CastToReportItem();
  if (!item)
    return;
  KORTOVJournalInfo* info = item->GetAssociatedInfo();
  switch (item->GetType())
  {
  case KORTOVJournal::Creation:
  {
    KORGeometry* created = item->GetConstructedObject();
    if (!created)
      return;
    KORTOVJournalNode* node = CreateGraphNode(created);
    if (!node->GetInfo() || info)
      node->SetConstructed(info);
    for (KORGeometry* source : *item->GetConstructionObjects())
    {
      if (source)
        node->AddConstructedFrom(CreateGraphNode(source));
    }
    return;
  }
  case KORTOVJournal::Modification:
  case KORTOVJournal::Subdivision:
  case KORTOVJournal::Absorption:
    for (KORGeometry* before : *item->GetOldObjects())
    {
      for (KORGeometry* after : *item->GetNewObjects())
      {
        if (!before || !after)
          continue;
        KORTOVJournalNode* oldNode = CreateGraphNode(before);
        KORTOVJournalNode* newNode = CreateGraphNode(after);
        oldNode->AddNext(newNode);
        if (info)
          newNode->SetInfo(info);
      }
    }
    return;
  case KORTOVJournal::Deletion:
    for (KORGeometry* deleted : *item->GetDeletedObjects())
    {
      if (deleted)
        CreateGraphNode(deleted)->SetDeleted();
    }
    return;
  case KORTOVJournal::Keep:
    if (KORTOVJournalNode* node = CreateGraphNode(item->GetKeptObject()))
    {
      node->SetKept();
      if (info)
        node->SetInfo(info);
    }
    return;
  case KORTOVJournal::Copy:
    if (KORTOVJournalNode* node = CreateGraphNode(item->GetCopiedObject()))
    {
      node->SetCopy();
      if (info)
        node->SetInfo(info);
    }
    return;
  case KORTOVJournal::NoCopy:
    if (KORTOVJournalNode* node = CreateGraphNode(item->GetCopiedObject()))
      node->SetNoCopy();
    return;
  default:
    return;
  }
}

KORTOVJournalNode* KORTOVJournalGraph::CreateGraphNode(KORGeometry* iGeometry)
{
  if (!iGeometry)
    return nullptr;
  const void* key = IdentityOf(iGeometry);
  const auto found = _positions.find(key);
  if (found != _positions.end())
    return _nodes[found->second];
  auto* node = new KORTOVJournalNode(iGeometry);
  _positions.emplace(key, _nodes.size());
  _nodes.push_back(node);
  if (KORTOVJournal::_TraceLevel != 0)
    KORTOVOutput::_std_out << "Node  - New Node (tag=" << node->GetGeometryTag() << ")" << "\n";
  return node;
}

KORTOVJournalNode* KORTOVJournalGraph::GetGraphNode(const KORGeometry* iGeometry) const
{
  if (!iGeometry)
    return nullptr;
  const auto found = _positions.find(IdentityOf(iGeometry));
  return found == _positions.end() ? nullptr : _nodes[found->second];
}

void KORTOVJournalGraph::RemoveNodes(const std::vector<KORTOVJournalNode*>& iNodes)
{
  for (KORTOVJournalNode* node : iNodes)
  {
    const auto found = _positions.find(IdentityOf(node->GetGeometry()));
    if (found == _positions.end() || _nodes[found->second] != node)
      continue;
    const std::size_t position = found->second;
    _positions.erase(found);
    KORTOVJournalNode* last = _nodes.back();
    _nodes.pop_back();
    if (position < _nodes.size())
    {
      _nodes[position] = last;
      _positions[IdentityOf(last->GetGeometry())] = position;
    }
    delete node;
  }
}

void KORTOVJournalGraph::Simplify()
{
  const auto stage = [this](const char* iTitle) {
    if (KORTOVJournal::_TraceLevel == 0)
      return;
    KORTOVOutput::_std_out << iTitle << "\n";
    Dump(KORTOVOutput::_std_out);
  };
  stage("*** Graph - Simplify - Start ");
  Simplify1();
  stage("*** Graph - Simplify - I ");
  Simplify2();
  stage("*** Graph - Simplify - II ");
  Simplify4();
  stage("*** Graph - Simplify - III ");
  Simplify3();
  stage("*** Graph - Simplify - End ");
}

void KORTOVJournalGraph::Simplify1()
{
  std::vector<KORTOVJournalNode*> cleared;
  for (KORTOVJournalNode* node : std::vector<KORTOVJournalNode*>(_nodes))
  {
    if (node->GetInverse().IsEmpty() || node->GetNext().IsEmpty())
      continue;
    for (KORTOVJournalNode* previous : node->GetInverse().Snapshot())
    {
      for (KORTOVJournalNode* constructed : node->GetInverseConstructedFrom().Snapshot())
        constructed->AddConstructedFrom(previous);
      for (KORTOVJournalNode* next : node->GetNext().Snapshot())
        previous->AddNext(next);
    }
    if (KORTOVJournalInfo* info = node->GetInfo())
    {
      for (KORTOVJournalNode* next : node->GetNext())
      {
        if (!next->GetInfo())
          next->SetInfo(info);
      }
    }
    node->Clear();
    cleared.push_back(node);
  }
  RemoveNodes(cleared);
}

void KORTOVJournalGraph::Simplify2()
{
  std::vector<KORTOVJournalNode*> cleared;
  for (KORTOVJournalNode* node : std::vector<KORTOVJournalNode*>(_nodes))
  {
    if (!node->IsConstructed() || node->GetNext().IsEmpty())
      continue;
    for (KORTOVJournalNode* next : node->GetNext().Snapshot())
    {
      next->SetConstructed(node->GetInfo());
      for (KORTOVJournalNode* source : node->GetConstructedFrom().Snapshot())
        next->AddConstructedFrom(source);
    }
    node->Clear();
    cleared.push_back(node);
  }
  RemoveNodes(cleared);
}

void KORTOVJournalGraph::Simplify3()
{
  std::vector<KORTOVJournalNode*> cleared;
  for (KORTOVJournalNode* node : std::vector<KORTOVJournalNode*>(_nodes))
  {
    if (!node->IsDeleted() || (!node->IsConstructed() && node->GetInverse().IsEmpty()))
      continue;
    for (KORTOVJournalNode* previous : node->GetInverse().Snapshot())
    {
      if (previous->GetNext().Size() == 1)
        previous->SetDeleted();
    }
    node->Clear();
    cleared.push_back(node);
  }
  RemoveNodes(cleared);
}

void KORTOVJournalGraph::Simplify4()
{
  for (KORTOVJournalNode* node : std::vector<KORTOVJournalNode*>(_nodes))
    AdjustConstructedFrom(node);
}

void KORTOVJournalGraph::AdjustConstructedFrom(KORTOVJournalNode* iNode)
{
  if (!iNode->IsConstructed())
    return;
  std::vector<KORTOVJournalNode*> roots;
  int rank = 0;
  while (rank < iNode->GetConstructedFrom().Size())
  {
    KORTOVJournalNode* source = iNode->GetConstructedFrom()[rank];
    std::vector<KORTOVJournalNode*> found;
    KORTOVJournalInfo* info = nullptr;
    source->GetAllInverse(OldTass(), found, info);
    if (!iNode->GetInfo())
      iNode->SetInfo(info);
    if (found.empty())
    {
      ++rank;
      continue;
    }
    // The last source takes the place of the one removed and is looked at next.
    iNode->RemoveConstructedFrom(source);
    roots.insert(roots.end(), found.begin(), found.end());
  }
  for (KORTOVJournalNode* root : roots)
    iNode->AddConstructedFrom(root);
}

void KORTOVJournalGraph::Fill(KORTOVJournalList* iList)
{
  Trace("Graph - Fill => Report");
  for (KORTOVJournalNode* node : std::vector<KORTOVJournalNode*>(_nodes))
    FillNode(iList, node);
}

void KORTOVJournalGraph::FillNode(KORTOVJournalList* iList, KORTOVJournalNode* iNode)
{
  KORGeometry* object = iNode->GetGeometry();
  if (iNode->IsConstructed())
  {
    Make(iList, KORTOVJournal::Creation, ObjectsOf(iNode->GetConstructedFrom()), One(object), iNode->GetInfo());
    Trace("Graph - Fill : new Creation");
  }
  if (iNode->IsDeleted())
  {
    Make(iList, KORTOVJournal::Deletion, One(object), KORListPtrKORGeometry(), nullptr);
    Trace("Graph - Fill : new Deletion");
    return;
  }
  if (iNode->IsCopy() || iNode->IsNoCopy())
  {
    const bool copy = iNode->IsCopy();
    Make(iList, copy ? KORTOVJournal::Copy : KORTOVJournal::NoCopy, One(object), KORListPtrKORGeometry(),
         copy ? iNode->GetInfo() : nullptr);
    Trace("Graph - Fill : new Copy");
    return;
  }
  FillSuccessors(iList, iNode);
  FillPredecessors(iList, iNode);
  if (iNode->GetInverse().IsEmpty() && iNode->GetNext().IsEmpty() && iNode->IsKept() && !iNode->IsConstructed() &&
      object)
  {
    Make(iList, KORTOVJournal::Keep, One(object), KORListPtrKORGeometry(), iNode->GetInfo());
    Trace("Graph - Fill : new Keep");
  }
}

void KORTOVJournalGraph::FillSuccessors(KORTOVJournalList* iList, KORTOVJournalNode* iNode)
{
  if (iNode->GetNext().IsEmpty())
    return;
  std::vector<KORTOVJournalNode*> gathered;
  bool informed = false;
  for (KORTOVJournalNode* next : iNode->GetNext())
  {
    informed = informed || next->GetInfo();
    if (next->IsConstructed() && next->GetConstructedFrom().Contains(iNode))
      Make(iList, KORTOVJournal::Deletion, One(iNode->GetGeometry()), ObjectsOf(gathered), nullptr);
    else if (next->GetInverse().Size() == 1)
      gathered.push_back(next);
  }
  if (gathered.size() > 1 && informed)
  {
    for (KORTOVJournalNode* next : gathered)
      Make(iList, KORTOVJournal::Modification, One(iNode->GetGeometry()), One(next->GetGeometry()), next->GetInfo());
  }
  else if (gathered.size() > 1)
  {
    Make(iList, KORTOVJournal::Subdivision, One(iNode->GetGeometry()), ObjectsOf(gathered), nullptr);
  }
  else if (gathered.size() == 1)
  {
    Make(iList, KORTOVJournal::Modification, One(iNode->GetGeometry()), One(gathered[0]->GetGeometry()),
         gathered[0]->GetInfo());
  }
  Trace("Graph - Fill : new Modification/Subdivision");
}

void KORTOVJournalGraph::FillPredecessors(KORTOVJournalList* iList, KORTOVJournalNode* iNode)
{
  if (iNode->GetInverse().Size() <= 1)
    return;
  std::vector<KORTOVJournalNode*> gathered;
  for (KORTOVJournalNode* previous : iNode->GetInverse())
  {
    if (!iNode->IsConstructed() || !iNode->GetConstructedFrom().Contains(previous))
      gathered.push_back(previous);
  }
  if (gathered.size() >= 2)
    Make(iList, KORTOVJournal::Absorption, ObjectsOf(gathered), One(iNode->GetGeometry()), iNode->GetInfo());
  else if (gathered.size() == 1)
    Make(iList, KORTOVJournal::Modification, One(gathered[0]->GetGeometry()), One(iNode->GetGeometry()),
         iNode->GetInfo());
  Trace("Graph - Fill : new Absorption");
}

void KORTOVJournalGraph::Dump(KORTOVOutput& oOutput) const
{
  oOutput << "##  GRAPH" << "\n";
  for (KORTOVJournalNode* node : _nodes)
  {
    oOutput << " #   > ";
    node->Dump(oOutput);
    oOutput << "\n";
  }
  oOutput << "##  END OF GRAPH" << "\n";
}

void KORTOVJournalGraph::Dump(std::ostream& oOutput) const
{
  const std::string stars(62, '*');
  oOutput << stars << "\n" << " Journal Graph Dump : " << "\n";
  for (KORTOVJournalNode* node : _nodes)
  {
    node->Dump(oOutput);
    oOutput << "\n";
  }
  oOutput << stars << "\n";
}
