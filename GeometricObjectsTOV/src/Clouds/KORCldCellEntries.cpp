#include "Clouds/KORCldCellEntries.h"

#include "Clouds/KORCldServices.h"
#include "KORCldFlgPoint.h"
#include "KORCldSetOfPoints.h"
#include "KORMathBox.h"
#include "KORRawColldouble.h"
#include "KORRawCollint.h"
#include "KORTOVRecordValues.h"
#include "KORTOVStream.h"

#include <vector>

unsigned int KORCldEntryQueries::Word(const KORCldFlgCell& iFlag)
{
  unsigned int word = 0;
  iFlag.FlagToUInt(word);
  return word;
}

unsigned int KORCldEntryQueries::Field(const KORCldFlgCell& iFlag, int iShift) { return (Word(iFlag) >> iShift) & 3u; }

void KORCldEntryQueries::SetField(KORCldFlgCell& ioFlag, int iShift, unsigned int iValue)
{
  const unsigned int word = (Word(ioFlag) & ~(3u << iShift)) | ((iValue & 3u) << iShift);
  ioFlag.UIntToFlag(word);
}

void KORCldEntryQueries::ComputeBox(const KORCldCellEntries& iEntries, KORMathBox& oBox)
{
  oBox.SetToEmpty();
  for (int i = 1; i <= iEntries.Size(); ++i)
  {
    const KORCldCell* cell = iEntries.Place(i).cell;
    if (!cell)
      continue;
    KORMathBox box;
    cell->GetBoundingBox(box);
    oBox.AddInside(box);
  }
}

int KORCldEntryQueries::NbPoints(const KORCldCellEntries& iEntries, unsigned char iAll)
{
  int count = 0;
  for (int i = 1; i <= iEntries.Size(); ++i)
    if (const KORCldCell* cell = iEntries.Place(i).cell)
      count += cell->GetNbPoints(iAll);
  return count;
}

namespace
{
// Appends each contributing cell's list at the end of the output (allocated with iCapacity when null).
template <class List>
void ListEntryPoints(const KORCldCellEntries& iEntries, int iCapacity, int& oNbPoints, int*& ioIndices,
                     const List& iList)
{
  oNbPoints = 0;
  if (!ioIndices)
  {
    if (iCapacity < 1)
      return;
    ioIndices = new int[static_cast<std::size_t>(iCapacity)];
  }
  for (int i = 1; i <= iEntries.Size(); ++i)
  {
    const KORCldCellEntry& entry = iEntries.Place(i);
    if (!entry.cell)
      continue;
    int written = 0;
    int* place = ioIndices + oNbPoints;
    iList(entry, written, place);
    oNbPoints += written;
  }
}
} // namespace

void KORCldEntryQueries::Points(const KORCldCellEntries& iEntries, int iCapacity, int& oNbPoints, int*& ioIndices)
{
  ListEntryPoints(iEntries, iCapacity, oNbPoints, ioIndices,
                  [](const KORCldCellEntry& iEntry, int& oWritten, int*& ioPlace) {
                    iEntry.cell->GetPoints(oWritten, ioPlace);
                  });
}

unsigned char KORCldEntryQueries::Contains(const KORCldCellEntries& iEntries, int iIndex)
{
  for (int i = 1; i <= iEntries.Size(); ++i)
    if (const KORCldCell* cell = iEntries.Place(i).cell; cell && cell->Contains(iIndex))
      return 1;
  return 0;
}

void KORCldEntryQueries::SearchIndex(const KORCldCellEntries& iEntries, const double* iCoords, double iRadius,
                                     KORRawCollint& oIndices, KORRawColldouble& oDistances)
{
  std::vector<KORCldServices::Candidate> candidates;
  KORRawCollint indexes;
  KORRawColldouble distances;
  for (int i = 1; i <= iEntries.Size(); ++i)
  {
    const KORCldCell* cell = iEntries.Place(i).cell;
    if (!cell)
      continue;
    cell->SearchIndex(iCoords, indexes, distances, iRadius);
    for (int k = 1; k <= indexes.Size(); ++k)
      candidates.push_back({distances[k], indexes[k]});
  }
  KORCldServices::OutputCandidates(candidates, oIndices, oDistances);
}

namespace
{
int NbOfCellByField(const KORCldCellEntry& iEntry, int iShift)
{
  switch (KORCldEntryQueries::Field(iEntry.flag, iShift))
  {
  case 0:
    return 0;
  case 3:
    return iEntry.cell->GetNbPoints(1);
  default:
    if (iShift == KORCldEntryQueries::ActivityField)
      return iEntry.cell->GetNbActivePoints();
    if (iShift == KORCldEntryQueries::VisibilityField)
      return iEntry.cell->GetNbVisiblePoints();
    return iEntry.cell->GetNbSelectedPoints();
  }
}

void ListOfCellByField(const KORCldCellEntry& iEntry, int iShift, int& oWritten, int*& ioPlace)
{
  switch (KORCldEntryQueries::Field(iEntry.flag, iShift))
  {
  case 0:
    oWritten = 0;
    return;
  case 3:
    iEntry.cell->GetPoints(oWritten, ioPlace);
    return;
  default:
    if (iShift == KORCldEntryQueries::ActivityField)
      iEntry.cell->GetActivePoints(oWritten, ioPlace);
    else if (iShift == KORCldEntryQueries::VisibilityField)
      iEntry.cell->GetVisiblePoints(oWritten, ioPlace);
    else
      iEntry.cell->GetSelectedPoints(oWritten, ioPlace);
  }
}
} // namespace

int KORCldEntryQueries::NbByField(const KORCldCellEntries& iEntries, int iShift)
{
  int count = 0;
  for (int i = 1; i <= iEntries.Size(); ++i)
    if (iEntries.Place(i).cell)
      count += NbOfCellByField(iEntries.Place(i), iShift);
  return count;
}

void KORCldEntryQueries::ListByField(const KORCldCellEntries& iEntries, int iShift, int& oNbPoints, int*& ioIndices)
{
  ListEntryPoints(iEntries, NbByField(iEntries, iShift), oNbPoints, ioIndices,
                  [iShift](const KORCldCellEntry& iEntry, int& oWritten, int*& ioPlace) {
                    ListOfCellByField(iEntry, iShift, oWritten, ioPlace);
                  });
}

int KORCldEntryQueries::NbProtected(const KORCldCellEntries& iEntries, bool iAll)
{
  int count = 0;
  for (int i = 1; i <= iEntries.Size(); ++i)
    if (const KORCldCell* cell = iEntries.Place(i).cell; cell && (iAll || cell->IsProtected()))
      count += cell->GetNbPoints(1);
  return count;
}

void KORCldEntryQueries::ListProtected(const KORCldCellEntries& iEntries, bool iAll, int& oNbPoints, int*& ioIndices)
{
  ListEntryPoints(iEntries, NbProtected(iEntries, iAll), oNbPoints, ioIndices,
                  [iAll](const KORCldCellEntry& iEntry, int& oWritten, int*& ioPlace) {
                    oWritten = 0;
                    if (iAll || iEntry.cell->IsProtected())
                      iEntry.cell->GetPoints(oWritten, ioPlace);
                  });
}

int KORCldEntryQueries::NbFlagged(const KORCldCellEntries& iEntries, const KORCldFlgPoint& iMask,
                                  const KORCldFlgPoint& iValues)
{
  int count = 0;
  for (int i = 1; i <= iEntries.Size(); ++i)
    if (const KORCldCell* cell = iEntries.Place(i).cell)
      count += cell->GetNbFlaggedPoints(iMask, iValues);
  return count;
}

void KORCldEntryQueries::ListFlagged(const KORCldCellEntries& iEntries, const KORCldFlgPoint& iMask,
                                     const KORCldFlgPoint& iValues, int& oNbPoints, int*& ioIndices)
{
  ListEntryPoints(iEntries, NbFlagged(iEntries, iMask, iValues), oNbPoints, ioIndices,
                  [&](const KORCldCellEntry& iEntry, int& oWritten, int*& ioPlace) {
                    iEntry.cell->GetFlaggedPoints(iMask, iValues, oWritten, ioPlace);
                  });
}

void KORCldEntryQueries::InvertField(KORCldCellEntries& ioEntries, int iShift)
{
  for (int i = 1; i <= ioEntries.Size(); ++i)
  {
    KORCldCellEntry& entry = ioEntries.Place(i);
    const unsigned int value = Field(entry.flag, iShift);
    if (value == 0 || value == 3)
      SetField(entry.flag, iShift, 3 - value);
    if (!entry.cell)
      continue;
    if (iShift == ActivityField)
      entry.cell->InvertActivity();
    else if (iShift == VisibilityField)
      entry.cell->InvertVisibility();
    else
      entry.cell->InvertSelection();
  }
}

void KORCldEntryQueries::StreamLinks(KORTOVStream& ioStream, const KORCldCellEntries& iEntries, KORCldSetOfPoints* iSet)
{
  int present = 0;
  for (int i = 1; i <= iEntries.Size(); ++i)
    present += iEntries.Place(i).cell ? 1 : 0;
  ioStream.WriteLinkedObjectsCount(static_cast<unsigned long>(1 + present));
  ioStream.WriteObject(iSet);
  for (int i = 1; i <= iEntries.Size(); ++i)
    if (KORCldCell* cell = iEntries.Place(i).cell)
      ioStream.WriteObject(cell);
}

void KORCldEntryQueries::StreamFlags(KORTOVStream& ioStream, const KORCldCellEntries& iEntries)
{
  for (int i = 1; i <= iEntries.Size(); ++i)
    if (iEntries.Place(i).cell)
      KORCldServices::StreamFlag(ioStream, iEntries.Place(i).flag);
}

std::vector<KORCldCell*> KORCldEntryQueries::UnStreamCells(KORTOVStream& ioStream, unsigned long iLinks,
                                                           unsigned int iType)
{
  // Every further link is a single cell; each needs its 4-byte flag word further on.
  KORTOVRecordValues::RequireItems(ioStream, static_cast<long long>(iLinks - 1), 8);
  std::vector<KORCldCell*> cells;
  for (unsigned long i = 1; i < iLinks; ++i)
  {
    KORITOVObject* link = nullptr;
    ioStream.ReadObject(link);
    auto* cell = dynamic_cast<KORCldCell*>(link);
    if (!cell || !cell->IsATypeOf(iType))
      KORCldServices::RaiseBadRecord();
    cells.push_back(cell);
  }
  return cells;
}

std::vector<unsigned int> KORCldEntryQueries::UnStreamFlagWords(KORTOVStream& ioStream, std::size_t iCount)
{
  std::vector<unsigned int> words;
  for (std::size_t i = 0; i < iCount; ++i)
    words.push_back(KORCldServices::UnStreamFlagWord(ioStream));
  return words;
}
