#include "KORTOVJournalList.h"

#include "KORGeoThrow.h"
#include "KORGeometry.h"
#include "KORGetEnv.h"
#include "KORTOVJournalFilter.h"
#include "KORTOVJournalGraph.h"
#include "KORTOVJournalItem.h"
#include "KORTOVJournalTools.h"
#include "KORTOVOutput.h"

#include <cstdio>
#include <ostream>
#include <string>

unsigned long KORTOVJournalList::_SessionBorn = 0;
KORTOVJournalList* KORTOVJournalList::_TheUniqueJournal = nullptr;

namespace
{
// Live lists are chained only under the test harness's name.
bool TestMode()
{
  static const bool on = KORGetEnv("QYD_XOT_NAME") != nullptr;
  return on;
}

KORTOVJournalList*& OpenChainHead()
{
  static KORTOVJournalList* head = nullptr;
  return head;
}

template <class Output>
void DumpList(Output& oOutput, int iIndent, const KORTOVJournalList& iList)
{
  const int indent = iIndent > 0 ? iIndent : 0;
  oOutput << std::string(static_cast<std::size_t>(indent), ' ') << "*) ReportList : " << "\n";
  for (KORTOVJournal* journal = iList.Next(nullptr); journal; journal = iList.Next(journal))
  {
    oOutput << std::string(static_cast<std::size_t>(indent + 3), ' ');
    journal->Dump(oOutput, indent + 3);
    oOutput << "\n";
  }
}

bool Concerns(KORTOVJournalItem& iItem, const KORGeometry* iObject)
{
  switch (iItem.GetType())
  {
  case KORTOVJournal::Creation:
    return iItem.GetConstructedObject() == iObject || iItem.GetConstructionObjects()->Locate(iObject);
  case KORTOVJournal::Modification:
  case KORTOVJournal::Subdivision:
  case KORTOVJournal::Absorption:
    return iItem.GetOldObjects()->Locate(iObject) || iItem.GetNewObjects()->Locate(iObject);
  case KORTOVJournal::Deletion:
    return iItem.GetDeletedObjects()->Locate(iObject);
  case KORTOVJournal::Keep:
    return iItem.GetKeptObject() == iObject;
  default:
    return false;
  }
}
} // namespace

KORTOVJournalList::KORTOVJournalList(KORTOVJournalList* iParent) : KORTOVJournal(iParent), _debugId(++_SessionBorn)
{
  if (!TestMode())
    return;
  KORTOVJournalList*& head = OpenChainHead();
  _nextOpen = head;
  if (head)
    head->_previousOpen = this;
  head = this;
}

KORTOVJournalList::~KORTOVJournalList()
{
  if (_previousOpen)
    _previousOpen->_nextOpen = _nextOpen;
  else if (OpenChainHead() == this)
    OpenChainHead() = _nextOpen;
  if (_nextOpen)
    _nextOpen->_previousOpen = _previousOpen;
  ClearFrom(nullptr);
  _filter = nullptr;
}

KORTOVJournal::Type KORTOVJournalList::GetType() const
{
  return GetActiveMode() ? KORTOVJournal::List : static_cast<KORTOVJournal::Type>(0);
}

KORTOVJournalList* KORTOVJournalList::CastToReportList() { return this; }

void KORTOVJournalList::Dump(KORTOVOutput& oOutput, int iIndent) const { DumpList(oOutput, iIndent, *this); }

void KORTOVJournalList::Dump(std::ostream& oOutput, int iIndent) const { DumpList(oOutput, iIndent, *this); }

KORTOVJournal* KORTOVJournalList::Duplicate(KORTOVJournalList* iTarget) { return DuplicateOne(iTarget); }

KORTOVJournal* KORTOVJournalList::DuplicateOne(KORTOVJournalList* iTarget)
{
  auto* copy = new KORTOVJournalList(iTarget);
  DuplicateChain(_first, copy);
  DropGraph();
  return copy;
}

void KORTOVJournalList::MakeAttributesFollow(const KORTOVAttrId* iId)
{
  for (KORTOVJournal* journal = _first; journal; journal = journal->_next)
    journal->MakeAttributesFollow(iId);
}

void KORTOVJournalList::ForgetObjects(const KORListPtrKORGeometry& iObjects)
{
  for (KORTOVJournal* journal = _first; journal; journal = journal->_next)
    journal->ForgetObjects(iObjects);
}

KORTOVJournal* KORTOVJournalList::Next(const KORTOVJournal* iJournal) const
{
  if (!iJournal)
    return _first;
  return iJournal->_owner == this ? iJournal->_next : nullptr;
}

void KORTOVJournalList::PushFront(KORTOVJournal* iJournal)
{
  iJournal->_owner = this;
  iJournal->_next = _first;
  _first = iJournal;
}

void KORTOVJournalList::Unlink(KORTOVJournal* iJournal)
{
  KORTOVJournal** link = &_first;
  while (*link && *link != iJournal)
    link = &(*link)->_next;
  if (!*link)
    return;
  *link = iJournal->_next;
  iJournal->_owner = nullptr;
  iJournal->_next = nullptr;
  ReportChanged();
}

void KORTOVJournalList::ReportChanged()
{
  for (KORTOVJournalList* list = this; list && list->_freeze <= 0; list = list->GetOwner())
  {
    if (list->_graph)
      list->_graphState = 1;
  }
}

void KORTOVJournalList::FeedGraph(KORTOVJournal* iJournal)
{
  if (!_graph || !iJournal->GetActiveMode())
    return;
  _graph->AddToHashTable(iJournal);
  _graphState = -1;
}

void KORTOVJournalList::DropGraph()
{
  delete _graph;
  _graph = nullptr;
  _graphState = 0;
}

void KORTOVJournalList::PrepareGraph(bool iDropStale)
{
  if (iDropStale && _graphState > 0)
    DropGraph();
  if (!_graph)
  {
    _graph = new KORTOVJournalGraph(this);
    _graphState = 0;
  }
}

void KORTOVJournalList::Report(KORTOVJournal::Type iKind, const KORListPtrKORGeometry& iOldObjects,
                               const KORListPtrKORGeometry& iNewObjects, KORTOVJournalInfo* iInfo)
{
  KORListPtrKORGeometry oldObjects;
  if (_filter)
  {
    for (KORGeometry* object : iOldObjects)
    {
      if (_filter->Locate(object))
        oldObjects.Append(object);
    }
    if (oldObjects.Size() == 0)
      return;
  }
  else
  {
    oldObjects = iOldObjects;
  }
  auto* item = new KORTOVJournalItem(this, iKind, oldObjects, iNewObjects, iInfo);
  FeedGraph(item);
  if (_TraceLevel == 0)
    return;
  KORTOVOutput& out = KORTOVOutput::_std_out;
  out << std::string(59, '-') << "\n" << "Reporting : ";
  item->Dump(out, 0);
  out << "\n";
  if (_TraceLevel > 4)
    KORTOVJournalPrintCallStack(out);
}

void KORTOVJournalList::ReportDeletion(const KORListPtrKORGeometry& iObjects, KORTOVJournalInfo* iInfo)
{
  Report(KORTOVJournal::Deletion, iObjects, KORListPtrKORGeometry(), iInfo);
}

void KORTOVJournalList::ReportCreation(const KORListPtrKORGeometry& iConstructionObjects, KORGeometry* iCreated,
                                       KORTOVJournalInfo* iInfo)
{
  KORListPtrKORGeometry created;
  created.Append(iCreated);
  Report(KORTOVJournal::Creation, iConstructionObjects, created, iInfo);
}

void KORTOVJournalList::ReportUnspecModify(const KORListPtrKORGeometry& iOldObjects,
                                           const KORListPtrKORGeometry& iNewObjects, KORTOVJournalInfo* iInfo)
{
  Report(KORTOVJournal::UnspecModif, iOldObjects, iNewObjects, iInfo);
}

void KORTOVJournalList::ReportKeeping(KORGeometry* iObject)
{
  FeedGraph(new KORTOVJournalItem(this, KORTOVJournal::Keep, iObject, nullptr));
}

void KORTOVJournalList::ReportCopy(KORTOVJournal::Type, KORGeometry*, KORGeometry*) {}

void KORTOVJournalList::InsertJournal(KORTOVJournalList* iSub)
{
  if (!iSub)
    return;
  // A list inserted twice, or into itself or its own sub-lists, would make the tree a cycle.
  bool refused = iSub->_owner || iSub->_next;
  for (KORTOVJournalList* list = this; list && !refused; list = list->GetOwner())
    refused = list == iSub;
  if (refused)
  {
    std::printf(">>> ERROR in %s::%s : %s\n", "KORTOVJournalList", "InsertJournal", "journal already inserted");
    std::fflush(stdout);
    KORGeoThrowInternalError(0x20008, "KORTOVJournalList::InsertJournal");
  }
  iSub->IncCounter();
  PushFront(iSub);
  ReportChanged();
}

void KORTOVJournalList::ClearFrom(KORTOVJournal* iFrom)
{
  KORTOVJournal* cut = nullptr;
  if (!iFrom || iFrom == _first)
  {
    cut = _first;
    _first = nullptr;
  }
  else
  {
    KORTOVJournal* previous = _first;
    while (previous && previous->_next != iFrom)
      previous = previous->_next;
    if (previous)
    {
      cut = iFrom;
      previous->_next = nullptr;
    }
  }
  while (cut)
  {
    KORTOVJournal* next = cut->_next;
    cut->_owner = nullptr;
    cut->_next = nullptr;
    if (cut->DecCounter() == 0)
      delete cut;
    cut = next;
  }
  DropGraph();
}

void KORTOVJournalList::SearchReportsAbout(KORGeometry* iObject, KORListPtrKORTOVJournal& oResult)
{
  if (!iObject)
    return;
  oResult.RemoveAll();
  CollectReportsAbout(iObject, oResult);
}

void KORTOVJournalList::CollectReportsAbout(KORGeometry* iObject, KORListPtrKORTOVJournal& oResult) const
{
  for (KORTOVJournal* journal = _first; journal; journal = journal->_next)
  {
    if (KORTOVJournalList* list = journal->CastToReportList())
    {
      list->CollectReportsAbout(iObject, oResult);
      continue;
    }
    KORTOVJournalItem* item = journal->CastToReportItem();
    if (item && Concerns(*item, iObject))
      oResult.Append(item);
  }
}

KORTOVJournalList* KORTOVJournalList::OpenJournal()
{
  if (!_TheUniqueJournal)
    _TheUniqueJournal = new KORTOVJournalList();
  return _TheUniqueJournal;
}

void KORTOVJournalList::CloseJournal()
{
  delete _TheUniqueJournal;
  _TheUniqueJournal = nullptr;
}

KORTOVJournalList* KORTOVJournalList::GetJournal() { return _TheUniqueJournal; }

void KORTOVJournalList::SetJournal(KORTOVJournalList* iList) { _TheUniqueJournal = iList; }

int KORTOVJournalList::GetNbOpened()
{
  if (!TestMode())
    return 0;
  int count = 0;
  for (KORTOVJournalList* list = OpenChainHead(); list; list = list->_nextOpen)
    ++count;
  return count;
}
