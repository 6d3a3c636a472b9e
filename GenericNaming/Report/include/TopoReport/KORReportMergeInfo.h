#ifndef KORReportMergeInfo_h
#define KORReportMergeInfo_h

#include "KORTOVJournalInfo.h"

#include <cstddef>
#include <iosfwd>

class KORPUXMEMPool;
class KORString;

// The journal information that stands for two merged informations; it holds one use of each. Its
// name is the two names joined by "-".
class KORReportMergeInfo : public KORTOVJournalInfo
{
public:
  KORReportMergeInfo();
  KORReportMergeInfo(const KORReportMergeInfo&) = delete;
  KORReportMergeInfo& operator=(const KORReportMergeInfo&) = delete;
  ~KORReportMergeInfo() override;

  using KORTOVJournalInfo::Dump;
  void Dump(std::ostream& oOutput) const override;
  void GetName(KORString& oName) const override;
  // Nothing when either is null; otherwise gives up the held informations and holds these two.
  void MergeInfo(const KORTOVJournalInfo* iFirst, const KORTOVJournalInfo* iSecond);

  static void* operator new(std::size_t iSize);
  static void operator delete(void* iBlock);
  static KORPUXMEMPool& Pool();

private:
  void ReleaseHeld();

  KORTOVJournalInfo* _first = nullptr;
  KORTOVJournalInfo* _second = nullptr;
};

#endif
