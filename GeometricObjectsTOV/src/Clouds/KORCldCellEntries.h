#ifndef KORCldCellEntries_h
#define KORCldCellEntries_h

// The cells of a body and the sub-cells of a multi-cell: entries of a cell flag word and a cell, and
// the point queries both answer over them. A field of the flag word at 0 gives nothing, at 3 the whole
// cell, at 1 or 2 the cell's own answer.

#include "KORCldCell.h"
#include "KORCldCellEntry.h"

#include <cstddef>
#include <vector>

class KORCldFlgPoint;
class KORCldSetOfPoints;
class KORMathBox;
class KORRawColldouble;
class KORRawCollint;
class KORTOVStream;

namespace KORCldEntryQueries
{
// Shifts of the fields of a cell flag word.
inline constexpr int ActivityField = 4;
inline constexpr int VisibilityField = 8;
inline constexpr int SelectionField = 10;

unsigned int Field(const KORCldFlgCell& iFlag, int iShift);
void SetField(KORCldFlgCell& ioFlag, int iShift, unsigned int iValue);
unsigned int Word(const KORCldFlgCell& iFlag);

void ComputeBox(const KORCldCellEntries& iEntries, KORMathBox& oBox);
int NbPoints(const KORCldCellEntries& iEntries, unsigned char iAll);
// The cells' lists one after the other; a null array is allocated with iCapacity integers.
void Points(const KORCldCellEntries& iEntries, int iCapacity, int& oNbPoints, int*& ioIndices);
unsigned char Contains(const KORCldCellEntries& iEntries, int iIndex);
void SearchIndex(const KORCldCellEntries& iEntries, const double* iCoords, double iRadius, KORRawCollint& oIndices,
                 KORRawColldouble& oDistances);

// Points by the field at iShift (activity, visibility, selection).
int NbByField(const KORCldCellEntries& iEntries, int iShift);
void ListByField(const KORCldCellEntries& iEntries, int iShift, int& oNbPoints, int*& ioIndices);
// Points of the protected cells (iAll: every cell counts as protected, for a protected multi-cell).
int NbProtected(const KORCldCellEntries& iEntries, bool iAll);
void ListProtected(const KORCldCellEntries& iEntries, bool iAll, int& oNbPoints, int*& ioIndices);
int NbFlagged(const KORCldCellEntries& iEntries, const KORCldFlgPoint& iMask, const KORCldFlgPoint& iValues);
void ListFlagged(const KORCldCellEntries& iEntries, const KORCldFlgPoint& iMask, const KORCldFlgPoint& iValues,
                 int& oNbPoints, int*& ioIndices);
// Every field at iShift: 0 becomes 3, 3 becomes 0; then each cell inverts its points' bit.
void InvertField(KORCldCellEntries& ioEntries, int iShift);

// The record of a body or a multi-cell: its links (the set of points, then each present cell) and,
// further on, the flag words of those cells. The reader takes the iLinks - 1 cell links of a record,
// each of type iType, and refuses anything else.
void StreamLinks(KORTOVStream& ioStream, const KORCldCellEntries& iEntries, KORCldSetOfPoints* iSet);
void StreamFlags(KORTOVStream& ioStream, const KORCldCellEntries& iEntries);
std::vector<KORCldCell*> UnStreamCells(KORTOVStream& ioStream, unsigned long iLinks, unsigned int iType);
std::vector<unsigned int> UnStreamFlagWords(KORTOVStream& ioStream, std::size_t iCount);

// Empties the entries, iRelease(cell) releasing the owner's reference on each cell (taken out of its
// entry first).
template <class Release>
void Clear(KORCldCellEntries& ioEntries, const Release& iRelease);

// Compacts every cell, then drops the entries without a cell and those whose cell was emptied,
// iRelease(cell) releasing the owner's reference on a dropped cell.
template <class Release>
void Compact(KORCldCellEntries& ioEntries, const Release& iRelease);
} // namespace KORCldEntryQueries

template <class Release>
void KORCldEntryQueries::Clear(KORCldCellEntries& ioEntries, const Release& iRelease)
{
  for (int i = 1; i <= ioEntries.Size(); ++i)
    if (KORCldCell* cell = ioEntries.Place(i).cell)
    {
      ioEntries.Place(i).cell = nullptr;
      iRelease(cell);
    }
  ioEntries.Clear();
}

template <class Release>
void KORCldEntryQueries::Compact(KORCldCellEntries& ioEntries, const Release& iRelease)
{
  int kept = 0;
  for (int i = 1; i <= ioEntries.Size(); ++i)
  {
    const KORCldCellEntry entry = ioEntries.Place(i);
    if (!entry.cell)
      continue;
    entry.cell->Compact();
    if (entry.cell->GetNbPoints(1) == 0)
    {
      iRelease(entry.cell);
      continue;
    }
    ioEntries.Place(++kept) = entry;
  }
  ioEntries.Resize(kept);
}

#endif
