#include "KORBrpBridgeTable.h"

#include "KORBrpBridge.h"
#include "KORBrpGraph.h"
#include "KORBrpScope.h"
#include "KORBrpStream.h"

KORBrpBridgeTable::~KORBrpBridgeTable() { DeleteAll(); }

void KORBrpBridgeTable::DeleteAll()
{
  for (KORBrpBridge* bridge : _slots)
  {
    if (bridge)
      bridge->Release();
  }
  _slots.RemoveAll();
}

void KORBrpBridgeTable::Grow(int iCount)
{
  const int wanted = iCount > 0 ? iCount : _slots.Size() + 1;
  while (_slots.Size() < wanted)
    _slots.Append(nullptr);
}

KORBrpBridge* KORBrpBridgeTable::CreateBridge(KORBrpScope* iScope)
{
  auto* bridge = new KORBrpBridge(_graph);
  if (iScope)
    bridge->Transfer(iScope);
  const int empty = _slots.Locate(nullptr);
  if (empty)
  {
    _slots.RemovePosition(empty);
    _slots.InsertAt(empty, bridge);
  }
  else
  {
    Grow(0);
    _slots.RemovePosition(_slots.Size());
    _slots.Append(bridge);
  }
  return bridge;
}

KORBrpBridge* KORBrpBridgeTable::FindBridge(const KORBrpScope* iScope) const
{
  if (!iScope)
    return nullptr;
  for (KORBrpBridge* bridge : _slots)
  {
    if (bridge && bridge->GetAssociatedEle() == iScope->GetBrpEle())
      return bridge;
  }
  return nullptr;
}

void KORBrpBridgeTable::Stream(KORBrpStream& ioStream) const
{
  ioStream.WriteCount(static_cast<unsigned long>(_slots.Size()), "Bridges");
  KORBrpStream record;
  for (const KORBrpBridge* bridge : _slots)
  {
    bool live = false;
    for (int i = 1; bridge && _graph && i <= _graph->GetNbScopes() && !live; ++i)
      live = _graph->GetScope(i)->GetBrpEle() == bridge->GetAssociatedEle();
    if (!live)
    {
      ioStream.WriteLong(0);
      continue;
    }
    record.Reset();
    bridge->Stream(record);
    ioStream.WriteLong(record.GetLength());
    ioStream.WriteStream(record);
  }
}
