#include "KORTOVJournalInfo.h"

#include "KORString.h"
#include "KORTOVOutput.h"

#include <ostream>
#include <string>

KORTOVJournalInfo::KORTOVJournalInfo(long iNumber) : _number(iNumber), _count(0) {}

KORTOVJournalInfo::KORTOVJournalInfo(const KORTOVJournalInfo& iOther) : _number(iOther._number), _count(0) {}

KORTOVJournalInfo& KORTOVJournalInfo::operator=(const KORTOVJournalInfo& iOther)
{
  _number = iOther._number;
  return *this;
}

KORTOVJournalInfo::~KORTOVJournalInfo() = default;

void KORTOVJournalInfo::Dump(KORTOVOutput& oOutput) const { oOutput << _number; }

void KORTOVJournalInfo::Dump(std::ostream& oOutput) const { oOutput << _number; }

void KORTOVJournalInfo::GetName(KORString& oName) const { oName = KORString(std::to_string(_number)); }

unsigned long KORTOVJournalInfo::IncCounter() { return ++_count; }

unsigned long KORTOVJournalInfo::DecCounter()
{
  if (_count > 0)
    --_count;
  return _count;
}

void KORTOVJournalInfo::AddUse(KORTOVJournalInfo* iInfo)
{
  if (iInfo)
    iInfo->IncCounter();
}

void KORTOVJournalInfo::Release(KORTOVJournalInfo* iInfo)
{
  if (iInfo && iInfo->DecCounter() == 0)
    delete iInfo;
}
