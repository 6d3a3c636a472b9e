#include "KORBrpBridge.h"

#include "KORBrpBridgeBucket.h"
#include "KORBrpBridgeTransfer.h"
#include "KORBrpBuffer.h"
#include "KORBrpGraph.h"
#include "KORBrpGraphImage.h"
#include "KORBrpGraphReader.h"
#include "KORBrpLocation.h"
#include "KORBrpObject.h"
#include "KORBrpScope.h"
#include "KORBrpStream.h"

namespace
{
void KORBrpReleaseScopeGraph(KORBrpScope* iScope)
{
  if (iScope && iScope->GetGraph())
    iScope->GetGraph()->Release();
}

void KORBrpDeleteBuckets(KORBrpBridgeBuckets& ioBuckets)
{
  for (auto& entry : ioBuckets)
    delete entry.second;
  ioBuckets.clear();
}
} // namespace

KORBrpLocation* KORBrpBridgeBucket::GetLocation() const
{
  KORBrpObject* first = _nodes[1];
  return first ? first->GetLocation() : nullptr;
}

KORBrpBridge::KORBrpBridge(KORBrpGraph* iGraph) : KORBrpRoot(iGraph) {}

KORBrpBridge::~KORBrpBridge() { Clear(); }

void KORBrpBridge::Clear()
{
  KORBrpReleaseScopeGraph(_scope);
  _scope = nullptr;
  _associatedElement = 0;
  _keyCount = 0;
  KORBrpDeleteBuckets(_buckets);
}

void KORBrpBridge::Transfer(KORBrpScope* iScope)
{
  if (!iScope)
    return;
  // The new count is the bridge's only once the former state is recorded: undo gives it back.
  const unsigned long previousCount = _keyCount;
  unsigned long keyCount = previousCount;
  KORBrpBridgeBuckets buckets;
  KORListPtrKORBrpObject grouped;
  for (int i = 1; i <= iScope->GetNbNodes(); ++i)
  {
    KORBrpObject* node = iScope->GetNode(i);
    if (!node || grouped.Locate(node))
      continue;
    KORBrpLocation* label = node->GetLocation();
    if (!label)
      continue;
    KORListPtrKORBrpObject oldMatches;
    KORListPtrKORBrpObject newMatches;
    if (_scope)
      _scope->Locate(label, oldMatches);
    iScope->Locate(label, newMatches);
    label->Erase();
    grouped.Append(newMatches);
    unsigned long key = oldMatches.Size() > 0 ? GetKey(oldMatches[1]) : 0;
    if (key == 0 || key > previousCount)
      key = ++keyCount;
    auto* bucket = new KORBrpBridgeBucket(static_cast<unsigned long>(newMatches.Size()));
    for (KORBrpObject* match : newMatches)
    {
      if (match)
        bucket->Append(match);
    }
    // A later group with the same key takes its place.
    KORBrpBridgeBucket*& slot = buckets[key];
    delete slot;
    slot = bucket;
  }
  KORBrpBuffer* buffer = _graph ? _graph->GetBuffer() : nullptr;
  if (buffer)
    buffer->AddModif(new KORBrpBridgeTransfer(this));
  else
    KORBrpDeleteBuckets(_buckets);
  // The transfer holds its own reference on the previous copy's graph; the bridge takes the
  // caller's on the new one.
  KORBrpReleaseScopeGraph(_scope);
  _scope = iScope;
  _keyCount = keyCount;
  _buckets = buckets;
}

unsigned long KORBrpBridge::GetKey(const KORBrpObject* iNode) const
{
  for (const auto& [key, bucket] : _buckets)
  {
    if (key > _keyCount)
      break;
    if (bucket && bucket->Locate(iNode))
      return key;
  }
  return _keyCount + 1;
}

const KORBrpBridgeBucket* KORBrpBridge::GetBucket(unsigned long iKey) const
{
  const auto found = _buckets.find(iKey);
  return found != _buckets.end() ? found->second : nullptr;
}

KORBrpObject* KORBrpBridge::FindBridgedNode(long iElement) const
{
  if (!_scope || iElement < 0)
    return nullptr;
  for (int i = 1; i <= _scope->GetNbNodes(); ++i)
  {
    KORBrpObject* node = _scope->GetNode(i);
    if (node && node->GetBrpEle() == static_cast<unsigned long>(iElement))
      return node;
  }
  return nullptr;
}

unsigned long KORBrpBridge::GetKey(unsigned long iElement) const
{
  const KORBrpObject* node = FindBridgedNode(static_cast<long>(iElement));
  return node ? GetKey(node) : 0;
}

void KORBrpBridge::Stream(KORBrpStream& ioStream) const
{
  ioStream.WriteULong(_associatedElement);
  ioStream.WriteULong(_keyCount);
  ioStream.WriteULong(_scope ? _scope->GetBrpEle() : 0);
  if (_scope)
  {
    KORBrpStream graph;
    if (_scope->GetGraph())
      _scope->GetGraph()->Stream(graph);
    ioStream.WriteLong(graph.GetLength());
    ioStream.WriteStream(graph);
  }
  KORBrpStream records;
  unsigned long count = 0;
  for (const auto& [key, bucket] : _buckets)
  {
    if (key > _keyCount)
      break;
    if (!bucket || bucket->GetNbObjects() == 0)
      continue;
    ++count;
    records.WriteULong(key);
    records.WriteCount(static_cast<unsigned long>(bucket->GetNbObjects()), "Bridge bucket");
    for (int i = 1; i <= bucket->GetNbObjects(); ++i)
      records.WriteNode(bucket->GetObjectAt(i));
    records.WriteLong(0);
  }
  ioStream.WriteULong(count);
  ioStream.WriteLong(records.GetLength());
  ioStream.WriteStream(records);
}

void KORBrpBridge::UnStream(KORBrpStream& ioStream)
{
  KORBrpBridgeRecord record;
  KORBrpDecodeBridge(ioStream, record, 0);
  KORBrpGraphReader::ApplyBridge(*this, record);
}

KORBrpBridgeTransfer::KORBrpBridgeTransfer(KORBrpBridge* iBridge)
  : KORBrpModif(iBridge), _bridge(iBridge), _associatedElement(iBridge->_associatedElement), _scope(iBridge->_scope),
    _keyCount(iBridge->_keyCount), _buckets(iBridge->_buckets)
{
  if (_scope && _scope->GetGraph())
    _scope->GetGraph()->AddRef();
}

KORBrpBridgeTransfer::~KORBrpBridgeTransfer()
{
  KORBrpReleaseScopeGraph(_scope);
  KORBrpDeleteBuckets(_buckets);
}

int KORBrpBridgeTransfer::Exchange()
{
  std::swap(_associatedElement, _bridge->_associatedElement);
  std::swap(_scope, _bridge->_scope);
  std::swap(_keyCount, _bridge->_keyCount);
  std::swap(_buckets, _bridge->_buckets);
  return 0;
}
