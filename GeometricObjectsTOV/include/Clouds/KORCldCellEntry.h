#ifndef KORCldCellEntry_h
#define KORCldCellEntry_h

#include "KORCldBlockArray.h"
#include "KORCldFlgCell.h"

class KORCldCell;

// A cell of a body or a sub-cell of a multi-cell with its cell flag word; a null cell is a removed
// entry, kept until the owner is compacted.
struct KORCldCellEntry
{
  KORCldFlgCell flag;
  KORCldCell* cell;
};

using KORCldCellEntries = KORCldBlockArray<KORCldCellEntry>;

#endif
