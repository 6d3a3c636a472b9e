#ifndef KORBrpBuffer_h
#define KORBrpBuffer_h

#include "KORListOfPtr.h"

class KORBrpGraph;
class KORBrpModif;
class KORBrpTransaction;

// The undo and redo buffer of a graph: transactions that can be undone (oldest first, the last is the
// top) and those undone (in the order undone).
class KORBrpBuffer
{
public:
  explicit KORBrpBuffer(KORBrpGraph* iGraph) : _graph(iGraph) {}
  ~KORBrpBuffer();
  KORBrpBuffer(const KORBrpBuffer&) = delete;
  KORBrpBuffer& operator=(const KORBrpBuffer&) = delete;

  int OpenTransaction();
  int AddModif(KORBrpModif* iModif);
  int ClearRedoBuffer();
  void Undo();
  void Undo(int iName);
  void Redo();
  void Redo(int iName);
  void Commit();
  void Commit(int iName);
  void Close(int iName);
  int IsEmpty(int iName) const;
  int LocateName(int iName) const;
  int LocateRedoName(int iName) const;

  int IsReplaying() const { return _replaying; }
  int HasOpenTransaction() const { return _position > 0; }
  int GetPosition() const { return _position; }
  int GetResumeName() const { return _resumeName; }
  int GetNbUndo() const { return _undo.Size(); }
  int GetNbRedo() const { return _redo.Size(); }
  KORBrpTransaction* GetUndo(int iIndex) const { return _undo[iIndex]; }
  KORBrpTransaction* GetRedo(int iIndex) const { return _redo[iIndex]; }

private:
  void DeleteUndoAt(int iPosition);

  unsigned char _replaying = 0;
  KORBrpGraph* _graph;
  int _position = 0;
  int _resumeName = 0;
  KORListOfPtr<KORBrpTransaction> _undo;
  KORListOfPtr<KORBrpTransaction> _redo;
};

#endif
