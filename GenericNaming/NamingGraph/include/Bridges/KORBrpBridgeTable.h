#ifndef KORBrpBridgeTable_h
#define KORBrpBridgeTable_h

#include "KORListOfPtr.h"

class KORBrpBridge;
class KORBrpGraph;
class KORBrpScope;
class KORBrpStream;

// The bridges of a graph, in slots; owns them.
class KORBrpBridgeTable
{
public:
  explicit KORBrpBridgeTable(KORBrpGraph* iGraph) : _graph(iGraph) {}
  ~KORBrpBridgeTable();
  KORBrpBridgeTable(const KORBrpBridgeTable&) = delete;
  KORBrpBridgeTable& operator=(const KORBrpBridgeTable&) = delete;

  KORBrpBridge* CreateBridge(KORBrpScope* iScope);
  KORBrpBridge* FindBridge(const KORBrpScope* iScope) const;
  int GetNbSlots() const { return _slots.Size(); }
  KORBrpBridge* GetSlot(int iIndex) const { return _slots[iIndex]; }
  void Stream(KORBrpStream& ioStream) const;

private:
  friend class KORBrpGraphReader;

  void Grow(int iCount);
  void DeleteAll();

  KORBrpGraph* _graph;
  KORListOfPtr<KORBrpBridge> _slots;
};

#endif
