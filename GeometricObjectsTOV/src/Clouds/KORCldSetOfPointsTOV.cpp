#include "KORCldSetOfPointsTOV.h"

#include "Clouds/KORCldServices.h"
#include "KORCldBody.h"
#include "KORCldSetOfPoints.h"
#include "KORCldUniCellGeoTOV.h"
#include "KORGeoThrow.h"
#include "KORMathBox.h"
#include "KORMathPoint.h"
#include "KORTOVClassTailImpl.h"
#include "KORTOVTypeRegistration.h"
#include "KORWriteUneSeuleFois.h"
#include "TIE_KORCldSetOfPoints.h"

#include <atomic>
#include <limits>

KORImplementTOVClass(KORCldSetOfPointsTOV, KORGeometryTOV)
KORImplementTIE(KORCldSetOfPoints, KORCldSetOfPointsTOV)
KORRegisterTOVType(KORCldSetOfPointsTOV)

KORCldSetOfPointsTOV::KORCldSetOfPointsTOV() : _records(10, 100, 100), _indexes(10, 100, 100)
{
  BindInterfaceInPlace<TIEKORCldSetOfPoints<KORCldSetOfPointsTOV>>(this);
}

KORCldSetOfPointsTOV::~KORCldSetOfPointsTOV() = default;

// --- Box -----------------------------------------------------------------------------------------

void KORCldSetOfPointsTOV::ComputeBoundingBox() const
{
  if (!_box)
    _box = std::make_unique<KORMathBox>();
  _box->SetToEmpty();
  const int count = _records.Size();
  if (count == 0)
    return;
  double low[3] = {_records.Place(1).x, _records.Place(1).y, _records.Place(1).z};
  double high[3] = {low[0], low[1], low[2]};
  for (int i = 2; i <= count; ++i)
  {
    const KORCldPntCell& record = _records.Place(i);
    const double xyz[3] = {record.x, record.y, record.z};
    for (int k = 0; k < 3; ++k)
    {
      low[k] = xyz[k] < low[k] ? xyz[k] : low[k];
      high[k] = xyz[k] > high[k] ? xyz[k] : high[k];
    }
  }
  _box->SetExtremities(low[0], low[1], low[2], high[0], high[1], high[2]);
}

void KORCldSetOfPointsTOV::GetBoundingBox(KORMathBox& oBox) const
{
  if (!_box || _box->IsEmpty())
    ComputeBoundingBox();
  oBox = *_box;
}

KORMathBox KORCldSetOfPointsTOV::GetBoundingBox() const
{
  static std::atomic<bool> warned{false};
  KORWriteUneSeuleFois(warned, "Warning. Ne plus utiliser KORMathBox KORCldSetOfPointsTOV::GetBoundingBox(...). "
                               "remplacer par void KORCldBodyTOV::GetBoundingBox(...).");
  KORMathBox box;
  GetBoundingBox(box);
  return box;
}

// --- Sharing entities ----------------------------------------------------------------------------

void KORCldSetOfPointsTOV::AddSharingEntity(const KORCldGenEntity* iEntity)
{
  auto* entity = const_cast<KORCldGenEntity*>(iEntity);
  if (entity && _sharing.Locate(entity) == 0)
    _sharing.Append(entity);
}

void KORCldSetOfPointsTOV::RemoveSharingEntity(const KORCldGenEntity* iEntity)
{
  _sharing.RemoveValue(const_cast<KORCldGenEntity*>(iEntity));
}

void KORCldSetOfPointsTOV::GetSoPEntities(KORListPtrKORITOVObject& oEntities) const
{
  oEntities.RemoveAll();
  oEntities.Append(_sharing);
}

// --- Adding points -------------------------------------------------------------------------------

namespace
{
template <class Real>
unsigned char AppendCloudPoint(KORCldBlockArray<KORCldSetOfPointsTOV::KORCldPntCell>& ioRecords,
                               KORCldBlockArray<int>& ioIndexes, const Real* iCoords, int& oIndex)
{
  oIndex = 0;
  KORCldServices::RequireCoordinates(iCoords, 3);
  const KORCldSetOfPointsTOV::KORCldPntCell record{static_cast<float>(iCoords[0]), static_cast<float>(iCoords[1]),
                                                   static_cast<float>(iCoords[2]), 0u};
  const int slot = ioRecords.Append(record);
  if (slot == 0)
    return 0;
  oIndex = ioIndexes.Append(slot);
  if (oIndex == 0)
  {
    ioRecords.Resize(slot - 1);
    return 0;
  }
  return 1;
}

template <class Real>
unsigned char AppendCloudPoints(KORCldBlockArray<KORCldSetOfPointsTOV::KORCldPntCell>& ioRecords,
                                KORCldBlockArray<int>& ioIndexes, int iNbPoints, const Real* iCoords,
                                int*& ioIndices)
{
  if (iNbPoints <= 0)
    return 1;
  if (iNbPoints > std::numeric_limits<int>::max() - ioRecords.Size())
    return 0;
  KORCldServices::RequireCoordinates(iCoords, 3L * iNbPoints);
  const bool allocated = !ioIndices;
  KORCldServices::OutputArray(ioIndices, iNbPoints);
  // Page by page: no test per point. The index table stays the identity.
  const int slot = ioRecords.AppendMany(iNbPoints, [iCoords](int k) {
    const Real* xyz = iCoords + 3 * static_cast<std::ptrdiff_t>(k);
    return KORCldSetOfPointsTOV::KORCldPntCell{static_cast<float>(xyz[0]), static_cast<float>(xyz[1]),
                                               static_cast<float>(xyz[2]), 0u};
  });
  const int index = slot ? ioIndexes.AppendMany(iNbPoints, [slot](int k) { return slot + k; }) : 0;
  if (index == 0)
  {
    if (slot)
      ioRecords.Resize(slot - 1);
    if (allocated)
    {
      delete[] ioIndices;
      ioIndices = nullptr;
    }
    return 0;
  }
  for (int i = 0; i < iNbPoints; ++i)
    ioIndices[i] = index + i;
  return 1;
}
} // namespace

unsigned char KORCldSetOfPointsTOV::AddPoint(const double* const iCoords, int& oIndex)
{
  return AppendCloudPoint(_records, _indexes, iCoords, oIndex);
}

unsigned char KORCldSetOfPointsTOV::AddPoint(const float* const iCoords, int& oIndex)
{
  return AppendCloudPoint(_records, _indexes, iCoords, oIndex);
}

unsigned char KORCldSetOfPointsTOV::AddPoints(int iNbPoints, const double* iCoords, int*& ioIndices)
{
  return AppendCloudPoints(_records, _indexes, iNbPoints, iCoords, ioIndices);
}

unsigned char KORCldSetOfPointsTOV::AddPoints(int iNbPoints, const float* iCoords, int*& ioIndices)
{
  return AppendCloudPoints(_records, _indexes, iNbPoints, iCoords, ioIndices);
}

// --- Reading points ------------------------------------------------------------------------------

unsigned char KORCldSetOfPointsTOV::GetCoords(int iIndex, double* const oCoords) const
{
  const KORCldPntCell& record = ThePoint(iIndex);
  oCoords[0] = record.x;
  oCoords[1] = record.y;
  oCoords[2] = record.z;
  return 1;
}

unsigned char KORCldSetOfPointsTOV::GetCoords(int iIndex, float* const oCoords) const
{
  const KORCldPntCell& record = ThePoint(iIndex);
  oCoords[0] = record.x;
  oCoords[1] = record.y;
  oCoords[2] = record.z;
  return 1;
}

unsigned char KORCldSetOfPointsTOV::GetInfo(int iIndex, unsigned int& oInfo) const
{
  oInfo = ThePoint(iIndex).info;
  return 1;
}

unsigned char KORCldSetOfPointsTOV::GetPoint(int iIndex, double* const oCoords, unsigned int& oInfo) const
{
  GetCoords(iIndex, oCoords);
  return GetInfo(iIndex, oInfo);
}

unsigned char KORCldSetOfPointsTOV::GetPoint(int iIndex, float* const oCoords, unsigned int& oInfo) const
{
  GetCoords(iIndex, oCoords);
  return GetInfo(iIndex, oInfo);
}

namespace
{
// A list getter: the output allocated when null, filled point by point; what it allocated goes when
// a point fails.
template <class T, class Fill>
unsigned char FillCloudList(int iNbPoints, T*& ioArray, long iWidth, const Fill& iFill)
{
  if (iNbPoints <= 0)
    return 1;
  const bool allocated = !ioArray;
  KORCldServices::OutputArray(ioArray, iWidth * iNbPoints);
  try
  {
    for (int i = 0; i < iNbPoints; ++i)
      iFill(i);
  }
  catch (...)
  {
    if (allocated)
    {
      delete[] ioArray;
      ioArray = nullptr;
    }
    throw;
  }
  return 1;
}
} // namespace

unsigned char KORCldSetOfPointsTOV::GetCoords(int iNbPoints, const int* iIndices, double*& ioCoords) const
{
  return FillCloudList(iNbPoints, ioCoords, 3, [&](int i) { GetCoords(iIndices[i], ioCoords + 3 * i); });
}

unsigned char KORCldSetOfPointsTOV::GetCoords(int iNbPoints, const int* iIndices, float*& ioCoords) const
{
  return FillCloudList(iNbPoints, ioCoords, 3, [&](int i) { GetCoords(iIndices[i], ioCoords + 3 * i); });
}

unsigned char KORCldSetOfPointsTOV::GetInfos(int iNbPoints, const int* iIndices, unsigned int*& ioInfos) const
{
  return FillCloudList(iNbPoints, ioInfos, 1, [&](int i) { GetInfo(iIndices[i], ioInfos[i]); });
}

unsigned char KORCldSetOfPointsTOV::GetPoints(int iNbPoints, const int* iIndices, double*& ioCoords,
                                              unsigned int*& ioInfos) const
{
  GetCoords(iNbPoints, iIndices, ioCoords);
  return GetInfos(iNbPoints, iIndices, ioInfos);
}

unsigned char KORCldSetOfPointsTOV::GetPoints(int iNbPoints, const int* iIndices, float*& ioCoords,
                                              unsigned int*& ioInfos) const
{
  GetCoords(iNbPoints, iIndices, ioCoords);
  return GetInfos(iNbPoints, iIndices, ioInfos);
}

// --- Writing points ------------------------------------------------------------------------------

unsigned char KORCldSetOfPointsTOV::SetCoords(int iIndex, const double* const iCoords)
{
  KORCldServices::RequireCoordinates(iCoords, 3);
  KORCldPntCell& record = ThePoint(iIndex);
  record.x = static_cast<float>(iCoords[0]);
  record.y = static_cast<float>(iCoords[1]);
  record.z = static_cast<float>(iCoords[2]);
  return 1;
}

unsigned char KORCldSetOfPointsTOV::SetCoords(int iIndex, const float* const iCoords)
{
  KORCldServices::RequireCoordinates(iCoords, 3);
  KORCldPntCell& record = ThePoint(iIndex);
  record.x = iCoords[0];
  record.y = iCoords[1];
  record.z = iCoords[2];
  return 1;
}

unsigned char KORCldSetOfPointsTOV::SetInfo(int iIndex, unsigned int iInfo)
{
  ThePoint(iIndex).info = iInfo;
  return 1;
}

unsigned char KORCldSetOfPointsTOV::SetPoint(int iIndex, const double* const iCoords, unsigned int iInfo)
{
  SetCoords(iIndex, iCoords);
  return SetInfo(iIndex, iInfo);
}

unsigned char KORCldSetOfPointsTOV::SetPoint(int iIndex, const float* const iCoords, unsigned int iInfo)
{
  SetCoords(iIndex, iCoords);
  return SetInfo(iIndex, iInfo);
}

unsigned char KORCldSetOfPointsTOV::SetCoords(int iNbPoints, const int* iIndices, const double* iCoords)
{
  KORCldServices::RequireCoordinates(iCoords, 3L * iNbPoints);
  for (int i = 0; i < iNbPoints; ++i)
    SetCoords(iIndices[i], iCoords + 3 * i);
  return 1;
}

unsigned char KORCldSetOfPointsTOV::SetCoords(int iNbPoints, const int* iIndices, const float* iCoords)
{
  KORCldServices::RequireCoordinates(iCoords, 3L * iNbPoints);
  for (int i = 0; i < iNbPoints; ++i)
    SetCoords(iIndices[i], iCoords + 3 * i);
  return 1;
}

unsigned char KORCldSetOfPointsTOV::SetInfo(int iNbPoints, const int* iIndices, unsigned int iInfo)
{
  for (int i = 0; i < iNbPoints; ++i)
    SetInfo(iIndices[i], iInfo);
  return 1;
}

unsigned char KORCldSetOfPointsTOV::SetInfos(int iNbPoints, const int* iIndices, const unsigned int* iInfos)
{
  for (int i = 0; i < iNbPoints; ++i)
    SetInfo(iIndices[i], iInfos[i]);
  return 1;
}

unsigned char KORCldSetOfPointsTOV::SetPoints(int iNbPoints, const int* iIndices, const double* iCoords,
                                              const unsigned int* iInfos)
{
  KORCldServices::RequireCoordinates(iCoords, 3L * iNbPoints);
  for (int i = 0; i < iNbPoints; ++i)
    SetPoint(iIndices[i], iCoords + 3 * i, iInfos[i]);
  return 1;
}

unsigned char KORCldSetOfPointsTOV::SetPoints(int iNbPoints, const int* iIndices, const float* iCoords,
                                              const unsigned int* iInfos)
{
  KORCldServices::RequireCoordinates(iCoords, 3L * iNbPoints);
  for (int i = 0; i < iNbPoints; ++i)
    SetPoint(iIndices[i], iCoords + 3 * i, iInfos[i]);
  return 1;
}

void KORCldSetOfPointsTOV::CleanAllInfos()
{
  for (int i = 1; i <= _records.Size(); ++i)
    _records.Place(i).info = 0;
}

// --- Compaction ----------------------------------------------------------------------------------

void KORCldSetOfPointsTOV::OptimizeMemory()
{
  // Bodies first: their compaction drops removed positions and emptied cells.
  for (KORITOVObject* entity : _sharing)
    if (entity->IsATypeOf(KORCldServices::BodyCode))
      static_cast<KORCldBody*>(entity)->Compact();

  std::vector<KORCldUniCellGeoTOV*> geometries;
  for (KORITOVObject* entity : _sharing)
    if (entity->IsATypeOf(KORCldServices::UniCellGeoCode))
      geometries.push_back(static_cast<KORCldUniCellGeoTOV*>(GetImpl(entity)));

  // Marks: the information word of the record of every point used is all ones. A hole (index 0)
  // marks nothing; an index outside the set raises the range error before anything moved.
  CleanAllInfos();
  for (const KORCldUniCellGeoTOV* geometry : geometries)
    geometry->MarkUsedPoints(*this);

  // Records: the used ones move down in order; each old record's word becomes its new slot.
  int kept = 0;
  for (int slot = 1; slot <= _records.Size(); ++slot)
  {
    KORCldPntCell& record = _records.Place(slot);
    if (record.info != 0xFFFFFFFFu)
      continue;
    ++kept;
    KORCldPntCell& target = _records.Place(kept);
    target.x = record.x;
    target.y = record.y;
    target.z = record.z;
    record.info = static_cast<unsigned int>(kept);
  }
  // Indexes: those whose record was kept, in order, renumbered from 1. The map is kept apart from the
  // words, so that two indexes of one record (a table written elsewhere) both find its new slot.
  std::vector<int> newIndexes(static_cast<std::size_t>(_indexes.Size()) + 1, 0);
  int indexes = 0;
  for (int i = 1; i <= _indexes.Size(); ++i)
  {
    const unsigned int newSlot = _records.Place(_indexes.Place(i)).info;
    if (newSlot == 0 || newSlot == 0xFFFFFFFFu)
      continue;
    ++indexes;
    _indexes.Place(indexes) = static_cast<int>(newSlot);
    newIndexes[static_cast<std::size_t>(i)] = indexes;
  }
  for (KORCldUniCellGeoTOV* geometry : geometries)
    geometry->MapIndexes(newIndexes);
  _indexes.Resize(indexes);
  _records.Resize(kept);
  CleanAllInfos();
  if (_box)
    ComputeBoundingBox();
}
