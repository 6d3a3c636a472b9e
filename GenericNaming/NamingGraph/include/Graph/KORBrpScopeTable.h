#ifndef KORBrpScopeTable_h
#define KORBrpScopeTable_h

#include "KORBrpHashTable.h"

class KORBrpScope;

// The graph's scopes keyed by associated feature id; several scopes may share a key.
class KORBrpScopeTable
{
public:
  KORBrpScopeTable();
  explicit KORBrpScopeTable(int iSize);

  int Insert(KORBrpScope* iScope);
  void Remove(KORBrpScope* iScope);
  KORBrpScope* KeyLocate(unsigned int iKey) const;
  KORBrpScope* KeyLocateActive(unsigned int iKey) const;
  void* Locate(KORBrpScope* iScope) const;
  KORBrpScope* Next(KORBrpScope* iScope) const;
  KORBrpScope* NextWithKey(KORBrpScope* iScope) const;
  int Size() const { return _table.Size(); }

private:
  KORBrpHashTable _table;
};

#endif
