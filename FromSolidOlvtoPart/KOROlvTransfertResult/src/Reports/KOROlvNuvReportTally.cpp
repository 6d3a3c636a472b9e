#include "KOROlvNuvReportTally.h"

namespace
{
thread_local KOROlvNuvReportTally* KOROlvInnermostTally = nullptr;

int KOROlvSeverity(KOROlvNuvTransactionStatus iStatus)
{
  switch (iStatus)
  {
  case KOROlvNuvTransactionStatus::OK:
    return 1;
  case KOROlvNuvTransactionStatus::Partial:
    return 2;
  case KOROlvNuvTransactionStatus::KO:
    return 3;
  default:
    return 0;
  }
}
} // namespace

KOROlvNuvReportTally::KOROlvNuvReportTally() : _outer(KOROlvInnermostTally) { KOROlvInnermostTally = this; }

KOROlvNuvReportTally::~KOROlvNuvReportTally() { KOROlvInnermostTally = _outer; }

void KOROlvNuvReportTally::Note(KOROlvNuvTransactionStatus iStatus)
{
  for (KOROlvNuvReportTally* tally = KOROlvInnermostTally; tally; tally = tally->_outer)
    if (KOROlvSeverity(iStatus) > KOROlvSeverity(tally->_worst))
      tally->_worst = iStatus;
}
