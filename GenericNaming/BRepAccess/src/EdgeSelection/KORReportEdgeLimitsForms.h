#ifndef KORReportEdgeLimitsForms_h
#define KORReportEdgeLimitsForms_h

#include "KORReportLimitsBloc.h"
#include "KORReportSelect.h"

// The strategy and both limits blocks of the edge selections, the tail of their extended labels.
class KORReportEdgeLimitsForms : public KORReportSelect
{
public:
  // Text: the strategy, then each block's count and labels; nothing for an empty block, but the first
  // count goes out (also 0) when a second block follows, so the reader keeps the blocks apart.
  static void WriteText(KORString& ioLabel, KORReportPartition::FlagType iFlag, const KORReportLimitsBloc& iFirst,
                        const KORReportLimitsBloc& iSecond);
  // Reads from ioPos (at the strategy) to the end of the text; a 0 count is stepped past.
  static KORReportPartition::FlagType ReadText(const KORString& iLabel, int iPos, KORReportLimitsBloc& oFirst,
                                               KORReportLimitsBloc& oSecond);
  // Octets: the strategy and both counts, always written.
  static void WriteOctets(_SEQUENCE_octet& ioLabel, KORReportPartition::FlagType iFlag,
                          const KORReportLimitsBloc& iFirst, const KORReportLimitsBloc& iSecond);
  // Reads the strategy at ioPos, and both blocks when it is not None; stays within iLabel.
  static KORReportPartition::FlagType ReadOctets(const _SEQUENCE_octet& iLabel, unsigned long iPos,
                                                 KORReportLimitsBloc& oFirst, KORReportLimitsBloc& oSecond);

  // Equality of the blocks: straight, or crossed when iCrossed and the first selection's second block
  // holds labels.
  static int MatchBlocks(const KORReportLimitsBloc& iFirst, const KORReportLimitsBloc& iSecond,
                         const KORReportLimitsBloc& iOtherFirst, const KORReportLimitsBloc& iOtherSecond,
                         bool iCrossed);
  // The trace dumps of a block.
  static void DumpBlock(const KORReportLimitsBloc& iBlock);
  static void DumpBlockLines(const char* iCount, const char* iTitle, const KORReportLimitsBloc& iBlock);
  static const char* FlagName(KORReportPartition::FlagType iFlag);
  // Both blocks' label strings in one new list, null when both are empty.
  static KORListPtrKORString* CreateStrings(const KORReportLimitsBloc& iFirst, const KORReportLimitsBloc& iSecond);
};

#endif
