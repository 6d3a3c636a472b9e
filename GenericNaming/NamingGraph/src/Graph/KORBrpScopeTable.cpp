#include "KORBrpScopeTable.h"

#include "KORBrpScope.h"

namespace
{
unsigned int KORBrpScopeKey(void* iScope)
{
  return iScope ? static_cast<unsigned int>(static_cast<KORBrpScope*>(iScope)->GetAssociatedFeature()) : 0;
}
} // namespace

KORBrpScopeTable::KORBrpScopeTable() : _table(0, KORBrpScopeKey, KORBrpGenCompare) {}
KORBrpScopeTable::KORBrpScopeTable(int iSize) : _table(iSize, KORBrpScopeKey, KORBrpGenCompare) {}

int KORBrpScopeTable::Insert(KORBrpScope* iScope) { return _table.Insert(iScope); }
void KORBrpScopeTable::Remove(KORBrpScope* iScope) { _table.Remove(iScope); }
KORBrpScope* KORBrpScopeTable::KeyLocate(unsigned int iKey) const { return static_cast<KORBrpScope*>(_table.KeyLocate(iKey)); }

KORBrpScope* KORBrpScopeTable::KeyLocateActive(unsigned int iKey) const
{
  for (KORBrpScope* scope = KeyLocate(iKey); scope; scope = NextWithKey(scope))
  {
    if (!scope->IsPassive())
      return scope;
  }
  return nullptr;
}

void* KORBrpScopeTable::Locate(KORBrpScope* iScope) const { return _table.Locate(iScope); }
KORBrpScope* KORBrpScopeTable::Next(KORBrpScope* iScope) const { return static_cast<KORBrpScope*>(_table.Next(iScope)); }
KORBrpScope* KORBrpScopeTable::NextWithKey(KORBrpScope* iScope) const
{
  return static_cast<KORBrpScope*>(_table.NextWithKey(iScope));
}
