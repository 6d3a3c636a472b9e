#include "KORCldBodyTOV.h"

#include "Clouds/KORCldCellEntries.h"
#include "Clouds/KORCldServices.h"
#include "KORCldBody.h"
#include "KORCldCloud.h"
#include "KORCldGrid.h"
#include "KORCldMultiCell.h"
#include "KORCldPolygon.h"
#include "KORCldScan.h"
#include "KORCldSetOfGrids.h"
#include "KORCldSetOfPointsTOV.h"
#include "KORCldSetOfScans.h"
#include "KORGeoFactory.h"
#include "KORGeoThrow.h"
#include "KORListPtrKORCldCell.h"
#include "KORMathBox.h"
#include "KORRawColldouble.h"
#include "KORRawCollfloat.h"
#include "KORRawCollint.h"
#include "KORTOVClassTailImpl.h"
#include "KORTOVRecordValues.h"
#include "KORTOVTypeRegistration.h"
#include "KORWriteUneSeuleFois.h"
#include "TIE_KORCldBody.h"

#include <atomic>
#include <cmath>
#include <new>

KORImplementTOVClass(KORCldBodyTOV, KORCldGenEntityTOV)
KORImplementTIE(KORCldBody, KORCldBodyTOV)
KORRegisterTOVType(KORCldBodyTOV)

KORCldBodyTOV::KORCldBodyTOV() : _entries(3, 1, 1) { BindInterfaceInPlace<TIEKORCldBody<KORCldBodyTOV>>(this); }

KORCldBodyTOV::~KORCldBodyTOV() = default;

// --- Box and point queries --------------------------------------------------------------------------------

void KORCldBodyTOV::ComputeBoundingBox() const { KORCldEntryQueries::ComputeBox(_entries, Box()); }

unsigned char KORCldBodyTOV::EndOfModification()
{
  ComputeBoundingBox();
  return 1;
}

unsigned char KORCldBodyTOV::EndOfCreation()
{
  static std::atomic<bool> warned{false};
  KORWriteUneSeuleFois(warned, "Warning. Ne plus utiliser boolean KORCldBodyTOV::EndOfCreation()). remplacer par "
                               "boolean KORCldBodyTOV::EndOfModification().");
  return EndOfModification();
}

int KORCldBodyTOV::GetNbPoints(unsigned char iAll) const { return KORCldEntryQueries::NbPoints(_entries, iAll); }

void KORCldBodyTOV::GetPoints(int& oNbPoints, int*& ioIndices) const
{
  KORCldEntryQueries::Points(_entries, GetNbPoints(0), oNbPoints, ioIndices);
}

unsigned char KORCldBodyTOV::Contains(int iIndex) const { return KORCldEntryQueries::Contains(_entries, iIndex); }

void KORCldBodyTOV::SearchIndex(const double* const iCoords, KORRawCollint& oIndices, KORRawColldouble& oDistances,
                                double iRadius) const
{
  KORCldServices::RequireSearch(iCoords, iRadius);
  oIndices.RemoveAll();
  oDistances.RemoveAll();
  if (Reject(iCoords, iRadius))
    return;
  KORCldEntryQueries::SearchIndex(_entries, iCoords, iRadius, oIndices, oDistances);
}

void KORCldBodyTOV::SearchIndex(const float* const iCoords, KORRawCollint& oIndices, KORRawCollfloat& oDistances,
                                float iRadius) const
{
  KORCldServices::SearchInFloats(*this, iCoords, oIndices, oDistances, iRadius);
}

int KORCldBodyTOV::GetNbActivePoints() const
{
  return KORCldEntryQueries::NbByField(_entries, KORCldEntryQueries::ActivityField);
}

void KORCldBodyTOV::GetActivePoints(int& oNbPoints, int*& ioIndices) const
{
  KORCldEntryQueries::ListByField(_entries, KORCldEntryQueries::ActivityField, oNbPoints, ioIndices);
}

void KORCldBodyTOV::InvertActivity() { KORCldEntryQueries::InvertField(_entries, KORCldEntryQueries::ActivityField); }

int KORCldBodyTOV::GetNbProtectedPoints() const { return KORCldEntryQueries::NbProtected(_entries, false); }

void KORCldBodyTOV::GetProtectedPoints(int& oNbPoints, int*& ioIndices) const
{
  KORCldEntryQueries::ListProtected(_entries, false, oNbPoints, ioIndices);
}

int KORCldBodyTOV::GetNbVisiblePoints() const
{
  return KORCldEntryQueries::NbByField(_entries, KORCldEntryQueries::VisibilityField);
}

void KORCldBodyTOV::GetVisiblePoints(int& oNbPoints, int*& ioIndices) const
{
  KORCldEntryQueries::ListByField(_entries, KORCldEntryQueries::VisibilityField, oNbPoints, ioIndices);
}

void KORCldBodyTOV::InvertVisibility()
{
  KORCldEntryQueries::InvertField(_entries, KORCldEntryQueries::VisibilityField);
}

int KORCldBodyTOV::GetNbSelectedPoints() const
{
  return KORCldEntryQueries::NbByField(_entries, KORCldEntryQueries::SelectionField);
}

void KORCldBodyTOV::GetSelectedPoints(int& oNbPoints, int*& ioIndices) const
{
  KORCldEntryQueries::ListByField(_entries, KORCldEntryQueries::SelectionField, oNbPoints, ioIndices);
}

void KORCldBodyTOV::InvertSelection() { KORCldEntryQueries::InvertField(_entries, KORCldEntryQueries::SelectionField); }

int KORCldBodyTOV::GetNbFlaggedPoints(const KORCldFlgPoint& iMask, const KORCldFlgPoint& iValues) const
{
  return KORCldEntryQueries::NbFlagged(_entries, iMask, iValues);
}

void KORCldBodyTOV::GetFlaggedPoints(const KORCldFlgPoint& iMask, const KORCldFlgPoint& iValues, int& oNbPoints,
                                     int*& ioIndices) const
{
  KORCldEntryQueries::ListFlagged(_entries, iMask, iValues, oNbPoints, ioIndices);
}

void KORCldBodyTOV::Compact()
{
  KORCldEntryQueries::Compact(_entries, [this](KORCldCell* iCell) { SubscribeTo(nullptr, iCell, KORUseCountOnly); });
}

// --- Points of the set ---------------------------------------------------------------------------------------

// The record's reader refuses a distance that is not finite.
void KORCldBodyTOV::SetCharacteristicDistance(double iDistance)
{
  KORTOVRecordValues::Require(std::isfinite(iDistance));
  _distance = iDistance;
}

void KORCldBodyTOV::AddPoint(const double* const iCoords, int& oIndex)
{
  oIndex = 0;
  if (SetImpl())
    SetImpl()->AddPoint(iCoords, oIndex);
}

void KORCldBodyTOV::AddPoint(const float* const iCoords, int& oIndex)
{
  oIndex = 0;
  if (SetImpl())
    SetImpl()->AddPoint(iCoords, oIndex);
}

void KORCldBodyTOV::AddPoints(int iNbPoints, const double* iCoords, int*& ioIndices)
{
  if (SetImpl())
    SetImpl()->AddPoints(iNbPoints, iCoords, ioIndices);
}

void KORCldBodyTOV::AddPoints(int iNbPoints, const float* iCoords, int*& ioIndices)
{
  if (SetImpl())
    SetImpl()->AddPoints(iNbPoints, iCoords, ioIndices);
}

// --- Cells -----------------------------------------------------------------------------------------------------

void KORCldBodyTOV::AppendEntry(const KORCldFlgCell& iFlag, KORCldCell* iCell)
{
  if (_entries.Append(KORCldCellEntry{iFlag, iCell}) == 0)
    throw std::bad_alloc();
  if (iCell)
    SubscribeTo(iCell, nullptr, KORUseCountOnly);
}

KORCldCell* KORCldBodyTOV::CopyCell(const KORCldCell* iCell, const char* iArgument)
{
  KORGeoFactory* factory = GetFactory();
  KORCldGenEntity* self = EntityInterface();
  KORCldCell* copy = nullptr;
  if (iCell->IsATypeOf(KORCldServices::CloudCode))
    copy = factory->CreateCldCloud(self);
  else if (iCell->IsATypeOf(KORCldServices::ScanCode))
    copy = factory->CreateCldScan(self);
  else if (iCell->IsATypeOf(KORCldServices::GridCode))
    copy = factory->CreateCldGrid(self);
  else if (iCell->IsATypeOf(KORCldServices::PolygonCode))
    copy = factory->CreateCldPolygon(self);
  else if (iCell->IsATypeOf(KORCldServices::SetOfScansCode))
    copy = factory->CreateCldSetOfScans(self);
  else if (iCell->IsATypeOf(KORCldServices::SetOfGridsCode))
    copy = factory->CreateCldSetOfGrids(self);
  else
    KORCldServices::RaiseInputType(iArgument);
  copy->DuplicateInside(iCell);
  return copy;
}

KORCldCell* KORCldBodyTOV::AddCell(const KORCldCell* iCell)
{
  if (!iCell)
    return nullptr;
  auto* cell = const_cast<KORCldCell*>(iCell);
  if (iCell->GetSetOfPoints() == GetSetOfPoints())
  {
    for (int i = 1; i <= _entries.Size(); ++i)
      if (_entries.Place(i).cell == iCell)
        return cell;
  }
  else
    cell = CopyCell(iCell, "iOther");
  KORCldFlgCell flag;
  flag.Init();
  AppendEntry(flag, cell);
  DropBox();
  return cell;
}

KORCldBody* KORCldBodyTOV::AddBody(const KORCldBody* iBody)
{
  if (!iBody)
    return nullptr;
  const auto* other = static_cast<const KORCldBodyTOV*>(GetImpl(iBody));
  DropBox();
  if (iBody->GetSetOfPoints() == GetSetOfPoints())
  {
    const int count = other->_entries.Size();
    for (int i = 1; i <= count; ++i)
    {
      const KORCldCellEntry entry = other->_entries.Place(i);
      AppendEntry(entry.flag, entry.cell);
    }
    return const_cast<KORCldBody*>(iBody);
  }
  KORCldBody* result = GetFactory()->CreateCldBody(EntityInterface());
  auto* resultImpl = static_cast<KORCldBodyTOV*>(GetImpl(result));
  for (int i = 1; i <= other->_entries.Size(); ++i)
  {
    const KORCldCellEntry entry = other->_entries.Place(i);
    if (!entry.cell)
      continue;
    KORCldCell* copy = CopyCell(entry.cell, "NewCell");
    AppendEntry(entry.flag, copy);
    resultImpl->AppendEntry(entry.flag, copy);
  }
  resultImpl->EndOfModification();
  return result;
}

void KORCldBodyTOV::RemoveCell(const KORCldCell* iCell)
{
  DropBox();
  if (!iCell)
    return;
  for (int i = 1; i <= _entries.Size(); ++i)
  {
    KORCldCellEntry& entry = _entries.Place(i);
    if (entry.cell != iCell)
      continue;
    entry.cell = nullptr;
    SubscribeTo(nullptr, const_cast<KORCldCell*>(iCell), KORUseCountOnly);
    return;
  }
}

template <class Keep>
void KORCldBodyTOV::ListCells(KORListPtrKORCldCell& oCells, unsigned int iType, bool iSubCells,
                              const Keep& iKeep) const
{
  oCells.RemoveAll();
  for (int i = 1; i <= _entries.Size(); ++i)
  {
    const KORCldCellEntry& entry = _entries.Place(i);
    if (!entry.cell || !iKeep(entry))
      continue;
    if (entry.cell->IsATypeOf(iType))
      oCells.Append(entry.cell);
    if (!iSubCells || !entry.cell->IsAMultiCell())
      continue;
    const auto* multi = static_cast<const KORCldMultiCell*>(entry.cell);
    for (int k = 1; k <= multi->GetNbSubCells(); ++k)
      if (KORCldUniCell* sub = multi->GetSubCell(k); sub && sub->IsATypeOf(iType))
        oCells.Append(sub);
  }
}

void KORCldBodyTOV::GetAllCells(KORListPtrKORCldCell& oCells, unsigned int iType, unsigned char iFlag) const
{
  ListCells(oCells, iType, iFlag == 0, [](const KORCldCellEntry&) { return true; });
}

void KORCldBodyTOV::GetActiveCells(KORListPtrKORCldCell& oCells, unsigned int iType, unsigned char) const
{
  ListCells(oCells, iType, false, [](const KORCldCellEntry& iEntry) {
    return KORCldEntryQueries::Field(iEntry.flag, KORCldEntryQueries::ActivityField) != 0;
  });
}

void KORCldBodyTOV::GetProtectedCells(KORListPtrKORCldCell& oCells, unsigned int iType, unsigned char) const
{
  ListCells(oCells, iType, false, [](const KORCldCellEntry& iEntry) { return iEntry.cell->IsProtected() != 0; });
}

void KORCldBodyTOV::GetVisibleCells(KORListPtrKORCldCell& oCells, unsigned int iType, unsigned char) const
{
  ListCells(oCells, iType, false, [](const KORCldCellEntry& iEntry) {
    return KORCldEntryQueries::Field(iEntry.flag, KORCldEntryQueries::VisibilityField) != 0;
  });
}

void KORCldBodyTOV::GetSelectedCells(KORListPtrKORCldCell& oCells, unsigned int iType, unsigned char) const
{
  ListCells(oCells, iType, false, [](const KORCldCellEntry& iEntry) {
    return KORCldEntryQueries::Field(iEntry.flag, KORCldEntryQueries::SelectionField) != 0;
  });
}

void KORCldBodyTOV::GetFlaggedCells(KORListPtrKORCldCell& oCells, const KORCldFlgCell& iMask,
                                    const KORCldFlgCell& iValues, unsigned int iType, unsigned char) const
{
  const unsigned int mask = KORCldEntryQueries::Word(iMask);
  const unsigned int values = KORCldEntryQueries::Word(iValues) & mask;
  ListCells(oCells, iType, false, [mask, values](const KORCldCellEntry& iEntry) {
    return (KORCldEntryQueries::Word(iEntry.flag) & mask) == values;
  });
}

// --- Iterator --------------------------------------------------------------------------------------------------

int KORCldBodyTOV::NextMatch(int iFrom) const
{
  for (int i = iFrom; i <= _entries.Size(); ++i)
  {
    const KORCldCellEntry& entry = _entries.Place(i);
    if (entry.cell && entry.cell->IsATypeOf(_itrType) &&
        (KORCldEntryQueries::Word(entry.flag) & _itrMask) == _itrValues)
      return i;
  }
  return 0;
}

void KORCldBodyTOV::Init(const KORCldFlgCell& iMask, const KORCldFlgCell& iValues, unsigned int iType) const
{
  _itrType = iType;
  _itrMask = KORCldEntryQueries::Word(iMask);
  _itrValues = KORCldEntryQueries::Word(iValues) & _itrMask;
  _itrCell = NextMatch(1);
}

void KORCldBodyTOV::Init(unsigned int iType) const { Init(KORCldFlgCell(), KORCldFlgCell(), iType); }

void KORCldBodyTOV::Init(const KORCldCell* iCell) const
{
  _itrType = KORCldServices::CellCode;
  _itrMask = 0;
  _itrValues = 0;
  _itrCell = 0;
  for (int i = 1; iCell && i <= _entries.Size(); ++i)
    if (_entries.Place(i).cell == iCell)
    {
      _itrCell = i;
      return;
    }
}

void KORCldBodyTOV::Next() const
{
  if (_itrCell != 0)
    _itrCell = NextMatch(_itrCell + 1);
}

void KORCldBodyTOV::NoCurrentCellError() const { KORGeoThrowInError(0, "GeoObInInvalidPointer", "_ItrCell"); }

KORCldCellEntry& KORCldBodyTOV::Current() const
{
  if (_itrCell < 1 || _itrCell > _entries.Size() || !_entries.Place(_itrCell).cell)
    NoCurrentCellError();
  return _entries.Place(_itrCell);
}

KORCldCell* KORCldBodyTOV::GetCell() const { return Current().cell; }

namespace
{
KORCldTernaryFlag BodyTernary(unsigned int iValue)
{
  return iValue == 2 ? KORCldFlagSome : static_cast<KORCldTernaryFlag>(iValue);
}
} // namespace

KORCldTernaryFlag KORCldBodyTOV::GetCellActivity() const
{
  return BodyTernary(KORCldEntryQueries::Field(Current().flag, KORCldEntryQueries::ActivityField));
}

void KORCldBodyTOV::SetCellActivity(KORCldTernaryFlag iActivity)
{
  KORCldEntryQueries::SetField(Current().flag, KORCldEntryQueries::ActivityField, iActivity);
}

unsigned char KORCldBodyTOV::GetCellProtection() const { return Current().cell->IsProtected(); }

void KORCldBodyTOV::SetCellProtection() { Current().cell->SetProtected(); }

void KORCldBodyTOV::UnsetCellProtection() { Current().cell->UnsetProtected(); }

KORCldTernaryFlag KORCldBodyTOV::GetCellVisibility() const
{
  return BodyTernary(KORCldEntryQueries::Field(Current().flag, KORCldEntryQueries::VisibilityField));
}

void KORCldBodyTOV::SetCellVisibility(KORCldTernaryFlag iVisibility)
{
  KORCldEntryQueries::SetField(Current().flag, KORCldEntryQueries::VisibilityField, iVisibility);
}

KORCldTernaryFlag KORCldBodyTOV::GetCellSelection() const
{
  return BodyTernary(KORCldEntryQueries::Field(Current().flag, KORCldEntryQueries::SelectionField));
}

void KORCldBodyTOV::SetCellSelection(KORCldTernaryFlag iSelection)
{
  KORCldEntryQueries::SetField(Current().flag, KORCldEntryQueries::SelectionField, iSelection);
}

KORCldFlgCell KORCldBodyTOV::GetCellFlag() const { return Current().flag; }

void KORCldBodyTOV::SetCellFlag(const KORCldFlgCell& iFlag) { Current().flag = iFlag; }
