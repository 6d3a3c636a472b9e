#include "KORReportData.h"

#include "KORBrpBridge.h"
#include "KORBrpGraph.h"
#include "KORBrpObject.h"
#include "KORBrpScope.h"
#include "KORBrpStream.h"
#include "KORError.h"
#include "KORProcReport.h"
#include "KORReportAppliElt.h"
#include "KORReportCommon.h"
#include "KORReportGNAccess.h"
#include "KORString.h"
#include "KORTopReportAtom.h"

#include <memory>

KORReportData::KORReportData(KORBrpGraph* iGraph) : _graph(iGraph) {}

KORReportData::~KORReportData() = default;

void KORReportData::SetOperands(KORReportAppliElt** iOperands, int iCount)
{
  if (iCount == 0)
    return;
  if (!iOperands || iCount < 0)
    KORReportInternalFailure();
  _operands = iOperands;
  _operandCount = iCount;
  _operandScopes.RemoveAll();
  const int trace = KORReportTraceLevel();
  for (int i = 0; i < iCount; ++i)
  {
    KORReportAppliElt* element = iOperands[i];
    if (!element)
      KORReportInternalFailure();
    KORBrpScope* scope = element->GetScope(_graph);
    if (trace > 1)
    {
      KORReportOut() << "KORReportData::KORReportData -> operand " << i + 1 << std::endl
                     << "scope associated to operand : ";
      if (scope)
        KORReportOut() << "#" << scope->GetBrpEle() << std::endl;
      else
        KORReportOut() << " none" << std::endl;
      if (trace > 2)
        KORReportGNAccess::Dump(scope);
    }
    if (!scope)
      KORReportInternalFailure();
    scope->UnMark();
    _operandScopes.Append(scope);
  }
  // A scope given twice is kept once, at its first place.
  KORListPtrKORBrpScope distinct(_operandScopes.Size());
  for (KORBrpScope* scope : _operandScopes)
  {
    if (!scope)
      KORReportInternalFailure();
    if (scope->IsMarked())
      continue;
    scope->Mark();
    distinct.Append(scope);
  }
  _operandScopes = distinct;
}

void KORReportData::SetGraph(KORBrpGraph* iGraph)
{
  _graph = iGraph;
  if (KORReportTraceLevel() > 3 && _graph)
  {
    for (int i = 1; i <= _graph->GetNbScopes(); ++i)
      KORReportGNAccess::Dump(_graph->GetScope(i));
  }
}

KORListPtrKORBrpObject* KORReportData::GetOperandNodes(const KORBaseUnknown_var& iCell) const
{
  if (!iCell)
    return nullptr;
  auto* nodes = new KORListPtrKORBrpObject;
  for (KORBrpScope* scope : _operandScopes)
    scope->FindNodesAssociatedToObject(iCell, *nodes);
  return nodes;
}

int KORReportData::GetNbOperandNodes() const
{
  int count = 0;
  for (KORBrpScope* scope : _operandScopes)
  {
    if (!scope)
      KORReportInternalFailure();
    count += scope->GetNbNodes();
  }
  return count;
}

KORString* KORReportData::GetExternalName(const KORBaseUnknown_var& iCell) const
{
  for (int i = 0; i < _operandCount; ++i)
  {
    KORReportAppliElt* element = _operands[i];
    if (!element || !element->ExternalNamingPriority())
      continue;
    if (KORString* name = element->GetExternalName(iCell))
      return name;
  }
  return nullptr;
}

void KORReportData::SetResultScopes(KORReportAppliElt* iResult, KORBrpGraph* iGraph)
{
  if (!iResult)
    KORReportInternalFailure();
  KORBrpGraph* graph = iGraph ? iGraph : _graph;
  _oldResultScope = iResult->GetScope(graph);
  // A body that the operation changed in place is found by its geometry in the scope of the operand it
  // was: that scope is the operand's, not a former result to delete.
  if (_oldResultScope && _operandScopes.Locate(_oldResultScope))
    _oldResultScope = nullptr;
  _resultScope = iResult->CreateScope(graph);
}

void KORReportData::DeleteOldResultScope()
{
  if (_oldResultScope)
    KORReportGNAccess::DeleteScope(_oldResultScope);
}

void KORReportData::PutInResultScope(KORBrpObject* iNode, KORBrpScope* iScope)
{
  KORReportGNAccess::PutInScope(iNode, iScope ? iScope : _resultScope);
}

KORBrpObject* KORReportData::CreateResultNode(KORTopReportAtom* iAtom)
{
  if (!iAtom)
    KORReportInternalFailure();
  // A copy into another graph makes its nodes in the graph of its result scope.
  KORBrpGraph* graph = _resultScope && _resultScope->GetGraph() ? _resultScope->GetGraph() : _graph;
  return iAtom->GetNode(graph, _resultScope);
}

void KORReportData::NoCopyOperand(KORReportAppliElt* iElement)
{
  if (!iElement)
    KORReportInputFailure();
  KORBrpScope* scope = iElement->GetScope(_graph);
  if (!scope)
    KORReportInputFailure();
  if (scope->IsMarked())
    return;
  scope->Mark();
  ++_noCopyCount;
}

int KORReportData::CopyOperand()
{
  int count = 0;
  const bool trace = KORReportTraceLevel() > 2;
  for (KORBrpScope* scope : _operandScopes)
  {
    if (!scope)
      KORReportInternalFailure();
    if (scope->IsMarked())
      continue;
    for (int i = 1; i <= scope->GetNbNodes(); ++i)
    {
      KORBrpObject* node = scope->GetNode(i);
      if (!node)
        KORReportInternalFailure();
      if (node->IsMarked())
        continue;
      PutInResultScope(node, nullptr);
      ++count;
      node->Mark();
      if (trace)
        KORReportOut() << "KORReportData::CopyOperand ->" << " copy residue node : #" << node->GetBrpEle() << std::endl;
      KORListPtrKORBrpObject same;
      node->FindNodeWithSameAssociatedObjectInMarkedScope(same);
      for (KORBrpObject* other : same)
        other->Mark();
    }
    scope->Mark();
  }
  return count;
}

void KORReportData::UnMarkOperands()
{
  for (KORBrpScope* scope : _operandScopes)
  {
    if (!scope)
      KORReportInternalFailure();
    scope->UnMark();
    for (int i = 1; i <= scope->GetNbNodes(); ++i)
    {
      KORBrpObject* node = scope->GetNode(i);
      if (!node)
        KORReportInternalFailure();
      node->UnMark();
    }
  }
}

KORBrpScope* KORReportData::CreateLeaveScope(KORReportAppliElt* iResult)
{
  if (!iResult)
    KORReportInternalFailure();
  KORBrpScope* scope = iResult->CreateScope(_graph);
  try
  {
    iResult->CreateNodes(_graph);
  }
  catch (KORError&)
  {
    if (scope)
      _graph->DeleteScope(scope);
    throw;
  }
  if (KORReportTraceLevel() > 2)
  {
    KORReportOut() << "KORReportData::CreateLeaveScope -> Leave Scope in Generic Naming Graph" << std::endl;
    KORReportGNAccess::Dump(scope);
  }
  return scope;
}

int KORReportData::HasDatumOperand() const
{
  for (KORBrpScope* scope : _operandScopes)
  {
    if (IsADatum(scope))
      return 1;
  }
  return 0;
}

void KORReportData::TransferOperandToBridge()
{
  // A copy with link needs its result scope in a graph, an old result scope of the same graph and
  // a single operand scope; anything else is the caller's mistake.
  if (!_resultScope || !_resultScope->GetGraph())
    KORReportInputFailure();
  KORBrpGraph* graph = _resultScope->GetGraph();
  if (_oldResultScope && _oldResultScope->GetGraph() != graph)
    KORReportInputFailure();
  if (_operandScopes.Size() != 1)
    KORReportInputFailure();
  KORBrpScope* operandScope = _operandScopes[1];
  KORBrpBridge* bridge = _oldResultScope ? graph->GetBridge(_oldResultScope) : nullptr;
  if (!bridge)
    bridge = graph->CreateBridge(nullptr);
  KORBrpGraph* operandGraph = operandScope->GetGraph();
  if (!bridge || !operandGraph)
    KORReportInternalFailure();
  KORBrpStream stream;
  operandGraph->SubStream(stream, operandScope);
  // The graph starts with one reference, which the bridge takes over with the copied scope.
  KORBrpGraph* copy = new KORBrpGraph;
  KORBrpScope* copied = nullptr;
  try
  {
    KORBrpStream reader(stream.GetBuffer(), static_cast<unsigned long>(stream.GetLength()));
    copy->UnStream(reader);
    copied = copy->FindScope(operandScope->GetAssociatedFeature());
    if (copied)
      bridge->Transfer(copied);
  }
  catch (...)
  {
    copy->Release();
    throw;
  }
  if (!copied)
    copy->Release();
  bridge->SetAssociatedEle(_resultScope->GetBrpEle());
}

void KORReportData::DumpGraph() const
{
  if (!_graph)
    return;
  std::ostream& out = KORReportOut();
  out << "<**************************************************> " << std::endl
      << "  Graph  <Associated Feature : " << _graph->GetNumber() << ">" << std::endl
      << "  Scopes number : " << _graph->GetNbScopes() << std::endl;
  for (int i = 1; i <= _graph->GetNbScopes(); ++i)
    KORReportGNAccess::Dump(_graph->GetScope(i));
  out << " <**************************************************> " << std::endl;
}

void KORReportData::DumpResultScope() const { KORReportGNAccess::Dump(_resultScope); }
