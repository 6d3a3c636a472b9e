#ifndef KORCellHashTable_h
#define KORCellHashTable_h

#include "KORListPtrKORCell.h"

#include <unordered_map>

class KORCell;

// The cells of a body, each once, in the body's order (volumes, faces, edges, vertices, each by
// persistent tag); a snapshot the caller deletes.
class KORCellHashTable
{
public:
  explicit KORCellHashTable(const KORListPtrKORCell& iCells);
  KORCellHashTable(const KORCellHashTable&) = delete;
  KORCellHashTable& operator=(const KORCellHashTable&) = delete;

  int Size() const { return _cells.Size(); }
  // Cell of rank iRank, from 1; null outside.
  KORCell* Get(int iRank) const { return _cells[iRank]; }
  // The cell after iPrevious (the first after null); null at the end or after a cell not in the table.
  KORCell* Next(const KORCell* iPrevious) const;
  // Rank of the cell, 0 when absent.
  int Locate(const KORCell* iCell) const;

private:
  KORListPtrKORCell _cells;
  std::unordered_map<const KORCell*, int> _ranks;
};

#endif
