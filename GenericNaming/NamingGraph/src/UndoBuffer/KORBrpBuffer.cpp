#include "KORBrpBuffer.h"

#include "KORBrpGraph.h"
#include "KORBrpModif.h"
#include "KORBrpOStream.h"
#include "KORBrpTraces.h"
#include "KORBrpTransaction.h"

namespace
{
// The one name counter of the process: names 1, 2, 3, ...
int gKORBrpTransactionName = 0;

// Replaying flag set for the duration of one undo or redo.
class KORBrpReplay
{
public:
  explicit KORBrpReplay(unsigned char& ioFlag) : _flag(ioFlag) { _flag = 1; }
  ~KORBrpReplay() { _flag = 0; }
  KORBrpReplay(const KORBrpReplay&) = delete;
  KORBrpReplay& operator=(const KORBrpReplay&) = delete;

private:
  unsigned char& _flag;
};

void KORBrpBufferTrace(const char* iText, int iFirst, const char* iMiddle, int iSecond)
{
  if (!KORBrpTraces::On)
    return;
  KORBrpTraces::Decale();
  *KORBrpTraces::Output << iText << iFirst << iMiddle << iSecond << brpEndl;
}
} // namespace

KORBrpBuffer::~KORBrpBuffer()
{
  _position = 0;
  _resumeName = 0;
  for (int i = _undo.Size(); i >= 1; --i)
    delete _undo[i];
  _undo.RemoveAll();
  for (int i = _redo.Size(); i >= 1; --i)
    delete _redo[i];
  _redo.RemoveAll();
  _graph = nullptr;
}

int KORBrpBuffer::OpenTransaction()
{
  KORBrpTraceScope trace("KORBrpBuffer::OpenTransaction");
  if (_position > 0)
    _undo[_position]->SetModifiable(0);
  const int name = ++gKORBrpTransactionName;
  for (int i = _position; i >= 1; --i)
    KORBrpBufferTrace(" Pos : ", i, ",    name : ", _undo[i]->GetName());
  _undo.Append(new KORBrpTransaction(name));
  ++_position;
  KORBrpBufferTrace(" current pos : ", _position, ",  name : ", name);
  return name;
}

int KORBrpBuffer::AddModif(KORBrpModif* iModif)
{
  KORBrpTraceScope trace("KORBrpBuffer::AddModif");
  ClearRedoBuffer();
  _resumeName = 0;
  if (_position > 0)
  {
    _undo[_position]->AddModif(iModif);
    return 0;
  }
  // No transaction open: the buffer gives up until the next NewTransaction.
  KORBrpGraph* graph = _graph;
  delete iModif;
  if (graph)
    graph->DropBuffer();
  return 0;
}

int KORBrpBuffer::ClearRedoBuffer()
{
  KORBrpTraceScope trace("KORBrpBuffer::ClearRedoBuffer");
  if (_replaying)
    return 0;
  for (int i = _redo.Size(); i >= 1; --i)
    delete _redo[i];
  _redo.RemoveAll();
  return 0;
}

void KORBrpBuffer::Undo()
{
  KORBrpTraceScope trace("KORBrpBuffer::Undo");
  // Nothing to undo on an empty list.
  if (_position <= 0)
    return;
  KORBrpReplay replay(_replaying);
  KORBrpTransaction* top = _undo[_position];
  top->Undo();
  top->SetModifiable(0);
  _undo.RemovePosition(_position);
  _redo.Append(top);
  --_position;
  _resumeName = _position > 0 ? _undo[_position]->GetName() : 0;
  if (_position > 0)
    _undo[_position]->SetModifiable(1);
}

void KORBrpBuffer::Undo(int iName)
{
  const int position = LocateName(iName);
  if (position == 0)
    return;
  while (_position >= position && _position > 0)
    Undo();
}

void KORBrpBuffer::Redo()
{
  KORBrpTraceScope trace("KORBrpBuffer::Redo");
  if (_redo.Size() == 0)
    return;
  KORBrpReplay replay(_replaying);
  if (_position > 0)
    _undo[_position]->SetModifiable(0);
  KORBrpTransaction* last = _redo[_redo.Size()];
  last->Redo();
  _redo.RemovePosition(_redo.Size());
  _undo.Append(last);
  ++_position;
  _resumeName = _redo.Size() > 0 ? last->GetName() : 0;
  last->SetModifiable(1);
}

void KORBrpBuffer::Redo(int iName)
{
  const int position = LocateRedoName(iName);
  Close(_resumeName);
  const int count = _redo.Size();
  if (position == 0 || count < position)
    return;
  const int target = _position + count - position + 1;
  while (_position < target && _redo.Size() > 0)
    Redo();
}

void KORBrpBuffer::DeleteUndoAt(int iPosition)
{
  delete _undo[iPosition];
  _undo.RemovePosition(iPosition);
  --_position;
}

void KORBrpBuffer::Commit()
{
  KORBrpTraceScope trace("KORBrpBuffer::Commit");
  // Nothing to commit on an empty list.
  if (_position <= 0)
    return;
  if (_position > 1)
    _undo[_position - 1]->TakeOver(*_undo[_position]);
  DeleteUndoAt(_position);
}

void KORBrpBuffer::Commit(int iName)
{
  KORBrpTraceScope trace("KORBrpBuffer::Commit");
  const int p = LocateName(iName);
  const int q = LocateRedoName(iName);
  if (p == 0 && q == 0)
  {
    KORBrpTraceLine("<-- KORBrpBuffer::Commit : transaction not found");
    return;
  }
  if (p > 1)
    _undo[p - 1]->TakeOver(*_undo[p]);
  if (p > 0)
    DeleteUndoAt(p);
  if (p > 0 && q > 0)
  {
    brpCout << "ERROR : THE SAME TRANSACTION BELONG TO THE LISTS OF REDOABLE AND UNDOABLE TRANSACTIONS" << brpEndl;
    return;
  }
  if (q > 1)
  {
    _redo[q]->TakeOver(*_redo[q - 1]);
    delete _redo[q - 1];
    _redo.RemovePosition(q - 1);
    KORBrpTraceLine("<-- KORBrpBuffer::Commit inside the Redo list");
  }
  else if (q == 1)
  {
    delete _redo[1];
    _redo.RemovePosition(1);
    KORBrpTraceLine("<-- KORBrpBuffer::Commit inside the Redo list");
  }
}

void KORBrpBuffer::Close(int iName)
{
  KORBrpTraceScope trace("KORBrpBuffer::Close");
  const int p = iName ? LocateName(iName) : 0;
  const int resume = _resumeName ? LocateName(_resumeName) : 0;
  if (p < resume)
    return;
  for (int i = _position; i > p; --i)
  {
    if (_undo[i]->GetNbModifs() == 0)
      DeleteUndoAt(i);
  }
}

int KORBrpBuffer::IsEmpty(int iName) const
{
  int position = LocateName(iName);
  if (position)
    return _undo[position]->GetNbModifs() == 0 ? 1 : 0;
  position = LocateRedoName(iName);
  if (position)
    return _redo[position]->GetNbModifs() == 0 ? 1 : 0;
  return 1;
}

int KORBrpBuffer::LocateName(int iName) const
{
  KORBrpTraceScope trace("KORBrpBuffer::LocateName");
  int found = 0;
  if (_undo.Size() > 0 && _undo[1]->GetName() == iName)
    found = 1;
  for (int i = _undo.Size(); i >= 1 && !found; --i)
  {
    if (_undo[i]->GetName() == iName)
      found = i;
  }
  if (found)
  {
    KORBrpBufferTrace(" Name : ", iName, ", found pos : ", found);
    return found;
  }
  if (KORBrpTraces::On)
  {
    KORBrpTraces::Decale();
    *KORBrpTraces::Output << "WARNING : BrpTransaction " << iName << " not found" << brpEndl;
    KORBrpTraceLine("KORBrpBuffer::LocateName failed");
  }
  return 0;
}

int KORBrpBuffer::LocateRedoName(int iName) const
{
  for (int i = _redo.Size(); i >= 1; --i)
  {
    if (_redo[i]->GetName() == iName)
      return i;
  }
  if (KORBrpTraces::On)
  {
    KORBrpTraces::Decale();
    *KORBrpTraces::Output << "WARNING : BrpTransaction to Redo " << iName << " not found" << brpEndl;
    KORBrpTraceLine("KORBrpBuffer::LocateRedoName failed");
  }
  return 0;
}
