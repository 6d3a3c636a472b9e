#include "KORBrpScope.h"

#include "KORBrpBuffer.h"
#include "KORBrpGraph.h"
#include "KORBrpHost.h"
#include "KORBrpLocation.h"
#include "KORBrpNodeLists.h"
#include "KORBrpOStream.h"
#include "KORBrpObject.h"
#include "KORBrpOctetEncoders.h"
#include "KORBrpRemoveAssociatedObject.h"
#include "KORBrpRootCreation.h"
#include "KORBrpRootDeletion.h"
#include "KORBrpScopeTable.h"
#include "KORBrpTraces.h"

#include <chrono>
#include <cstdlib>
#include <unordered_set>

namespace
{
int gKORBrpScopeCount = 0;

bool KORBrpCheckSet()
{
  static const bool set = std::getenv("KORBRPCHECK") != nullptr;
  return set;
}
} // namespace

KORBrpScope::KORBrpScope(KORBrpGraph* iGraph, long iFeatureId, long iNodeCapacity)
  : KORBrpRoot(iGraph), _specId(KORBrpWrite(iFeatureId)), _nodes(static_cast<int>(iNodeCapacity > 0 ? iNodeCapacity : 0)),
    _time(GetTime()), _counted(iGraph != nullptr)
{
  if (_counted)
    ++gKORBrpScopeCount;
}

KORBrpScope::KORBrpScope(KORBrpGraph* iGraph, const KORBaseUnknown_var& iFeature, long iNodeCapacity)
  : KORBrpRoot(iGraph), _nodes(static_cast<int>(iNodeCapacity > 0 ? iNodeCapacity : 0)), _time(GetTime()),
    _counted(iGraph != nullptr)
{
  if (_counted)
    ++gKORBrpScopeCount;
  SetAssociatedFeature(iFeature.GetPointer());
}

KORBrpScope::~KORBrpScope()
{
  for (int i = _associated.Size(); i >= 1; --i)
  {
    if (KORBaseUnknown* object = _associated[i])
    {
      KORBrpTellNamingState(object, 2);
      object->Release();
    }
  }
  _associated.RemoveAll();
  for (int i = _nodes.Size(); i >= 1; --i)
  {
    KORBrpObject* node = _nodes[i];
    _nodes.RemovePosition(i);
    if (!node)
      continue;
    if (node->_creatingScope == this)
      node->_creatingScope = nullptr;
    node->Release();
  }
  if (_counted)
    --gKORBrpScopeCount;
}

int KORBrpScope::GetScopeCtr() { return gKORBrpScopeCount; }

KORTimeValue KORBrpScope::GetTime()
{
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(now);
  const auto micro = std::chrono::duration_cast<std::chrono::microseconds>(now - seconds);
  KORTimeValue value;
  value.first = static_cast<int32_t>(seconds.count());
  value.second = static_cast<int32_t>(micro.count());
  return value;
}

void KORBrpScope::IncCtr() { KORBrpRoot::IncCtr(); }
void KORBrpScope::DecCtr() { KORBrpRoot::DecCtr(); }

// ---- Feature ----

void KORBrpScope::SetAssociatedFeature(long iFeatureId) { SetAssociatedFeature(KORBrpWrite(iFeatureId)); }

void KORBrpScope::SetAssociatedFeature(const _SEQUENCE_octet& iSpecId)
{
  // The table finds a scope under its key: out under the old one before the key changes.
  KORBrpScopeTable* table = _graph ? _graph->GetScopeTable() : nullptr;
  if (table)
    table->Remove(this);
  _specId = iSpecId;
  _feature = nullptr;
  if (!_graph)
    return;
  if (KORINamingContext* context = _graph->GetSecondContext())
  {
    // The context knows features by the host's tagged 5-octet id.
    _SEQUENCE_octet identifier = iSpecId;
    if (KORBrpOctetCount(iSpecId) == 4)
    {
      unsigned char tagged[5] = {9};
      std::copy(KORBrpOctetData(iSpecId), KORBrpOctetData(iSpecId) + 4, tagged + 1);
      KORBrpOctetAssign(identifier, tagged, 5);
    }
    KORBaseUnknown* feature = KORBrpContextObject(context, identifier, "KORILinkableObject");
    _feature = feature;
    if (feature)
      feature->Release();
  }
  if (table && !_deleted)
    table->Insert(this);
}

void KORBrpScope::SetAssociatedFeature(KORBaseUnknown* iFeature)
{
  // A scope of the table stays under its key: moved when the key changes, never left under the old one.
  KORBrpScopeTable* table = _graph ? _graph->GetScopeTable() : nullptr;
  const bool listed = table && table->Locate(this);
  if (listed)
    table->Remove(this);
  _feature = iFeature;
  _specId = _SEQUENCE_octet();
  _SEQUENCE_octet identifier;
  bool uuid = false;
  if (iFeature && KORBrpGetIdentifier(iFeature, identifier, uuid) && KORBrpOctetCount(identifier) >= 5)
    KORBrpOctetAssign(_specId, KORBrpOctetData(identifier) + 1, 4);
  if (listed)
    table->Insert(this);
}

long KORBrpScope::GetAssociatedFeature() const
{
  long value = 0;
  KORBrpRead(_specId, value);
  return value;
}

// ---- Nodes ----

KORBrpObject* KORBrpScope::CreateNode()
{
  if (!_modifiable)
  {
    KORBrpTraceLine("KORBrpScope::CreateNode ignored : Scope isn't modifiable");
    return nullptr;
  }
  auto* node = new KORBrpObject(_graph);
  node->SetCreatingScope(this, NoCheck);
  node->Release();
  return node;
}

void KORBrpScope::AddToScope(KORBrpObject* iNode, KORBrpRoot::BrpCheckDuplicates iCheck)
{
  if (!iNode)
    return;
  if (!_modifiable)
  {
    KORBrpTraceLine("KORBrpScope::AddToScope ignored : Scope isn't modifiable");
    return;
  }
  if (iNode->GetGraph() != _graph)
  {
    // A node of another graph would link two graphs' counts and lists: refused.
    KORBrpTraceLine("KORBrpScope::AddToScope ERROR : 2 graphs conflict");
    return;
  }
  if (iCheck && _nodes.Locate(iNode))
    return;
  _nodes.Append(iNode);
  iNode->AddRef();
  // An erased scope's listings count nothing: its Restore gives the units.
  if (_deleted)
    return;
  iNode->IncCtr();
  KORBrpScope* creator = iNode->_creatingScope;
  if (creator && creator != this)
    creator->IncCtr();
}

void KORBrpScope::RemoveFromScope(KORBrpObject* iNode)
{
  if (!iNode || !_nodes.Locate(iNode))
    return;
  // The listing's units go with it, the creating scope's as well: kept, it would hold that scope in
  // the graph for ever.
  KORBrpScope* creator = iNode->_creatingScope;
  if (!_deleted && creator && creator != this)
    creator->DecCtr();
  if (!_deleted)
    iNode->DecCtr();
  _nodes.RemoveValue(iNode);
  iNode->Release();
}

void KORBrpScope::CleanScope()
{
  for (int i = _nodes.Size(); i >= 1; --i)
  {
    KORBrpObject* node = _nodes[i];
    KORBrpScope* creator = node ? node->_creatingScope : nullptr;
    if (!_deleted && creator && creator != this)
      creator->DecCtr();
    if (node && !_deleted)
      node->DecCtr();
    _nodes.RemovePosition(i);
    if (node)
      node->Release();
  }
}

KORListPtrKORBrpObject KORBrpScope::GetCreatedNodes() const
{
  KORListPtrKORBrpObject result;
  GetCreatedNodes(result);
  return result;
}

int KORBrpScope::GetCreatedNodes(KORListPtrKORBrpObject& oResult) const
{
  for (KORBrpObject* node : _nodes)
  {
    if (node && node->_creatingScope == this)
      oResult.Append(node);
  }
  return oResult.Size();
}

void KORBrpScope::LocateOwn(const KORBrpLocation* iLeaf, KORListPtrKORBrpObject& oResult,
                            KORListPtrKORBrpObject& oFound) const
{
  for (KORBrpObject* node : _nodes)
  {
    if (node && !node->IsAModification() && node->_creatingScope == this && node->MatchLocation(iLeaf))
    {
      oResult.Append(node);
      oFound.Append(node);
    }
  }
}

void KORBrpScope::Locate(const KORBrpLocation* iLabel, KORListPtrKORBrpObject& oResult) const
{
  if (!iLabel)
    return;
  KORListPtrKORBrpLocation leaves;
  const_cast<KORBrpLocation*>(iLabel)->Scan(KORBrpSearchleaves, &leaves);
  KORListPtrKORBrpObject found;
  for (const KORBrpLocation* leaf : leaves)
  {
    if (!leaf || !leaf->GetCreatingSpecId() || KORBrpOctetCount(*leaf->GetCreatingSpecId()) == 0)
      continue;
    if (KORBrpOctetEqual(*leaf->GetCreatingSpecId(), _specId))
    {
      LocateOwn(leaf, oResult, found);
      continue;
    }
    long key = 0;
    KORBrpRead(*leaf->GetCreatingSpecId(), key);
    KORBrpScopeTable* table = _graph ? _graph->GetScopeTable() : nullptr;
    if (!table || !table->KeyLocate(static_cast<unsigned int>(key)))
      continue;
    if (key == 0)
    {
      LocateOwn(leaf, oResult, found);
      continue;
    }
    for (KORBrpScope* scope = table->KeyLocate(static_cast<unsigned int>(key)); scope; scope = table->NextWithKey(scope))
    {
      if (scope != this)
        scope->Locate(leaf, found);
    }
  }
  KORBrpRemoveDuplicates(found);
  if (found.Size() > 0)
  {
    const std::unordered_set<const KORBrpObject*> foundSet(found.begin(), found.end());
    for (KORBrpObject* node : _nodes)
    {
      if (!node)
        continue;
      if (node->IsAModification())
      {
        KORListPtrKORBrpObject granFathers;
        node->SearchGranFathers(granFathers, nullptr);
        for (const KORBrpObject* granFather : granFathers)
        {
          if (foundSet.count(granFather))
          {
            oResult.Append(node);
            break;
          }
        }
      }
      else if (node->_creatingScope != this && foundSet.count(node))
        oResult.Append(node);
    }
  }
  KORBrpRemoveDuplicates(oResult);
}

int KORBrpScope::FindNodesAssociatedToObject(const KORBaseUnknown_var& iObject, KORListPtrKORBrpObject& oResult)
{
  KORBaseUnknown* identity = KORBrpIdentity(iObject.GetPointer());
  if (!identity)
    return 0;
  for (KORBrpObject* node : _nodes)
  {
    if (node && node->_associated.Locate(identity))
      oResult.Append(node);
  }
  identity->Release();
  return oResult.Size();
}

// ---- Associated objects ----

void KORBrpScope::AppendAssociated(KORBaseUnknown* iIdentity)
{
  _associated.Append(iIdentity);
  KORBrpTellNamingState(iIdentity, 0);
}

void KORBrpScope::SetAssociatedObjects(const KORListValKORBaseUnknown_var& iObjects)
{
  for (KORBaseUnknown* object : _associated)
  {
    if (object)
      object->Release();
  }
  _associated.RemoveAll();
  for (const KORBaseUnknown_var& object : iObjects)
  {
    if (KORBaseUnknown* identity = KORBrpIdentity(object.GetPointer()))
      AppendAssociated(identity);
  }
}

void KORBrpScope::AddAssociatedObject(const KORBaseUnknown_var& iObject)
{
  if (KORBaseUnknown* identity = KORBrpIdentity(iObject.GetPointer()))
    AppendAssociated(identity);
}

void KORBrpScope::RemoveAssociatedObject(const KORBaseUnknown_var& iObject)
{
  KORBaseUnknown* identity = KORBrpIdentity(iObject.GetPointer());
  if (!identity)
    return;
  if (_associated.RemoveValue(identity))
  {
    KORBrpBuffer* buffer = _graph ? _graph->GetBuffer() : nullptr;
    // A redo replays this removal: recording it again would put it into the transaction below.
    if (buffer && buffer->HasOpenTransaction() && !buffer->IsReplaying())
      buffer->AddModif(new KORBrpRemoveAssociatedObject(this, identity));
    KORBrpTellNamingState(identity, 1);
    identity->Release();
  }
  identity->Release();
}

// ---- Erasing and restoring ----

void KORBrpScope::Erase()
{
  SetDeleted();
  for (KORBrpObject* node : _nodes)
  {
    if (node)
      node->DecCtr();
  }
  for (KORBrpObject* node : _nodes)
  {
    if (!node)
      continue;
    KORBrpScope* creator = node->_creatingScope;
    if (creator && creator != this)
    {
      creator->DecCtr();
      continue;
    }
    if (creator != this || !node->_fathers)
      continue;
    for (int i = node->_fathers->Size(); i >= 1; --i)
    {
      KORBrpObject* father = (*node->_fathers)[i];
      KORBrpScope* fatherScope = father ? father->_creatingScope : nullptr;
      if (fatherScope && fatherScope != this)
        fatherScope->DecCtr();
    }
  }
  for (int i = _associated.Size(); i >= 1; --i)
    KORBrpTellNamingState(_associated[i], 1);
  if (!_graph)
    return;
  KORBrpBuffer* buffer = _graph->GetBuffer();
  if (buffer && buffer->HasOpenTransaction() && !buffer->IsReplaying())
    buffer->AddModif(new KORBrpRootDeletion(this));
  KORListPtrKORBrpScope& scopes = _graph->_scopes;
  const int rank = KORBrpLocateFromEnd(scopes, this);
  if (rank == 0)
    return;
  KORBrpRemoveByLast(scopes, rank);
  if (KORBrpScopeTable* table = _graph->GetScopeTable())
    table->Remove(this);
  if (_graph->_currentScope == this)
    _graph->_currentScope = nullptr;
  // The list's reference, last: it may be the scope's last one.
  Release();
}

void KORBrpScope::Restore()
{
  if (_graph)
  {
    if (KORBrpCheckSet() && _graph->_scopes.Locate(this))
    {
      brpCout << brpEndl << brpEndl << "ERROR ERROR ERROR ERROR ERROR" << brpEndl << brpEndl;
      brpCout << "  duplication du scope : *" << _element << " dans la liste du graphe" << brpEndl;
      brpCout << "  _deleted   = " << static_cast<int>(_deleted) << brpEndl;
      brpCout << "  _passive   = " << static_cast<int>(_passive) << brpEndl;
      brpCout << "  ref_ctr    = " << _counter << brpEndl;
      brpCout << brpEndl << " CORRUPTION DU MODELE!!!!" << brpEndl << brpEndl;
      _graph->Dump();
    }
    _graph->_scopes.Append(this);
    if (KORBrpScopeTable* table = _graph->GetScopeTable())
      table->Insert(this);
    AddRef();
    KORBrpBuffer* buffer = _graph->GetBuffer();
    if (buffer && !buffer->IsReplaying())
      buffer->AddModif(new KORBrpRootCreation(this));
  }
  for (int i = _associated.Size(); i >= 1; --i)
    KORBrpTellNamingState(_associated[i], 0);
  for (KORBrpObject* node : _nodes)
  {
    if (!node)
      continue;
    node->IncCtr();
    KORBrpScope* creator = node->_creatingScope;
    if (creator && creator != this)
    {
      creator->IncCtr();
      continue;
    }
    if (creator != this || !node->_fathers)
      continue;
    for (KORBrpObject* father : *node->_fathers)
    {
      KORBrpScope* fatherScope = father ? father->_creatingScope : nullptr;
      if (fatherScope && fatherScope != this)
        fatherScope->IncCtr();
    }
  }
  ClearDeleted();
}

void KORBrpScope::Dump() const
{
  brpCout << "Scope ";
  KORBrpRoot::Dump();
  if (_passive)
    brpCout << "(passive)";
  brpCout << " : " << _nodes.Size() << " elts" << brpEndl;
  for (const KORBrpObject* node : _nodes)
  {
    brpCout << " - ";
    if (node)
      node->Dump();
    brpCout << brpEndl;
  }
}
