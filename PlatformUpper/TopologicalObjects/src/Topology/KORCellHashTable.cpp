#include "KORCellHashTable.h"

KORCellHashTable::KORCellHashTable(const KORListPtrKORCell& iCells)
{
  for (KORCell* cell : iCells)
  {
    if (cell && _ranks.emplace(cell, _cells.Size() + 1).second)
      _cells.Append(cell);
  }
}

int KORCellHashTable::Locate(const KORCell* iCell) const
{
  const auto found = _ranks.find(iCell);
  return found == _ranks.end() ? 0 : found->second;
}

KORCell* KORCellHashTable::Next(const KORCell* iPrevious) const
{
  if (!iPrevious)
    return _cells[1];
  const int rank = Locate(iPrevious);
  return rank ? _cells[rank + 1] : nullptr;
}
