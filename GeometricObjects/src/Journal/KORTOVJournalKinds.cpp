#include "KORTOVJournalFacto.h"
#include "KORTOVJournalNone.h"
#include "KORTOVJournalTag.h"

#include "KORTOVLogBook.h"

#include <cstdio>
#include <string>

namespace
{
int TagCount = 0;
int FactoCount = 0;
int NoneCount = 0;

// The given name, or the kind's base name followed by the count of the kind.
std::string NameOf(const char* iName, const char* iKindName, int iCount)
{
  if (iName)
    return iName;
  char name[50];
  std::snprintf(name, sizeof(name), "%s%d", iKindName, iCount);
  return name;
}
} // namespace

KORTOVJournalTag::KORTOVJournalTag(const char* iName) : KORTOVJournalOperator(NameOf(iName, "TAG", ++TagCount).c_str())
{
  if (IsRegistered(TAG))
    return;
  SetTOVOperator(TAG, &Create);
  if (KORTOVLogBook::JournalKey)
    InsertName(GetName());
}

const char* KORTOVJournalTag::GetKindName() const { return "TAG"; }
E_Operators KORTOVJournalTag::GetOperatorType() const { return TAG; }
int KORTOVJournalTag::GetNatureStatus(int) const { return 0; }

KORTOVJournalOperator* KORTOVJournalTag::Create(const char* iName, int iKind)
{
  return iName && iKind == TAG ? new KORTOVJournalTag(iName) : nullptr;
}

KORTOVJournalFacto::KORTOVJournalFacto(const char* iName)
  : KORTOVJournalOperator(NameOf(iName, "FACTO", ++FactoCount).c_str())
{
  if (IsRegistered(FACTO))
    return;
  SetTOVOperator(FACTO, &Create);
  if (KORTOVLogBook::JournalKey)
    InsertName(GetName());
}

const char* KORTOVJournalFacto::GetKindName() const { return "FACTO"; }
E_Operators KORTOVJournalFacto::GetOperatorType() const { return FACTO; }
int KORTOVJournalFacto::GetNatureStatus(int) const { return 0; }

KORTOVJournalOperator* KORTOVJournalFacto::Create(const char* iName, int iKind)
{
  return iName && iKind == FACTO ? new KORTOVJournalFacto(iName) : nullptr;
}

KORTOVJournalNone::KORTOVJournalNone(const char* iName) : KORTOVJournalOperator(NameOf(iName, "NONE", ++NoneCount).c_str())
{
  if (!IsRegistered(NONE))
    SetTOVOperator(NONE, &Create);
}

const char* KORTOVJournalNone::GetKindName() const { return "NONE"; }
E_Operators KORTOVJournalNone::GetOperatorType() const { return NONE; }
int KORTOVJournalNone::GetNatureStatus(int) const { return 0; }

KORTOVJournalOperator* KORTOVJournalNone::Create(const char* iName, int iKind)
{
  return iName && iKind == NONE ? new KORTOVJournalNone(iName) : nullptr;
}

namespace
{
// The instance of kind NONE that lives from load to unload.
const KORTOVJournalNone TheNoneInstance;
} // namespace
