#include "KORBrpGraphReader.h"

#include "KORBrpBridge.h"
#include "KORBrpBridgeBucket.h"
#include "KORBrpBridgeTable.h"
#include "KORBrpGraph.h"
#include "KORBrpHost.h"
#include "KORBrpNodeLists.h"
#include "KORBrpOStream.h"
#include "KORBrpObject.h"
#include "KORBrpObjectTable.h"
#include "KORBrpScope.h"
#include "KORBrpScopeTable.h"
#include "KORBrpStream.h"
#include "KORBrpTraces.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

namespace
{
KORBrpObject* KORBrpTableNode(long iElement)
{
  KORBrpRoot* item = iElement < 0 ? nullptr : KORBrpObjectTable::Get(static_cast<unsigned long>(iElement));
  return item && item->GetTypeNumber() == KORBrpRoot::OBJECT ? static_cast<KORBrpObject*>(item) : nullptr;
}

KORBrpScope* KORBrpTableScope(long iElement)
{
  KORBrpRoot* item = iElement < 0 ? nullptr : KORBrpObjectTable::Get(static_cast<unsigned long>(iElement));
  return item && item->GetTypeNumber() == KORBrpRoot::SCOPE ? static_cast<KORBrpScope*>(item) : nullptr;
}

// The graph's node list after a read: the nodes it held before, unchanged, then the nodes read that
// are still listed, in stream order.
void KORBrpOrderReadNodes(KORListPtrKORBrpObject& ioList, int iBefore, const std::vector<KORBrpObject*>& iRead)
{
  std::unordered_set<const KORBrpObject*> listed(ioList.begin() + std::min(iBefore, ioList.Size()), ioList.end());
  KORBrpObject** next = ioList.begin() + std::min(iBefore, ioList.Size());
  for (KORBrpObject* node : iRead)
  {
    if (listed.count(node))
      *next++ = node;
  }
}

// The naming context's index lives for the read: unset on every exit.
class KORBrpContextIndex
{
public:
  explicit KORBrpContextIndex(KORINamingContext* iContext) : _context(iContext)
  {
    if (_context)
      KORBrpContextCreateIndex(_context);
  }
  ~KORBrpContextIndex()
  {
    if (_context)
      KORBrpContextUnsetIndex(_context);
  }
  KORBrpContextIndex(const KORBrpContextIndex&) = delete;
  KORBrpContextIndex& operator=(const KORBrpContextIndex&) = delete;

private:
  KORINamingContext* _context;
};
} // namespace

void KORBrpGraph::UnStream(KORBrpStream& ioStream)
{
  // Decoded and checked first: a damaged stream changes nothing.
  KORBrpGraphImage image;
  KORBrpDecodeGraph(ioStream, image, 0);
  KORBrpGraphReader::Build(*this, image);
}

void KORBrpScope::UnStream(KORBrpStream& ioStream)
{
  if (ioStream.GetVersion() > 8)
  {
    brpCerr << " KORBrpVersion " << static_cast<int>(ioStream.GetVersion()) << " is unreadable in version " << 8
            << brpEndl;
    return;
  }
  KORBrpScopeRecord record;
  KORBrpDecodeScope(ioStream, record);
  KORBrpGraphReader::ApplyScope(*this, record);
}

void KORBrpObject::UnStream(KORBrpStream& ioStream)
{
  if (ioStream.GetVersion() > 8)
    return;
  KORBrpNodeRecord record;
  KORBrpDecodeNode(ioStream, record);
  KORBrpGraphReader::ApplyNode(*this, record);
}

void KORBrpObject::ReadCreatingScope(KORBrpStream& ioStream)
{
  long element = -1;
  ioStream.ReadLong(element);
  _creatingScope = KORBrpTableScope(element);
}

void KORBrpGraphReader::ApplyScope(KORBrpScope& ioScope, const KORBrpScopeRecord& iRecord)
{
  KORBrpGraph* graph = ioScope._graph;
  ioScope._passive = iRecord.passive;
  if (iRecord.hasTime)
    ioScope._time = iRecord.time;
  ioScope.SetAssociatedFeature(iRecord.specId);
  for (long element : iRecord.nodes)
  {
    KORBrpObject* node = KORBrpTableNode(element);
    ioScope.AddToScope(node, KORBrpRoot::NoCheck);
    if (node && node->_creatingScope == &ioScope)
      node->_listedByCreator = 1;
  }
  if (!iRecord.objects.empty())
  {
    if (!graph)
      brpCerr << "ERROR :  KORBrpObject with NULL Associated Graph unstreaming ..." << brpEndl;
    else if (!graph->_context)
      brpCerr << "ERROR :  KORBrpObject with NULL Associated Naming Context unstreaming ..." << brpEndl;
    else
    {
      for (const _SEQUENCE_octet& identifier : iRecord.objects)
      {
        KORBaseUnknown* object = KORBrpContextObject(graph->_context, identifier, nullptr);
        if (!object)
          continue;
        if (KORBaseUnknown* identity = KORBrpIdentity(object))
          ioScope.AppendAssociated(identity);
        object->Release();
      }
    }
  }
  ioScope._passive = iRecord.passive;
  ioScope.SetUnModifiable();
}

void KORBrpGraphReader::ApplyNode(KORBrpObject& ioNode, const KORBrpNodeRecord& iRecord, const bool* iListed)
{
  if (KORBrpScope* scope = KORBrpTableScope(iRecord.creatingScope))
  {
    const unsigned char modifiable = scope->Modifiable();
    scope->SetModifiable();
    // Added only when the scope's record did not list it.
    if (iListed && *iListed)
      ioNode._creatingScope = scope;
    else
      ioNode.SetCreatingScope(scope, iListed ? KORBrpRoot::NoCheck : KORBrpRoot::Check);
    if (!modifiable)
      scope->SetUnModifiable();
  }
  KORListPtrKORBrpObject fathers(static_cast<int>(iRecord.fathers.size()));
  for (long element : iRecord.fathers)
    fathers.Append(KORBrpTableNode(element));
  ioNode.SetFather(fathers);
  ioNode._modification = iRecord.modification;
  ioNode._name = iRecord.name;
  ioNode._annotation = iRecord.annotation;
  KORListPtrKORBrpObject infoFathers;
  for (long element : iRecord.infoFathers)
  {
    if (KORBrpObject* father = KORBrpTableNode(element))
      infoFathers.Append(father);
  }
  if (infoFathers.Size() > 0)
    ioNode.SetFather(infoFathers);
  KORBrpGraph* graph = ioNode._graph;
  if (!iRecord.objects.empty() && graph && graph->_context)
  {
    for (const _SEQUENCE_octet& identifier : iRecord.objects)
    {
      KORBaseUnknown* object = KORBrpContextObject(graph->_context, identifier, nullptr);
      if (!object)
        continue;
      if (KORBaseUnknown* identity = KORBrpIdentity(object))
        ioNode._associated.Append(identity);
      object->Release();
    }
  }
  ioNode.SetUnModifiable();
}

void KORBrpGraphReader::Build(KORBrpGraph& ioGraph, const KORBrpGraphImage& iImage)
{
  KORBrpObjectTable::Scope table;
  KORBrpContextIndex index(ioGraph._context);
  delete ioGraph._scopeTable;
  ioGraph._scopeTable = nullptr;
  // A graph that has given out numbers keeps them: the items read take new ones, so that no number
  // names two items. A fresh graph takes the stored numbers.
  const bool renumber = ioGraph._elementCounter != 0;
  const int nodesBefore = ioGraph._nodes.Size();
  auto number = [&](KORBrpRoot& ioItem, unsigned long iStored) {
    if (renumber)
      return;
    ioItem.SetBrpEle(iStored);
    ioGraph._elementCounter = std::max(ioGraph._elementCounter, iStored);
  };
  // First pass: the items.
  for (const auto& [element, record] : iImage.scopes)
  {
    auto* scope = new KORBrpScope(&ioGraph, 0L, 1L);
    number(*scope, element);
    ioGraph.AddScope(scope);
    scope->Release();
    KORBrpObjectTable::Set(element, scope);
  }
  std::vector<KORBrpObject*> nodes;
  nodes.reserve(iImage.nodes.size());
  for (const auto& [element, record] : iImage.nodes)
  {
    auto* node = new KORBrpObject(&ioGraph);
    number(*node, element);
    node->_creatingScope = KORBrpTableScope(record.creatingScope);
    KORBrpObjectTable::Set(element, node);
    nodes.push_back(node);
  }
  // The graph's numbers of the stored current scope and of the scopes that bridges belong to.
  KORBrpScope* current = iImage.hasCurrent ? KORBrpTableScope(static_cast<long>(iImage.current)) : nullptr;
  auto scopeNumber = [](unsigned long iStored) {
    const KORBrpScope* scope = iStored > 0x7FFFFFFFul ? nullptr : KORBrpTableScope(static_cast<long>(iStored));
    return scope ? scope->GetBrpEle() : 0ul;
  };
  std::vector<unsigned long> bridgeScopes;
  for (const auto& slot : iImage.bridges)
    bridgeScopes.push_back(slot ? (renumber ? scopeNumber(slot->associated) : slot->associated) : 0ul);
  // Second pass: the records.
  std::vector<KORBrpScope*> passive;
  for (const auto& [element, record] : iImage.scopes)
  {
    KORBrpScope* scope = KORBrpTableScope(static_cast<long>(element));
    ApplyScope(*scope, record);
    if (scope->_passive)
    {
      scope->_passive = 0;
      passive.push_back(scope);
    }
  }
  for (size_t i = 0; i < nodes.size(); ++i)
  {
    const KORBrpNodeRecord& record = iImage.nodes[i].second;
    // Whether its creating scope's record listed it (noted while the scope records were read).
    const bool listed = nodes[i]->_listedByCreator != 0;
    nodes[i]->_listedByCreator = 0;
    ApplyNode(*nodes[i], record, &listed);
  }
  if (iImage.hasBridges)
  {
    // The graph's own bridges stay; those read take the next slots.
    if (!ioGraph._bridgeTable)
      ioGraph._bridgeTable = new KORBrpBridgeTable(&ioGraph);
    for (size_t i = 0; i < iImage.bridges.size(); ++i)
    {
      KORBrpBridge* bridge = nullptr;
      if (const auto& slot = iImage.bridges[i])
      {
        bridge = new KORBrpBridge(&ioGraph);
        ApplyBridge(*bridge, *slot);
        bridge->_associatedElement = bridgeScopes[i];
      }
      ioGraph._bridgeTable->_slots.Append(bridge);
    }
  }
  KORBrpObjectTable::Close();
  // Passivating one scope may erase another of the list (its last counter went with the first): each is
  // held while the list is walked, and one no longer in the graph is left alone.
  for (KORBrpScope* scope : passive)
    scope->AddRef();
  for (KORBrpScope* scope : passive)
    if (KORBrpLocateFromEnd(ioGraph._scopes, scope) != 0)
      ioGraph.DeleteScope(scope);
  for (KORBrpScope* scope : passive)
    scope->Release();
  // The nodes read follow their order in the stream, whatever order the scopes listed them in, so
  // that writing the graph again gives the same bytes.
  KORBrpOrderReadNodes(ioGraph._nodes, nodesBefore, nodes);
  // The constructors' references go last: a node that no scope listed dies here.
  for (KORBrpObject* node : nodes)
    node->Release();
  if (ioGraph._scopes.Size() > 0)
  {
    ioGraph._scopeTable = new KORBrpScopeTable(2 * ioGraph._scopes.Size());
    // Passive scopes too, as in the graph that was written: labels of their features still locate.
    for (KORBrpScope* scope : ioGraph._scopes)
    {
      if (!scope)
        continue;
      if (!ioGraph._scopeTable->Insert(scope))
      {
        KORBrpScope* other = ioGraph._scopeTable->KeyLocateActive(static_cast<unsigned int>(scope->GetAssociatedFeature()));
        brpCout << "WARNING DURING BrpGraph Unstream : " << "Scope * " << scope->GetBrpEle() << "and Scope *"
                << (other ? other->GetBrpEle() : 0ul) << " have same associated object " << brpEndl << brpEndl;
      }
    }
  }
  if (current && ioGraph._scopes.Locate(current))
    ioGraph._currentScope = current;
}

void KORBrpGraphReader::ApplyBridge(KORBrpBridge& ioBridge, const KORBrpBridgeRecord& iRecord)
{
  ioBridge.Clear();
  ioBridge._associatedElement = iRecord.associated;
  ioBridge._keyCount = iRecord.keyCount;
  if (iRecord.scopeElement != 0 && iRecord.graph)
  {
    auto* privateGraph = new KORBrpGraph();
    Build(*privateGraph, *iRecord.graph);
    for (KORBrpScope* scope : privateGraph->_scopes)
    {
      if (scope && scope->GetBrpEle() == iRecord.scopeElement)
      {
        ioBridge._scope = scope;
        break;
      }
    }
    // A record naming no scope of its graph gives a bridge without bridged scope.
    if (!ioBridge._scope)
      privateGraph->Release();
  }
  for (const auto& [key, elements] : iRecord.buckets)
  {
    // Keys outside the count have no position: the record is skipped.
    if (key == 0 || key > iRecord.keyCount || elements.empty())
      continue;
    auto* bucket = new KORBrpBridgeBucket(elements.size());
    for (long element : elements)
    {
      if (KORBrpObject* node = ioBridge.FindBridgedNode(element))
        bucket->Append(node);
    }
    KORBrpBridgeBucket*& slot = ioBridge._buckets[key];
    delete slot;
    slot = bucket;
  }
}
