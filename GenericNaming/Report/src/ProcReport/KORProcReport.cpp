#include "KORProcReport.h"

#include "KORBrpGraph.h"
#include "KORBrpObject.h"
#include "KORBrpScope.h"
#include "KORError.h"
#include "KORMkTopEvent.h"
#include "KORProcCopyEvent.h"
#include "KORProcCopyWithLinkEvent.h"
#include "KORProcCoveringEvent.h"
#include "KORProcExternalCopyEvent.h"
#include "KORProcGenerEvent.h"
#include "KORProcKeepEvent.h"
#include "KORProcReplaceEvent.h"
#include "KORReportAppliElt.h"
#include "KORReportCommon.h"
#include "KORReportCst.h"
#include "KORReportData.h"
#include "KORReportGNAccess.h"
#include "KORReportNameProcCst.h"
#include "KORString.h"
#include "KORTOVJournal.h"
#include "KORTopoReport.h"

#include <cstring>
#include <memory>
#include <unordered_map>
#include <vector>

namespace
{
// The cells of the operand nodes that the operation's suppressions and replacements have not yet
// accounted for, per node.
class KORTrackedNodes
{
public:
  // The first time, the node's cells; then t leaves the node's list.
  void Track(KORBrpObject* iNode, const KORBaseUnknown_var& iCell)
  {
    auto found = _index.find(iNode);
    if (found == _index.end())
    {
      found = _index.emplace(iNode, _cells.size()).first;
      _cells.emplace_back(KORReportGNAccess::GetTopoElts(iNode));
    }
    if (KORListValKORBaseUnknown_var* cells = _cells[found->second].get())
      cells->RemoveValue(iCell);
  }
  // Null for a node that is not tracked.
  KORListValKORBaseUnknown_var* Remaining(KORBrpObject* iNode) const
  {
    const auto found = _index.find(iNode);
    return found == _index.end() ? nullptr : _cells[found->second].get();
  }

private:
  std::unordered_map<KORBrpObject*, size_t> _index;
  std::vector<std::unique_ptr<KORListValKORBaseUnknown_var>> _cells;
};

void RemoveDuplicateNodes(KORListPtrKORBrpObject& ioNodes)
{
  KORListPtrKORBrpObject kept(ioNodes.Size());
  for (KORBrpObject* node : ioNodes)
  {
    if (!kept.Locate(node))
      kept.Append(node);
  }
  ioNodes = kept;
}

void DumpFirstOperand(const KORProcEvent* iEvent)
{
  KORListPtrKORBrpObject* operands = iEvent->GetOperands();
  KORBrpObject* first = operands ? (*operands)[1] : nullptr;
  if (first)
    first->Dump();
  else
    KORReportOut() << " aucun operande ..?..";
  KORReportOut() << std::endl;
}

void DeleteEvents(KORListPtrKORProcEvent& ioEvents)
{
  for (KORProcEvent* event : ioEvents)
    delete event;
  ioEvents.RemoveAll();
}

// What one topological event gives to make its procedural event.
struct KORProcEventInput
{
  TypeEventCst type;
  KORReportAppliElt* result;
  KORListPtrKORBrpObject* operands;  // handed to the event made
  KORString* externalName;           // may be null
  KORListValKORBaseUnknown_var* cells; // the result cell, null when not consistent
  KORReportCst* constraint;          // copy of the topological constraint, handed to the event that takes it
};

KORProcEvent* MakeGenerEvent(KORProcEventInput& ioInput)
{
  if (!ioInput.cells)
    return nullptr;
  KORReportCst* constraint = ioInput.constraint;
  if (ioInput.externalName)
    constraint = new KORReportNameProcCst(*ioInput.externalName);
  else
    ioInput.constraint = nullptr;
  KORListPtrKORBrpObject* operands = ioInput.operands;
  ioInput.operands = nullptr;
  return new KORProcGenerEvent(ioInput.result, constraint, operands, ioInput.cells);
}

// The event of the standard naming, null when the table gives none.
KORProcEvent* MakeStandardEvent(KORProcEventInput& ioInput)
{
  const bool named = ioInput.externalName != nullptr;
  KORListPtrKORBrpObject* operands = ioInput.operands;
  switch (ioInput.type)
  {
  case SUPPRESS:
    if (named)
      return nullptr;
    ioInput.operands = nullptr;
    return new KORProcReplaceEvent(ioInput.result, nullptr, operands, nullptr);
  case KEEP:
    if (named)
      return MakeGenerEvent(ioInput);
    ioInput.operands = nullptr;
    return new KORProcKeepEvent(operands);
  case REPLACE:
    if (named)
      return MakeGenerEvent(ioInput);
    if (!ioInput.cells)
      return nullptr;
    ioInput.operands = nullptr;
    {
      KORReportCst* constraint = ioInput.constraint;
      ioInput.constraint = nullptr;
      return new KORProcReplaceEvent(ioInput.result, constraint, operands, ioInput.cells);
    }
  case COVERING:
    if (named)
      return MakeGenerEvent(ioInput);
    if (!ioInput.cells)
      return nullptr;
    ioInput.operands = nullptr;
    return new KORProcCoveringEvent(ioInput.result, operands, ioInput.cells);
  case REFERENCE:
    return named ? MakeGenerEvent(ioInput) : nullptr;
  case GENER:
    return MakeGenerEvent(ioInput);
  default:
    return nullptr;
  }
}

// The event of a copy naming: only creations are copied.
KORProcEvent* MakeCopyEvent(KORProcEventInput& ioInput, const KORBaseUnknown_var& iResultCell,
                            KORProcReport::NamingType iNaming)
{
  if (ioInput.type != GENER)
  {
    if (KORReportTraceLevel() >= 1)
      KORReportOut() << ">>>>> Warning evenement incompatible" << "avec le contexte de copie " << std::endl;
    return nullptr;
  }
  if (!iResultCell)
    return nullptr;
  KORListValKORBaseUnknown_var cells;
  cells.Append(iResultCell);
  KORListPtrKORBrpObject* operands = ioInput.operands;
  switch (iNaming)
  {
  case KORProcReport::CopyNaming:
    ioInput.operands = nullptr;
    return new KORProcCopyEvent(ioInput.result, operands, &cells);
  case KORProcReport::ExternalCopyNaming:
    ioInput.operands = nullptr;
    return new KORProcExternalCopyEvent(ioInput.result, operands, &cells);
  case KORProcReport::CopyWithLinkNaming:
    ioInput.operands = nullptr;
    return new KORProcCopyWithLinkEvent(ioInput.result, operands, &cells);
  default:
    KORReportInputFailure();
  }
}

void PrintBanner(const char* iText)
{
  if (KORReportTraceLevel() >= 1)
    KORReportOut() << iText << std::endl;
}
} // namespace

int ReportNewFillBRep() { return 1; }

int IsADatum(KORBrpScope* iScope)
{
  if (!iScope)
    return 1;
  for (int i = 1; i <= iScope->GetNbNodes(); ++i)
  {
    KORBrpObject* node = iScope->GetNode(i);
    if (!node || node->GetCreatingScope() != iScope || node->GetNbParents() > 0)
      return 1;
  }
  return 0;
}

KORProcReport::KORProcReport(KORBrpGraph* iGraph, KORReportAppliElt** iOperands, int iCount)
{
  PrintBanner("-------------> KORProcReport::KORProcReport <------------- ");
  _data = new KORReportData(iGraph);
  try
  {
    _topoReport = KORTopoReport::CreateTopoReport();
    SetOperands(iOperands, iCount);
  }
  catch (...)
  {
    delete _topoReport;
    delete _data;
    throw;
  }
  PrintBanner("<------------- End Of KORProcReport::KORProcReport -------------> ");
}

KORProcReport::~KORProcReport()
{
  ClearEvents();
  delete _topoReport;
  delete _data;
}

void KORProcReport::ClearEvents() { DeleteEvents(_events); }

void KORProcReport::SetOperands(KORReportAppliElt** iOperands, int iCount) { _data->SetOperands(iOperands, iCount); }

void KORProcReport::SetGraph(KORBrpGraph* iGraph) { _data->SetGraph(iGraph); }

KORBrpGraph* KORProcReport::GetGraph() const { return _data->GetGraph(); }

KORTOVJournal* KORProcReport::GetTOVJournal() const { return _topoReport ? _topoReport->GetTOVJournal() : nullptr; }

void KORProcReport::AddEvent(KORListPtrKORProcEvent* ioList, KORProcEvent* iEvent)
{
  if (!iEvent || !ioList)
    KORReportInternalFailure();
  const bool trace = KORReportTraceLevel() > 3;
  const int count = ioList->Size();
  int position = 0;
  if (count == 0)
    position = 1;
  else if ((*ioList)[1]->LaterResult(iEvent) >= 0)
    position = 1;
  else if ((*ioList)[count]->LaterResult(iEvent) < 0)
    position = count + 1;
  int high = count;
  if (position == 0 && count > 2)
  {
    int low = 1;
    while (high - low > 1)
    {
      const int middle = low + (high - low) / 2;
      const int comparison = (*ioList)[middle]->LaterResult(iEvent);
      if (trace)
        KORReportOut() << " elt(" << middle << "):" << comparison << std::endl;
      if (comparison == 0)
      {
        position = middle;
        break;
      }
      if (comparison > 0)
        high = middle;
      else
        low = middle;
    }
  }
  if (position == 0)
    position = high;
  if (trace)
    KORReportOut() << "insert at:" << position << std::endl;
  ioList->InsertAt(position, iEvent);
}

void KORProcReport::Translate(KORReportAppliElt* iResult, NamingType iNaming)
{
  if (!_topoReport)
    KORReportInputFailure();
  KORTopEvent* first = _topoReport->BeginEvent();
  if (!first)
    return;
  if (!iResult)
    KORReportInputFailure();
  PrintBanner("-------------> KORProcReport::Translate <------------- ");
  const int trace = KORReportTraceLevel();
  std::ostream& out = KORReportOut();
  ClearEvents();
  KORListPtrKORProcEvent working;
  KORTrackedNodes tracked;
  int created = 0;
  try
  {
    for (KORTopEvent* topEvent = first; topEvent; topEvent = topEvent->NextTopEvent())
    {
      auto* event = dynamic_cast<KORMkTopEvent*>(topEvent);
      if (!event)
        KORReportInternalFailure();
      const TypeEventCst type = event->GetType();
      const bool tracks = type == SUPPRESS || type == REPLACE || type == COVERING;
      auto operandNodes = std::make_unique<KORListPtrKORBrpObject>();
      std::unique_ptr<KORString> externalName;
      for (int i = 1; i <= event->GetNbrTopoOperands(); ++i)
      {
        const KORBaseUnknown_var operand = event->GetTopoOperand(i);
        if (!operand)
          continue;
        externalName.reset(_data->GetExternalName(operand));
        std::unique_ptr<KORListPtrKORBrpObject> nodes(_data->GetOperandNodes(operand));
        const int used = type == SUPPRESS ? nodes->Size() : (nodes->Size() > 0 ? 1 : 0);
        for (int j = 1; j <= used; ++j)
        {
          KORBrpObject* node = (*nodes)[j];
          if (!externalName)
            operandNodes->Append(node);
          if (tracks)
            tracked.Track(node, operand);
        }
        if (trace >= 2)
        {
          out << "--------> KORProcReport::Translate : CurrentTopo : " << KORReportTopoNumber(operand) << std::endl
              << " operand node : ";
          if (nodes->Size() > 0)
            out << (*nodes)[1]->GetBrpEle() << std::endl;
          else
            out << "none" << std::endl;
          out << " operand external name : " << (externalName ? externalName->CastToCharPtr() : "none")
              << std::endl;
        }
      }
      RemoveDuplicateNodes(*operandNodes);
      const KORBaseUnknown_var resultCell = event->GetTopoResult();
      KORListValKORBaseUnknown_var resultCells;
      const bool consistent = resultCell && iResult->ConsistentType(resultCell);
      if (consistent)
        resultCells.Append(resultCell);
      KORReportCst* topoConstraint = event->GetReportCst();
      std::unique_ptr<KORReportCst> copied(topoConstraint ? topoConstraint->Copy() : nullptr);
      KORProcEventInput input{type, iResult, operandNodes.release(), externalName.get(),
                              consistent ? &resultCells : nullptr, copied.release()};
      std::unique_ptr<KORListPtrKORBrpObject> unusedOperands;
      std::unique_ptr<KORReportCst> unusedConstraint;
      KORProcEvent* procEvent = nullptr;
      try
      {
        procEvent = iNaming == StandardNaming ? MakeStandardEvent(input) : MakeCopyEvent(input, resultCell, iNaming);
      }
      catch (...)
      {
        unusedOperands.reset(input.operands);
        unusedConstraint.reset(input.constraint);
        throw;
      }
      unusedOperands.reset(input.operands);
      unusedConstraint.reset(input.constraint);
      if (procEvent)
      {
        AddEvent(&working, procEvent);
        ++created;
      }
    }
    // The cells a suppression or a replacement left untouched in its operand nodes follow it.
    for (KORProcEvent* procEvent : working)
    {
      KORListPtrKORBrpObject* operands = procEvent->GetOperands();
      if (!operands)
        KORReportInternalFailure();
      for (KORBrpObject* node : *operands)
      {
        if (KORListValKORBaseUnknown_var* remaining = tracked.Remaining(node))
          static_cast<KORProcTopEvent*>(procEvent)->AddResultTopos(remaining, iResult);
      }
    }
  }
  catch (KORError&)
  {
    DeleteEvents(working);
    throw;
  }
  _events.Append(working);
  SuppressDoubleEvents(iResult);
  if (trace >= 1)
    out << "-------> KORProcReport::Translate() : Statistic = " << std::endl
        << "Nb Proc events : " << created << std::endl;
}

void KORProcReport::SuppressDoubleEvents(KORReportAppliElt* iResult)
{
  const int count = _events.Size();
  if (count < 2)
    return;
  int i = 1;
  while (i < count)
  {
    KORProcEvent* reference = _events[i];
    if (!reference->GetResult())
    {
      ++i;
      continue;
    }
    bool hasGener = false;
    std::vector<int> replaced;
    int j = i;
    for (; j <= count && _events[j]->LaterResult(reference) == 0; ++j)
    {
      const char* name = _events[j]->IsA();
      if (std::strcmp(name, "GenerEvent") == 0)
      {
        if (hasGener)
        {
          KORReportOut() << "-------> 2 evenements GENER sur:" << std::endl;
          DumpFirstOperand(reference);
          KORReportOut() << " pour le meme result !?..." << std::endl;
        }
        hasGener = true;
      }
      else if (std::strcmp(name, "ReplaceEvent") == 0)
        replaced.push_back(j);
    }
    if (hasGener)
    {
      for (int position : replaced)
        SuppressEvent(iResult, position);
    }
    i = j;
  }
}

void KORProcReport::SuppressEvent(KORReportAppliElt* iResult, int iPosition)
{
  if (iPosition < 1 || iPosition > _events.Size())
    KORReportInputFailure();
  KORProcEvent* old = _events[iPosition];
  if (KORReportTraceLevel() >= 1)
  {
    KORReportOut() << "-------> evenement GENER prioritaire a ce MODIF sur:" << std::endl;
    DumpFirstOperand(old);
  }
  KORListPtrKORBrpObject* operands = old->_operands;
  old->_operands = nullptr;
  KORProcEvent* suppression = nullptr;
  try
  {
    suppression = new KORProcReplaceEvent(iResult, nullptr, operands, nullptr);
  }
  catch (...)
  {
    old->_operands = operands;
    throw;
  }
  _events.RemovePosition(iPosition);
  _events.InsertAt(iPosition, suppression);
  delete old;
}

void KORProcReport::TassProcEventList(KORListPtrKORProcEvent*) {}

void KORProcReport::ApplyEventsToNodes()
{
  for (KORProcEvent* event : _events)
  {
    if (!event)
      KORReportInternalFailure();
    event->ApplyToNodes(_data);
  }
}

void KORProcReport::Store(KORReportAppliElt* iResult, KORReportAppliElt** iNoCopyOperands, int iCount)
{
  PrintBanner("-------------> KORProcReport::Store <------------- ");
  if (!_topoReport)
    KORReportInternalFailure();
  const int trace = KORReportTraceLevel();
  if (_topoReport->IsActive())
  {
    if (iCount < 0 || (iCount > 0 && !iNoCopyOperands))
      KORReportInputFailure();
    _data->SetResultScopes(iResult, nullptr);
    _data->DeleteOldResultScope();
    _data->UnMarkOperands();
    for (int i = 0; i < iCount; ++i)
      _data->NoCopyOperand(iNoCopyOperands[i]);
    const int operandScopes = _data->GetOperandsNumber();
    const int noCopy = _data->GetNoCopyOperandsNumber();
    const TypeEventCst off = static_cast<TypeEventCst>(-1);
    if (operandScopes == noCopy)
      _topoReport->SetTranslateRule(KORTOVJournal::Deletion, off);
    if (noCopy == 0)
      _topoReport->SetTranslateRule(KORTOVJournal::Keep, off);
    if (operandScopes == 0)
    {
      _topoReport->SetTranslateRule(KORTOVJournal::Modification, off);
      _topoReport->SetTranslateRule(KORTOVJournal::Absorption, off);
      _topoReport->SetTranslateRule(KORTOVJournal::Subdivision, off);
    }
    _topoReport->Translate();
    _topoReport->TassEvents();
    Translate(iResult, StandardNaming);
    if (_events.Size() > 0)
      ApplyEventsToNodes();
    const int residue = _data->CopyOperand();
    if (trace > 1)
      KORReportOut() << "KORProcReport::Store -> Number of copy residue nodes :" << residue << std::endl;
    _data->UnMarkOperands();
  }
  else
  {
    if (trace >= 1)
      KORReportOut() << std::endl
                     << "WARNING : fill result body as leave in generic naming graph" << std::endl
                     << "Do not use topological report" << std::endl;
    _data->CreateLeaveScope(iResult);
  }
  if (trace >= 1)
  {
    KORReportOut() << "KORProcReport::Store -> Dump result scope" << std::endl;
    _data->DumpResultScope();
  }
  PrintBanner("<------------- End Of KORProcReport::Store -------------> ");
}

void KORProcReport::StoreInCopy(KORReportAppliElt* iResult, KORBrpGraph* iGraph, NamingType iNaming)
{
  PrintBanner("-------------> KORProcReport::StoreInCopy <------------- ");
  KORBrpGraph* graph = _data->GetGraph();
  if (iNaming == StandardNaming && iGraph != graph)
    KORReportInputFailure();
  if (iNaming == CopyNaming && iGraph != graph && _data->HasDatumOperand())
    KORReportInputFailure();
  if (!_topoReport)
    KORReportInternalFailure();
  if (_topoReport->IsActive())
  {
    _data->SetResultScopes(iResult, iGraph);
    _topoReport->Translate();
    _topoReport->TassEvents();
    Translate(iResult, iNaming);
    _data->UnMarkOperands();
    if (iNaming == CopyWithLinkNaming)
      _data->TransferOperandToBridge();
    if (_events.Size() > 0)
      ApplyEventsToNodes();
    if (_data->CopyOperand() != 0)
      KORReportInputFailure();
    _data->UnMarkOperands();
  }
  else
  {
    KORReportOut() << std::endl
                   << "WARNING : fill result body as leave in generic naming graph" << std::endl
                   << "Do not use topological report" << std::endl;
    _data->CreateLeaveScope(iResult);
  }
  _data->DeleteOldResultScope();
  if (KORReportTraceLevel() >= 1)
  {
    KORReportOut() << "KORProcReport::StoreInCopy -> Dump result scope" << std::endl;
    _data->DumpResultScope();
  }
  PrintBanner("<------------- End Of KORProcReport::StoreInCopy -------------> ");
}

void KORProcReport::Dump() const
{
  _data->DumpGraph();
  _data->DumpResultScope();
}
