#include "KORReportMergeInfo.h"

#include "KORPUXMEMPool.h"
#include "KORString.h"

#include <new>
#include <ostream>

namespace
{
constexpr int kMergeInfoBlocksPerChunk = 50;

// Made at load, so that the pool's mutex exists before threads may allocate.
KORPUXMEMPool& kMergeInfoPoolAtLoad = KORReportMergeInfo::Pool();
} // namespace

KORPUXMEMPool& KORReportMergeInfo::Pool()
{
  static KORPUXMEMPool pool("KORReportMergeInfo", kMergeInfoBlocksPerChunk);
  return pool;
}

void* KORReportMergeInfo::operator new(std::size_t iSize)
{
  void* block = Pool().Allocate(iSize);
  if (!block)
    throw std::bad_alloc();
  return block;
}

void KORReportMergeInfo::operator delete(void* iBlock) { Pool().Release(iBlock); }

KORReportMergeInfo::KORReportMergeInfo() : KORTOVJournalInfo(0) {}

KORReportMergeInfo::~KORReportMergeInfo() { ReleaseHeld(); }

void KORReportMergeInfo::ReleaseHeld()
{
  KORTOVJournalInfo::Release(_first);
  KORTOVJournalInfo::Release(_second);
  _first = nullptr;
  _second = nullptr;
}

void KORReportMergeInfo::MergeInfo(const KORTOVJournalInfo* iFirst, const KORTOVJournalInfo* iSecond)
{
  if (!iFirst || !iSecond)
    return;
  // Taken before the old ones are given up: merging the held informations again keeps them alive.
  auto* first = const_cast<KORTOVJournalInfo*>(iFirst);
  auto* second = const_cast<KORTOVJournalInfo*>(iSecond);
  KORTOVJournalInfo::AddUse(first);
  KORTOVJournalInfo::AddUse(second);
  ReleaseHeld();
  _first = first;
  _second = second;
}

void KORReportMergeInfo::GetName(KORString& oName) const
{
  oName = KORString();
  if (!_first || !_second)
    return;
  KORString second;
  _first->GetName(oName);
  _second->GetName(second);
  oName += KORString("-");
  oName += second;
}

void KORReportMergeInfo::Dump(std::ostream& oOutput) const
{
  KORString name;
  GetName(name);
  oOutput << "[KORReportMergeInfo " << name.CastToCharPtr() << " ]";
}
