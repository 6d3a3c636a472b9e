#include "KORBrpBridgeTable.h"
#include "KORBrpGraph.h"
#include "KORBrpObject.h"
#include "KORBrpScope.h"
#include "KORBrpStream.h"

namespace
{
constexpr unsigned char kBrpStreamVersion = 8;

// One length-prefixed entry: type, element number, the record's length and bytes.
void KORBrpWriteEntry(KORBrpStream& ioStream, KORBrpStream& ioScratch, const KORBrpRoot& iItem)
{
  ioScratch.Reset();
  iItem.Stream(ioScratch);
  ioStream.WriteShort(iItem.GetTypeNumber());
  ioStream.WriteULong(iItem.GetBrpEle());
  ioStream.WriteULong(static_cast<unsigned long>(ioScratch.GetLength()));
  ioStream.WriteStream(ioScratch);
}
} // namespace

void KORBrpGraph::Stream(KORBrpStream& ioStream) const
{
  if (_context)
    CheckItAll();
  ioStream.WriteUChar(kBrpStreamVersion);
  ioStream.WriteUChar(0);
  ioStream.WriteUChar(1);
  ioStream.WriteULong(_currentScope && _scopes.Locate(_currentScope) ? _currentScope->GetBrpEle() : 0);
  KORBrpStream scratch;
  ioStream.WriteULong(static_cast<unsigned long>(_scopes.Size()));
  for (const KORBrpScope* scope : _scopes)
    KORBrpWriteEntry(ioStream, scratch, *scope);
  ioStream.WriteULong(static_cast<unsigned long>(_nodes.Size()));
  for (const KORBrpObject* node : _nodes)
    KORBrpWriteEntry(ioStream, scratch, *node);
  scratch.Reset();
  if (_bridgeTable)
    _bridgeTable->Stream(scratch);
  ioStream.WriteULong(static_cast<unsigned long>(scratch.GetLength()));
  ioStream.WriteStream(scratch);
}

void KORBrpScope::Stream(KORBrpStream& ioStream) const
{
  ioStream.WriteUChar(_passive);
  ioStream.WriteLong(_time.first);
  ioStream.WriteLong(_time.second);
  ioStream.WriteBytes(_specId);
  ioStream.WriteCount(static_cast<unsigned long>(_nodes.Size()), "Scope nodes");
  for (const KORBrpObject* node : _nodes)
    ioStream.WriteNode(node);
  ioStream.WriteCount(static_cast<unsigned long>(_associated.Size()), "Scope associated objects");
  for (KORBaseUnknown* object : _associated)
    ioStream.WriteAssociatedObject(KORBaseUnknown_var(object));
}

void KORBrpObject::Stream(KORBrpStream& ioStream) const
{
  ioStream.WriteNode(_creatingScope);
  const int fatherCount = GetNbParents();
  ioStream.WriteCount(static_cast<unsigned long>(fatherCount), "Node fathers");
  for (int i = 1; i <= fatherCount; ++i)
    ioStream.WriteNode((*_fathers)[i]);
  ioStream.WriteUChar(_modification);
  ioStream.WriteBytes(_name);
  ioStream.WriteBytes(_annotation);
  ioStream.WriteCount(static_cast<unsigned long>(_associated.Size()), "Node associated objects");
  for (KORBaseUnknown* object : _associated)
    ioStream.WriteAssociatedObject(KORBaseUnknown_var(object));
}
