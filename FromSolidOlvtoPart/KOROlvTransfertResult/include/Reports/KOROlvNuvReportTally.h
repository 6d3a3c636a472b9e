#ifndef KOROlvNuvReportTally_h
#define KOROlvNuvReportTally_h

#include "KOROlvNuvTransaction.h"

// While it lives, gathers how the migration reports ended on this thread: the worst status among
// them (KO over Partial over OK; Unknown counts for nothing). A conversion made of many elements'
// reports reads from it how its parts ended. Tallies nest: a report counts in every tally alive.
class KOROlvNuvReportTally
{
public:
  KOROlvNuvReportTally();
  ~KOROlvNuvReportTally();
  KOROlvNuvReportTally(const KOROlvNuvReportTally&) = delete;
  KOROlvNuvReportTally& operator=(const KOROlvNuvReportTally&) = delete;

  // Unknown while no report ended with a known status.
  KOROlvNuvTransactionStatus GetWorst() const { return _worst; }

  // Counts a report's end in every tally alive.
  static void Note(KOROlvNuvTransactionStatus iStatus);

private:
  KOROlvNuvReportTally* _outer;
  KOROlvNuvTransactionStatus _worst = KOROlvNuvTransactionStatus::Unknown;
};

#endif
