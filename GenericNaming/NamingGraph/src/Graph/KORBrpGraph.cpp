#include "KORBrpGraph.h"

#include "KORBrpBridge.h"
#include "KORBrpBridgeTable.h"
#include "KORBrpBuffer.h"
#include "KORBrpHost.h"
#include "KORBrpModif.h"
#include "KORBrpOStream.h"
#include "KORBrpObject.h"
#include "KORBrpScope.h"
#include "KORBrpScopeActivation.h"
#include "KORBrpScopePassivation.h"
#include "KORBrpScopeTable.h"
#include "KORBrpStream.h"
#include "KORBrpTraces.h"

#include <cstring>
#include <unordered_set>

KORBrpGraph* KORBrpGraph::_first = nullptr;

KORBrpGraph::KORBrpGraph() : KORBrpRoot(nullptr) { Link(); }

KORBrpGraph::KORBrpGraph(const KORINamingContext_var& iContext, KORINamingContext* iSecondContext)
  : KORBrpRoot(nullptr), _context(iContext), _secondContext(iSecondContext)
{
  KORBrpTraceLine("KORBrpGraph::constructor");
  if (_secondContext)
    _secondContext->AddRef();
  Link();
}

void KORBrpGraph::Link()
{
  _scopeTable = new KORBrpScopeTable(1);
  _next = _first;
  if (_first)
    _first->_previous = this;
  _first = this;
}

KORBrpGraph::~KORBrpGraph()
{
  KORBrpTraceLine("KORBrpGraph::destructor");
  _context = nullptr;
  if (_secondContext)
    _secondContext->Release();
  _secondContext = nullptr;
  if (_previous)
    _previous->_next = _next;
  if (_next)
    _next->_previous = _previous;
  if (_first == this)
    _first = _next;
  _next = _previous = nullptr;
  // Without a buffer the deletions below record nothing.
  delete _buffer;
  _buffer = nullptr;
  for (KORBrpObject* node : _nodes)
  {
    if (node)
      node->ClearGraph();
  }
  _nodes.RemoveAll();
  DeleteAllScopes();
  // Scopes that still count each other (listings or fathers looping between scopes, as a damaged
  // stream may give) are let go all the same: the graph holds nothing after its end.
  while (_scopes.Size() > 0)
  {
    KORBrpScope* scope = _scopes[_scopes.Size()];
    _scopes.RemovePosition(_scopes.Size());
    scope->ClearGraph();
    scope->Release();
  }
  delete _scopeTable;
  _scopeTable = nullptr;
  delete _bridgeTable;
  _bridgeTable = nullptr;
  _currentScope = nullptr;
}

KORBrpGraph* KORBrpGraph::First() { return _first; }

KORBrpGraph* KORBrpGraph::FindGraph(int iNumber)
{
  if (iNumber == 0)
    return nullptr;
  for (KORBrpGraph* graph = _first; graph; graph = graph->_next)
  {
    if (graph->_number == iNumber)
      return graph;
  }
  return nullptr;
}

void KORBrpGraph::SetNumber(int iNumber)
{
  if (iNumber != 0 && FindGraph(iNumber))
  {
    brpCerr << "WARNING in KORBrpGraph::SetNumber : " << "the number " << iNumber
            << " is already associated to a graph" << brpEndl;
    return;
  }
  _number = iNumber;
}

// ---- Scopes ----

KORBrpScope* KORBrpGraph::CreateScope(const KORBaseUnknown_var& iFeature, long iNodeCapacity)
{
  auto* scope = new KORBrpScope(this, iFeature, iNodeCapacity);
  AddScope(scope);
  scope->Release();
  return scope;
}

KORBrpScope* KORBrpGraph::CreateScope(long iFeatureId, long iNodeCapacity)
{
  auto* scope = new KORBrpScope(this, iFeatureId, iNodeCapacity);
  AddScope(scope);
  scope->Release();
  return scope;
}

void KORBrpGraph::AddScope(KORBrpScope* iScope)
{
  if (!iScope)
    return;
  iScope->IncCtr();
  iScope->SetPassive(0);
  if (_buffer)
    _buffer->AddModif(new KORBrpScopeActivation(iScope));
}

void KORBrpGraph::DeleteScope(KORBrpScope* iScope)
{
  if (!iScope || iScope->IsPassive())
    return;
  iScope->SetPassive(1);
  if (_buffer)
    _buffer->AddModif(new KORBrpScopePassivation(iScope));
  iScope->DecCtr();
}

void KORBrpGraph::DeleteScope(long iFeatureId) { DeleteScope(FindScope(iFeatureId)); }

void KORBrpGraph::DeleteAllScopes()
{
  const KORListPtrKORBrpScope scopes = _scopes;
  for (KORBrpScope* scope : scopes)
    scope->AddRef();
  for (KORBrpScope* scope : scopes)
    DeleteScope(scope);
  for (KORBrpScope* scope : scopes)
    scope->Release();
}

KORBrpScope* KORBrpGraph::FindScope(long iFeatureId) const
{
  if (_scopeTable)
    return _scopeTable->KeyLocateActive(static_cast<unsigned int>(iFeatureId));
  for (KORBrpScope* scope : _scopes)
  {
    if (scope && scope->GetAssociatedFeature() == iFeatureId && !scope->IsPassive())
      return scope;
  }
  return nullptr;
}

KORBrpScope* KORBrpGraph::FindScope(const KORBaseUnknown_var& iFeature) const
{
  for (KORBrpScope* scope : _scopes)
  {
    // The same object, whichever of its interfaces each side holds.
    KORBaseUnknown* feature = scope ? scope->GetSpecObject() : nullptr;
    if (feature && iFeature && feature->IsEqual(iFeature.GetPointer()) && !scope->IsPassive())
      return scope;
  }
  return nullptr;
}

KORBrpScope* KORBrpGraph::FindScopeAssociatedTo(const KORBaseUnknown_var& iObject) const
{
  KORBaseUnknown* identity = KORBrpIdentity(iObject.GetPointer());
  if (!identity)
    return nullptr;
  KORBrpScope* answer = nullptr;
  for (KORBrpScope* scope : _scopes)
  {
    for (int i = 1; scope && i <= scope->GetNbAssociatedObjects(); ++i)
    {
      if (scope->GetAssociatedObject(i) == identity)
        answer = scope;
    }
  }
  identity->Release();
  return answer;
}

void KORBrpGraph::SetCurrentScope(KORBrpScope* iScope)
{
  _currentScope = iScope && _scopes.Locate(iScope) ? iScope : nullptr;
}

// ---- Nodes ----

KORBrpObject* KORBrpGraph::CreateNode(KORBrpScope* iScope) { return iScope ? iScope->CreateNode() : nullptr; }

KORBrpObject* KORBrpGraph::CreateNode(long iFeatureId) { return CreateNode(FindScope(iFeatureId)); }

KORListPtrKORBrpObject KORBrpGraph::FindNodeAssociatedTo(const KORListValKORBaseUnknown_var& iObjects,
                                                         KORBrpScope* iScope) const
{
  std::unordered_set<KORBaseUnknown*> identities;
  for (const KORBaseUnknown_var& object : iObjects)
  {
    if (KORBaseUnknown* identity = KORBrpIdentity(object.GetPointer()))
    {
      identities.insert(identity);
      identity->Release();
    }
  }
  KORListPtrKORBrpObject result;
  if (identities.empty())
    return result;
  const KORListPtrKORBrpObject& nodes = iScope ? iScope->_nodes : _nodes;
  for (KORBrpObject* node : nodes)
  {
    if (!node || result.Locate(node))
      continue;
    for (int i = 1; i <= node->GetNbAssociatedObjects(); ++i)
    {
      if (identities.count(node->GetAssociatedObject(i)))
      {
        result.Append(node);
        break;
      }
    }
  }
  return result;
}

// ---- Persistence wrappers ----

void KORBrpGraph::Write(unsigned char*& oBuffer, long& oLength) const
{
  KORBrpStream stream;
  Stream(stream);
  oLength = stream.GetLength();
  oBuffer = new unsigned char[oLength > 0 ? oLength : 1];
  if (oLength > 0)
    std::memcpy(oBuffer, stream.GetBuffer(), static_cast<size_t>(oLength));
}

void KORBrpGraph::Read(const unsigned char* iBuffer, long iLength)
{
  KORBrpTraceScope trace("KORBrpGraph::Read");
  KORBrpStream stream(iBuffer, iBuffer && iLength > 0 ? static_cast<unsigned long>(iLength) : 0);
  UnStream(stream);
}

namespace
{
struct KORBrpSubGraph
{
  KORListPtrKORBrpScope scopes;
  KORListPtrKORBrpObject nodes;
  std::unordered_set<const KORBrpScope*> collectedScopes;
  std::unordered_set<const KORBrpObject*> collectedNodes;

  // Depth first: a node's creating scope first; a node of the scope itself brings its fathers' scopes.
  void Visit(KORBrpScope* iScope)
  {
    if (!iScope || !collectedScopes.insert(iScope).second)
      return;
    scopes.Append(iScope);
    for (int i = 1; i <= iScope->GetNbNodes(); ++i)
    {
      KORBrpObject* node = iScope->GetNode(i);
      if (!node)
        continue;
      Visit(node->GetCreatingScope());
      if (node->GetCreatingScope() != iScope)
        continue;
      for (int j = 1; j <= node->GetNbParents(); ++j)
      {
        KORBrpObject* father = node->GetParent(j);
        Visit(father ? father->GetCreatingScope() : nullptr);
      }
      if (collectedNodes.insert(node).second)
        nodes.Append(node);
    }
  }
};
} // namespace

void KORBrpGraph::SubStream(KORBrpStream& ioStream, KORBrpScope* iScope) const
{
  if (!iScope)
    return;
  KORBrpSubGraph collection;
  collection.Visit(iScope);
  KORBrpGraph partial;
  partial._scopes = collection.scopes;
  partial._nodes = collection.nodes;
  partial.Stream(ioStream);
  partial._scopes.RemoveAll();
  partial._nodes.RemoveAll();
}

void KORBrpGraph::Dump() const
{
  brpCout << "<*************************>" << brpEndl;
  brpCout << "  Graph :" << brpEndl;
  for (const KORBrpScope* scope : _scopes)
  {
    if (scope)
      scope->Dump();
  }
  brpCout << "<*************************>" << brpEndl;
}

// ---- Transactions ----

int KORBrpGraph::NewTransaction()
{
  if (!_buffer)
    _buffer = new KORBrpBuffer(this);
  return _buffer->OpenTransaction();
}

void KORBrpGraph::DropBuffer()
{
  KORBrpBuffer* buffer = _buffer;
  _buffer = nullptr;
  delete buffer;
}

void KORBrpGraph::AbortTransaction(int iName)
{
  if (_buffer)
    _buffer->Undo(iName);
}

void KORBrpGraph::RedoTransaction(int iName)
{
  if (_buffer)
    _buffer->Redo(iName);
}

void KORBrpGraph::CommitTransaction(int iName)
{
  if (_buffer)
    _buffer->Commit(iName);
}

void KORBrpGraph::CloseTransaction(int iName)
{
  if (_buffer)
    _buffer->Close(iName);
}

void KORBrpGraph::Abort()
{
  if (_buffer)
    _buffer->Undo();
}

void KORBrpGraph::Redo()
{
  if (_buffer)
    _buffer->Redo();
}

void KORBrpGraph::Commit()
{
  if (_buffer)
    _buffer->Commit();
}

int KORBrpGraph::IsEmptyTransaction(int iName) const { return _buffer ? _buffer->IsEmpty(iName) : 1; }

int KORBrpGraph::GetModifCtr() { return KORBrpModif::GetModifCtr(); }

// ---- Bridges ----

KORBrpBridge* KORBrpGraph::CreateBridge(KORBrpScope* iScope)
{
  if (!_bridgeTable)
    _bridgeTable = new KORBrpBridgeTable(this);
  return _bridgeTable->CreateBridge(iScope);
}

KORBrpBridge* KORBrpGraph::GetBridge(KORBrpScope* iScope)
{
  if (!_bridgeTable || !iScope)
    return nullptr;
  return _bridgeTable->FindBridge(iScope);
}
