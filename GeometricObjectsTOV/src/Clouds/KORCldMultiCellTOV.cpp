#include "KORCldMultiCellTOV.h"

#include "Clouds/KORCldCellEntries.h"
#include "Clouds/KORCldServices.h"
#include "KORCldCloud.h"
#include "KORCldGrid.h"
#include "KORCldPolygon.h"
#include "KORCldScan.h"
#include "KORCldSetOfPoints.h"
#include "KORCldUniCell.h"
#include "KORCloneManager.h"
#include "KORGeoFactory.h"
#include "KORGeoThrow.h"
#include "KORListPtrKORCldCell.h"
#include "KORListPtrKORITOVObject.h"
#include "KORMathBox.h"
#include "KORRawColldouble.h"
#include "KORRawCollfloat.h"
#include "KORRawCollint.h"
#include "KORTOVClassTailImpl.h"
#include "KORTOVRecordValues.h"
#include "KORTOVStream.h"
#include "KORTransfoManager.h"
#include "KORWriteUneSeuleFois.h"

#include <new>
#include <vector>

KORImplementTOVMetaClass(KORCldMultiCellTOV, KORCldCellTOV)

KORCldMultiCellTOV::KORCldMultiCellTOV() : _entries(8, 1, 1) {}

KORCldMultiCellTOV::~KORCldMultiCellTOV() = default;

// --- Box and queries over the sub-cells -------------------------------------------------------------------

void KORCldMultiCellTOV::ComputeBoundingBox() const { KORCldEntryQueries::ComputeBox(_entries, Box()); }

unsigned char KORCldMultiCellTOV::EndOfModification()
{
  ComputeBoundingBox();
  return 1;
}

unsigned char KORCldMultiCellTOV::EndOfCreation()
{
  static std::atomic<bool> warned{false};
  KORWriteUneSeuleFois(warned, "Warning. Ne plus utiliser boolean KORCldMultiCellTOV::EndOfCreation()). remplacer "
                               "par boolean KORCldMultiCellTOV::EndOfModification().");
  return EndOfModification();
}

int KORCldMultiCellTOV::GetNbPoints(unsigned char iAll) const { return KORCldEntryQueries::NbPoints(_entries, iAll); }

void KORCldMultiCellTOV::GetPoints(int& oNbPoints, int*& ioIndices) const
{
  KORCldEntryQueries::Points(_entries, GetNbPoints(1), oNbPoints, ioIndices);
}

unsigned char KORCldMultiCellTOV::Contains(int iIndex) const { return KORCldEntryQueries::Contains(_entries, iIndex); }

void KORCldMultiCellTOV::SearchIndex(const double* const iCoords, KORRawCollint& oIndices,
                                     KORRawColldouble& oDistances, double iRadius) const
{
  KORCldServices::RequireSearch(iCoords, iRadius);
  oIndices.RemoveAll();
  oDistances.RemoveAll();
  if (Reject(iCoords, iRadius))
    return;
  KORCldEntryQueries::SearchIndex(_entries, iCoords, iRadius, oIndices, oDistances);
}

void KORCldMultiCellTOV::SearchIndex(const float* const iCoords, KORRawCollint& oIndices,
                                     KORRawCollfloat& oDistances, float iRadius) const
{
  KORCldServices::SearchInFloats(*this, iCoords, oIndices, oDistances, iRadius);
}

int KORCldMultiCellTOV::GetNbActivePoints() const
{
  return KORCldEntryQueries::NbByField(_entries, KORCldEntryQueries::ActivityField);
}

void KORCldMultiCellTOV::GetActivePoints(int& oNbPoints, int*& ioIndices) const
{
  KORCldEntryQueries::ListByField(_entries, KORCldEntryQueries::ActivityField, oNbPoints, ioIndices);
}

void KORCldMultiCellTOV::InvertActivity() { KORCldEntryQueries::InvertField(_entries, KORCldEntryQueries::ActivityField); }

int KORCldMultiCellTOV::GetNbProtectedPoints() const { return IsProtected() ? GetNbPoints(1) : 0; }

void KORCldMultiCellTOV::GetProtectedPoints(int& oNbPoints, int*& ioIndices) const
{
  oNbPoints = 0;
  if (IsProtected())
    GetPoints(oNbPoints, ioIndices);
}

int KORCldMultiCellTOV::GetNbVisiblePoints() const
{
  return KORCldEntryQueries::NbByField(_entries, KORCldEntryQueries::VisibilityField);
}

void KORCldMultiCellTOV::GetVisiblePoints(int& oNbPoints, int*& ioIndices) const
{
  KORCldEntryQueries::ListByField(_entries, KORCldEntryQueries::VisibilityField, oNbPoints, ioIndices);
}

void KORCldMultiCellTOV::InvertVisibility()
{
  KORCldEntryQueries::InvertField(_entries, KORCldEntryQueries::VisibilityField);
}

int KORCldMultiCellTOV::GetNbSelectedPoints() const
{
  return KORCldEntryQueries::NbByField(_entries, KORCldEntryQueries::SelectionField);
}

void KORCldMultiCellTOV::GetSelectedPoints(int& oNbPoints, int*& ioIndices) const
{
  KORCldEntryQueries::ListByField(_entries, KORCldEntryQueries::SelectionField, oNbPoints, ioIndices);
}

void KORCldMultiCellTOV::InvertSelection()
{
  KORCldEntryQueries::InvertField(_entries, KORCldEntryQueries::SelectionField);
}

int KORCldMultiCellTOV::GetNbFlaggedPoints(const KORCldFlgPoint& iMask, const KORCldFlgPoint& iValues) const
{
  return KORCldEntryQueries::NbFlagged(_entries, iMask, iValues);
}

void KORCldMultiCellTOV::GetFlaggedPoints(const KORCldFlgPoint& iMask, const KORCldFlgPoint& iValues,
                                          int& oNbPoints, int*& ioIndices) const
{
  KORCldEntryQueries::ListFlagged(_entries, iMask, iValues, oNbPoints, ioIndices);
}

void KORCldMultiCellTOV::Compact()
{
  KORCldEntryQueries::Compact(_entries, [this](KORCldCell* iCell) { SubscribeTo(nullptr, iCell, KORUseCountOnly); });
}

// --- Sub-cells ---------------------------------------------------------------------------------------------

int KORCldMultiCellTOV::GetNbSubCells() const { return _entries.Size(); }

KORCldUniCell* KORCldMultiCellTOV::GetSubCell(int iRank) const
{
  return static_cast<KORCldUniCell*>(_entries.At(iRank).cell);
}

void KORCldMultiCellTOV::GetSubCells(KORListPtrKORCldCell& oCells) const
{
  oCells.RemoveAll();
  for (int i = 1; i <= _entries.Size(); ++i)
    if (KORCldCell* cell = _entries.Place(i).cell)
      oCells.Append(cell);
}

void KORCldMultiCellTOV::RemoveSubCell(const KORCldUniCell* iCell)
{
  for (int i = 1; i <= _entries.Size(); ++i)
    if (iCell && _entries.Place(i).cell == iCell)
      RemoveSubCell(i);
  DropBox();
}

void KORCldMultiCellTOV::RemoveSubCell(int iRank)
{
  KORCldCellEntry& entry = _entries.At(iRank);
  if (entry.cell)
    SubscribeTo(nullptr, entry.cell, KORUseCountOnly);
  entry.cell = nullptr;
  DropBox();
}

namespace
{
KORCldTernaryFlag TernaryOf(unsigned int iValue)
{
  return iValue == 2 ? KORCldFlagSome : static_cast<KORCldTernaryFlag>(iValue);
}
} // namespace

KORCldTernaryFlag KORCldMultiCellTOV::GetSubCellActivity(int iRank) const
{
  return TernaryOf(KORCldEntryQueries::Field(_entries.At(iRank).flag, KORCldEntryQueries::ActivityField));
}

void KORCldMultiCellTOV::SetSubCellActivity(int iRank, KORCldTernaryFlag iActivity)
{
  KORCldEntryQueries::SetField(_entries.At(iRank).flag, KORCldEntryQueries::ActivityField, iActivity);
}

unsigned char KORCldMultiCellTOV::GetSubCellProtection(int iRank) const
{
  const KORCldCell* cell = _entries.At(iRank).cell;
  return cell ? cell->IsProtected() : 0;
}

void KORCldMultiCellTOV::SetSubCellProtection(int iRank)
{
  if (KORCldCell* cell = _entries.At(iRank).cell)
    cell->SetProtected();
}

void KORCldMultiCellTOV::UnsetSubCellProtection(int iRank)
{
  if (KORCldCell* cell = _entries.At(iRank).cell)
    cell->UnsetProtected();
}

KORCldTernaryFlag KORCldMultiCellTOV::GetSubCellVisibility(int iRank) const
{
  return TernaryOf(KORCldEntryQueries::Field(_entries.At(iRank).flag, KORCldEntryQueries::VisibilityField));
}

void KORCldMultiCellTOV::SetSubCellVisibility(int iRank, KORCldTernaryFlag iVisibility)
{
  KORCldEntryQueries::SetField(_entries.At(iRank).flag, KORCldEntryQueries::VisibilityField, iVisibility);
}

KORCldTernaryFlag KORCldMultiCellTOV::GetSubCellSelection(int iRank) const
{
  return TernaryOf(KORCldEntryQueries::Field(_entries.At(iRank).flag, KORCldEntryQueries::SelectionField));
}

void KORCldMultiCellTOV::SetSubCellSelection(int iRank, KORCldTernaryFlag iSelection)
{
  KORCldEntryQueries::SetField(_entries.At(iRank).flag, KORCldEntryQueries::SelectionField, iSelection);
}

KORCldFlgCell KORCldMultiCellTOV::GetSubCellFlag(int iRank) const { return _entries.At(iRank).flag; }

void KORCldMultiCellTOV::SetSubCellFlag(int iRank, const KORCldFlgCell& iFlag) { _entries.At(iRank).flag = iFlag; }

void KORCldMultiCellTOV::AddSubCell(KORCldUniCell* iCell, unsigned int iTypeCode, int iRank, bool iAppend,
                                    std::atomic<bool>& ioWarned, const char* iWarning)
{
  if (!iCell || !iCell->IsATypeOf(iTypeCode))
    return;
  if (iCell->GetSetOfPoints() != GetSetOfPoints())
  {
    KORWriteUneSeuleFois(ioWarned, iWarning);
    return;
  }
  const int count = _entries.Size();
  if (!iAppend && (iRank < 1 || iRank > count + 1))
    KORCldBlockArray<KORCldCellEntry>::RaiseRange(count + 1);
  KORCldCellEntry entry{KORCldFlgCell(), iCell};
  if (iAppend)
    entry.flag.Init();
  if (_entries.Append(entry) == 0)
    throw std::bad_alloc();
  if (!iAppend)
  {
    for (int i = count + 1; i > iRank; --i)
      _entries.Place(i) = _entries.Place(i - 1);
    _entries.Place(iRank) = entry;
  }
  SubscribeTo(iCell, nullptr, KORUseCountOnly);
  DropBox();
}

void KORCldMultiCellTOV::DuplicateSubCells(const KORCldCell* iOther)
{
  if (!iOther || !iOther->IsATypeOf(KORCldServices::MultiCellCode))
    KORCldServices::RaiseShouldBeA("iOther", "KORCldMultiCell");
  const auto* other = static_cast<const KORCldMultiCellTOV*>(GetImpl(iOther));
  const bool common = other->GetSetOfPoints() == GetSetOfPoints();
  KORGeoFactory* factory = GetFactory();
  const int count = other->_entries.Size();
  for (int i = 1; i <= count; ++i)
  {
    KORCldCellEntry entry = other->_entries.Place(i);
    if (entry.cell && !common)
    {
      KORCldCell* source = entry.cell;
      KORCldGenEntity* self = EntityInterface();
      KORCldCell* copy = nullptr;
      if (source->IsATypeOf(KORCldServices::CloudCode))
        copy = factory->CreateCldCloud(self);
      else if (source->IsATypeOf(KORCldServices::ScanCode))
        copy = factory->CreateCldScan(self);
      else if (source->IsATypeOf(KORCldServices::GridCode))
        copy = factory->CreateCldGrid(self);
      else if (source->IsATypeOf(KORCldServices::PolygonCode))
        copy = factory->CreateCldPolygon(self);
      else
        KORCldServices::RaiseInputType("iOther");
      copy->DuplicateInside(source);
      entry.cell = copy;
    }
    if (_entries.Append(entry) == 0)
      throw std::bad_alloc();
    if (entry.cell)
      SubscribeTo(entry.cell, nullptr, KORUseCountOnly);
  }
  DropBox();
}

// --- Object model ------------------------------------------------------------------------------------------

void KORCldMultiCellTOV::Clear()
{
  KORCldEntryQueries::Clear(_entries, [this](KORCldCell* iCell) { SubscribeTo(nullptr, iCell, KORUseCountOnly); });
  KORCldCellTOV::Clear();
}

long KORCldMultiCellTOV::GetSize() const
{
  return static_cast<long>(sizeof(*this)) + (CachedBox() ? static_cast<long>(sizeof(KORMathBox)) : 0L);
}

void KORCldMultiCellTOV::GetLinksTOV(KORListPtrKORITOVObject& oLinks, KORTOVLinkType, KORRawCollint* oTypes,
                                     KORListValKORString* oNames) const
{
  ClearLinks(oLinks, oTypes, oNames);
  AddLink(GetSetOfPoints(), 0, "Support", oLinks, oTypes, oNames);
  for (int i = 1; i <= _entries.Size(); ++i)
    AddLink(_entries.Place(i).cell, 0, "Support", oLinks, oTypes, oNames);
}

unsigned char KORCldMultiCellTOV::IsDeepConfused(KORTransfoManager&, const KORGeometry*) const
{
  KORCldServices::RaiseMethodCall("KORCldMultiCellTOV::IsDeepConfused");
}

void KORCldMultiCellTOV::Move3D(KORTransfoManager& iManager)
{
  if (iManager.IsIdentity())
    return;
  KORMathTransformation* transformation = nullptr;
  iManager.GetMathTransformation(transformation);
  if (!transformation)
    KORCldServices::RaiseMethodCall("KORCldMultiCellTOV::Move3D");
  for (int i = 1; i <= _entries.Size(); ++i)
    MoveLink(iManager, _entries.Place(i).cell);
  MoveSet(iManager, "KORCldMultiCellTOV::Move3D");
  ComputeBoundingBox();
  IsModified();
}

void KORCldMultiCellTOV::CopyInto(KORCldMultiCellTOV& ioCopy, KORCloneManager& iManager) const
{
  if (const KORMathBox* box = CachedBox())
    ioCopy.SetBox(std::make_unique<KORMathBox>(*box));
  ioCopy._protected = _protected;
  for (int i = 1; i <= _entries.Size(); ++i)
  {
    const KORCldCellEntry& entry = _entries.Place(i);
    if (!entry.cell)
      continue;
    auto* image = dynamic_cast<KORCldCell*>(iManager.ComputeImage(entry.cell));
    if (!image)
      KORGeoThrowInternalError(0x20002, IsA());
    if (ioCopy._entries.Append(KORCldCellEntry{entry.flag, image}) == 0)
      throw std::bad_alloc();
    ioCopy.SubscribeTo(image, nullptr, KORUseCountOnly);
  }
  ioCopy.AttachSet(SetImage(iManager));
}

void KORCldMultiCellTOV::Stream(KORTOVStream& ioStream) const
{
  KORCldEntryQueries::StreamLinks(ioStream, _entries, GetSetOfPoints());
  KORCldEntryQueries::StreamFlags(ioStream, _entries);
  ioStream.WriteUChar(_protected);
  KORCldServices::StreamBox(ioStream, CachedBox());
}

void KORCldMultiCellTOV::UnStream(KORTOVStream& ioStream)
{
  unsigned long links = 0;
  ioStream.ReadLinkedObjectsCount(links);
  if (links == 0)
    KORGeoThrowIntError(4, "GeoObIntInvalidParameterValue");
  KORCldSetOfPoints* set = ReadSetLink(ioStream);
  const std::vector<KORCldCell*> cells = KORCldEntryQueries::UnStreamCells(ioStream, links, SubCellCode());
  const std::vector<unsigned int> words = KORCldEntryQueries::UnStreamFlagWords(ioStream, cells.size());
  KORTOVRecordValues::RequireRoom(ioStream, 1);
  unsigned char protection = 0;
  ioStream.ReadUChar(protection);
  std::unique_ptr<KORMathBox> box = KORCldServices::UnStreamBox(ioStream);

  _protected = protection;
  SetBox(std::move(box));
  AttachSet(set);
  for (std::size_t i = 0; i < cells.size(); ++i)
  {
    KORCldCellEntry entry{KORCldFlgCell(), cells[i]};
    entry.flag.UIntToFlag(words[i]);
    if (_entries.Append(entry) == 0)
      throw std::bad_alloc();
    SubscribeTo(cells[i], nullptr, KORUseCountOnly);
  }
}
