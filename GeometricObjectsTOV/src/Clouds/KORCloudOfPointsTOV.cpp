#include "KORCloudOfPointsTOV.h"

#include "Clouds/KORCldActivityWords.h"
#include "Clouds/KORCldServices.h"
#include "Curves/KORCurveServices.h"
#include "KORCloneManager.h"
#include "KORCloudOfPoints.h"
#include "KORGeoThrow.h"
#include "KORListPtrKORMathSetOfPointsND.h"
#include "KORMathDirection.h"
#include "KORMathPoint.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathTransformation.h"
#include "KORMathVector.h"
#include "KORTOVClassTailImpl.h"
#include "KORTOVOutput.h"
#include "KORTOVRecordValues.h"
#include "KORTOVStream.h"
#include "KORTOVTypeRegistration.h"
#include "KORTransfoManager.h"
#include "KORWriteUneSeuleFois.h"
#include "TIE_KORCloudOfPoints.h"

#include <atomic>
#include <cmath>

KORImplementTOVClass(KORCloudOfPointsTOV, KOROwnedTOV)
KORImplementTIE(KORCloudOfPoints, KORCloudOfPointsTOV)
KORRegisterTOVType(KORCloudOfPointsTOV)

KORCloudOfPointsTOV::KORCloudOfPointsTOV() : _activity(1, 0xFFFFFFFFu)
{
  _box.SetToEmpty();
  BindInterfaceInPlace<TIEKORCloudOfPoints<KORCloudOfPointsTOV>>(this);
}

KORCloudOfPointsTOV::KORCloudOfPointsTOV(int) : _activity(1, 0xFFFFFFFFu) { _box.SetToEmpty(); }

KORCloudOfPointsTOV::~KORCloudOfPointsTOV() = default;

// --- Addressing ----------------------------------------------------------------------------------------------

long KORCloudOfPointsTOV::GetNumberOfPoints() const
{
  long count = 0;
  for (const auto& scan : _scans)
    count += scan->GetNumberOfPoints();
  return count;
}

void KORCloudOfPointsTOV::CheckScan(long iScan) const
{
  if (iScan < 0 || iScan >= GetNumberOfScans())
    KORGeoThrowInputError(0x20006, 0L, GetNumberOfScans() - 1);
}

void KORCloudOfPointsTOV::CheckPoint(long iScan, long iIndex) const
{
  CheckScan(iScan);
  const long count = _scans[static_cast<std::size_t>(iScan)]->GetNumberOfPoints();
  if (iIndex < 0 || iIndex >= count)
    KORGeoThrowInputError(0x20006, 0L, count - 1);
}

void KORCloudOfPointsTOV::CheckGlobal(long iGlobalIndex) const
{
  const long n = GetNumberOfPoints();
  if (iGlobalIndex < 0 || iGlobalIndex >= n)
    KORGeoThrowInputError(0x20006, 0L, n - 1);
}

void KORCloudOfPointsTOV::GetLocalFromGlobalIndex(long iGlobalIndex, long& oScan, long& oIndex) const
{
  oScan = 0;
  oIndex = 0;
  if (iGlobalIndex <= 0 || _scans.empty())
    return;
  long start = 0;
  for (long j = 0; j < GetNumberOfScans(); ++j)
  {
    const long count = _scans[static_cast<std::size_t>(j)]->GetNumberOfPoints();
    if (iGlobalIndex < start + count)
    {
      oScan = j;
      oIndex = iGlobalIndex - start;
      return;
    }
    start += count;
  }
  oScan = GetNumberOfScans() - 1;
  oIndex = _scans.back()->GetNumberOfPoints();
}

long KORCloudOfPointsTOV::GetGlobalFromLocalIndex(long iScan, long iIndex) const
{
  if (iScan >= GetNumberOfScans())
    return GetNumberOfPoints() - 1;
  long start = 0;
  for (long j = 0; j < iScan; ++j)
    start += _scans[static_cast<std::size_t>(j)]->GetNumberOfPoints();
  const long last = _scans[static_cast<std::size_t>(iScan)]->GetNumberOfPoints() - 1;
  return start + (iIndex < last ? iIndex : last);
}

long KORCloudOfPointsTOV::GetNumberOfPointsOnScan(long iScan) const
{
  CheckScan(iScan);
  return _scans[static_cast<std::size_t>(iScan)]->GetNumberOfPoints();
}

KORMathPoint KORCloudOfPointsTOV::GetPoint(long iScan, long iIndex) const
{
  CheckPoint(iScan, iIndex);
  return KORMathPoint(_scans[static_cast<std::size_t>(iScan)]->GetPoint(iIndex));
}

KORMathPoint KORCloudOfPointsTOV::GetPoint(long iGlobalIndex) const
{
  CheckGlobal(iGlobalIndex);
  long scan = 0;
  long index = 0;
  GetLocalFromGlobalIndex(iGlobalIndex, scan, index);
  return GetPoint(scan, index);
}

const KORMathSetOfPointsND* KORCloudOfPointsTOV::GetScan(long iScan) const
{
  CheckScan(iScan);
  return _scans[static_cast<std::size_t>(iScan)].get();
}

KORMathDirection KORCloudOfPointsTOV::GetNormal(long iScan, long iIndex) const
{
  CheckPoint(iScan, iIndex);
  KORMathDirection none;
  none.SetCoord(0.0, 0.0, 0.0);
  return none;
}

KORMathDirection KORCloudOfPointsTOV::GetNormal(long iGlobalIndex) const
{
  CheckGlobal(iGlobalIndex);
  KORMathDirection none;
  none.SetCoord(0.0, 0.0, 0.0);
  return none;
}

// --- Activity -------------------------------------------------------------------------------------------------

long KORCloudOfPointsTOV::IsPointActive(long iScan, long iIndex) const
{
  CheckPoint(iScan, iIndex);
  return IsPointActive(GetGlobalFromLocalIndex(iScan, iIndex));
}

long KORCloudOfPointsTOV::IsPointActive(long iGlobalIndex) const
{
  CheckGlobal(iGlobalIndex);
  return static_cast<long>(_activity[static_cast<std::size_t>(iGlobalIndex / 32)] &
                           (uint32_t{1} << (iGlobalIndex % 32)));
}

long KORCloudOfPointsTOV::GetNumberOfActivePoints() const
{
  return KORCldActivityWords::CountActive(_activity, GetNumberOfPoints());
}

void KORCloudOfPointsTOV::GetActivePointsGlobIndices(long* oGlobalIndices) const
{
  const long n = GetNumberOfPoints();
  for (long g = 0; g < n; ++g)
    if (KORCldActivityWords::IsSet(_activity, g))
      *oGlobalIndices++ = g;
}

void KORCloudOfPointsTOV::GetActivePointsLocIndices(long* oLocalIndices) const
{
  long g = 0;
  for (long j = 0; j < GetNumberOfScans(); ++j)
    for (long i = 0; i < _scans[static_cast<std::size_t>(j)]->GetNumberOfPoints(); ++i, ++g)
      if (KORCldActivityWords::IsSet(_activity, g))
      {
        *oLocalIndices++ = j;
        *oLocalIndices++ = i;
      }
}

void KORCloudOfPointsTOV::GetActivePoints(KORMathSetOfPointsND& oPoints) const
{
  long g = 0;
  for (const auto& scan : _scans)
    for (long i = 0; i < scan->GetNumberOfPoints(); ++i, ++g)
      if (KORCldActivityWords::IsSet(_activity, g))
        oPoints.AddPoint(scan->GetPoint(i));
}

void KORCloudOfPointsTOV::SetPointActivity(const long* iGlobalIndices, long iCount, int iActivity)
{
  for (long k = 0; k < iCount; ++k)
    CheckGlobal(iGlobalIndices[k]);
  for (long k = 0; k < iCount; ++k)
    KORCldActivityWords::Put(_activity, iGlobalIndices[k], iActivity != 0);
  IsModified();
}

void KORCloudOfPointsTOV::SetPointActivity(long iScan, long iIndex, int iActivity)
{
  CheckPoint(iScan, iIndex);
  SetPointActivity(GetGlobalFromLocalIndex(iScan, iIndex), iActivity);
}

void KORCloudOfPointsTOV::SetPointActivity(long iGlobalIndex, int iActivity) { SetPointActivity(&iGlobalIndex, 1, iActivity); }

void KORCloudOfPointsTOV::SetAllPointsToActive()
{
  for (uint32_t& word : _activity)
    word = 0xFFFFFFFFu;
  IsModified();
}

// --- Editing ----------------------------------------------------------------------------------------------------

void KORCloudOfPointsTOV::SetOperatingDistance(double iDistance)
{
  KORTOVRecordValues::RequireFinite({iDistance});
  if (iDistance == _distance)
    return;
  _distance = iDistance;
  IsModified();
}

void KORCloudOfPointsTOV::SetPoint(long iScan, long iIndex, const KORMathPoint& iPoint)
{
  CheckPoint(iScan, iIndex);
  double xyz[3];
  iPoint.GetCoord(xyz);
  KORTOVRecordValues::RequireFinite(xyz, 3);
  _scans[static_cast<std::size_t>(iScan)]->SetPoint(iIndex, xyz);
  IsModified();
}

void KORCloudOfPointsTOV::SetPoint(long iGlobalIndex, const KORMathPoint& iPoint)
{
  CheckGlobal(iGlobalIndex);
  long scan = 0;
  long index = 0;
  GetLocalFromGlobalIndex(iGlobalIndex, scan, index);
  SetPoint(scan, index, iPoint);
}

void KORCloudOfPointsTOV::SetNormal(long iScan, long iIndex, const KORMathVector&)
{
  if (!_hasVectors)
    KORGeoThrowInputError(0x2001b);
  CheckPoint(iScan, iIndex);
  KORTOVOutput::_std_out << "KORCloudOfPointsTOV::SetVector is not coded yet." << KORTOVOutput::endl;
}

void KORCloudOfPointsTOV::SetNormal(long iGlobalIndex, const KORMathVector& iNormal)
{
  if (!_hasVectors)
    KORGeoThrowInputError(0x2001b);
  CheckGlobal(iGlobalIndex);
  long scan = 0;
  long index = 0;
  GetLocalFromGlobalIndex(iGlobalIndex, scan, index);
  SetNormal(scan, index, iNormal);
}

void KORCloudOfPointsTOV::InsertAt(long iScan, long iIndex, const KORMathPoint& iPoint, const KORMathVector&)
{
  if (_hasVectors)
  {
    KORTOVOutput::_std_out << "KORCloudOfPointsTOV::InsertAt (with normals) is not coded yet." << KORTOVOutput::endl;
    return;
  }
  CheckScan(iScan);
  KORMathSetOfPointsND& scan = *_scans[static_cast<std::size_t>(iScan)];
  if (iIndex < 0 || iIndex > scan.GetNumberOfPoints())
    KORGeoThrowInputError(0x20006, 0L, scan.GetNumberOfPoints());
  double xyz[3];
  iPoint.GetCoord(xyz);
  KORTOVRecordValues::RequireFinite(xyz, 3);
  long start = 0;
  for (long j = 0; j < iScan; ++j)
    start += _scans[static_cast<std::size_t>(j)]->GetNumberOfPoints();
  KORCldActivityWords::Insert(_activity, GetNumberOfPoints(), start + iIndex, true);
  scan.InsertPoint(iIndex, xyz);
  IsModified();
}

void KORCloudOfPointsTOV::InsertAt(long iGlobalIndex, const KORMathPoint& iPoint, const KORMathVector& iNormal)
{
  const long n = GetNumberOfPoints();
  if (iGlobalIndex < 0 || iGlobalIndex > n)
    KORGeoThrowInputError(0x20006, 0L, n);
  long scan = 0;
  long index = 0;
  GetLocalFromGlobalIndex(iGlobalIndex, scan, index);
  InsertAt(scan, index, iPoint, iNormal);
}

void KORCloudOfPointsTOV::RemovePosition(long iScan, long iIndex)
{
  CheckPoint(iScan, iIndex);
  KORCldActivityWords::Remove(_activity, GetNumberOfPoints(), GetGlobalFromLocalIndex(iScan, iIndex));
  _scans[static_cast<std::size_t>(iScan)]->RemovePoint(iIndex);
  IsModified();
}

void KORCloudOfPointsTOV::RemovePosition(long iGlobalIndex)
{
  CheckGlobal(iGlobalIndex);
  long scan = 0;
  long index = 0;
  GetLocalFromGlobalIndex(iGlobalIndex, scan, index);
  RemovePosition(scan, index);
}

void KORCloudOfPointsTOV::InsertScanAt(long iScan, KORMathSetOfPointsND* iPoints)
{
  if (!iPoints)
    KORGeoThrowInputError(0x20003, "iPoints");
  if (iPoints->GetDimension() != 3)
    KORGeoThrowInputError(0x20006, 3L, 3L);
  if (iScan < 0 || iScan > GetNumberOfScans())
    KORGeoThrowInputError(0x20006, 0L, GetNumberOfScans());
  long start = 0;
  for (long j = 0; j < iScan; ++j)
    start += _scans[static_cast<std::size_t>(j)]->GetNumberOfPoints();
  long n = GetNumberOfPoints();
  for (long i = 0; i < iPoints->GetNumberOfPoints(); ++i, ++n)
    KORCldActivityWords::Insert(_activity, n, start + i, true);
  _scans.insert(_scans.begin() + iScan, std::unique_ptr<KORMathSetOfPointsND>(iPoints));
  IsModified();
}

void KORCloudOfPointsTOV::RemoveScan(long iScan)
{
  CheckScan(iScan);
  long start = 0;
  for (long j = 0; j < iScan; ++j)
    start += _scans[static_cast<std::size_t>(j)]->GetNumberOfPoints();
  long n = GetNumberOfPoints();
  for (long i = _scans[static_cast<std::size_t>(iScan)]->GetNumberOfPoints(); i > 0; --i, --n)
    KORCldActivityWords::Remove(_activity, n, start);
  _scans.erase(_scans.begin() + iScan);
  IsModified();
}

void KORCloudOfPointsTOV::Set(KORListPtrKORMathSetOfPointsND& iScans, double iOperatingDistance, short iModified)
{
  if (iScans.Size() == 0)
    KORGeoThrowInputError(0x20005, "List count of KORMathSetOfPointsND", 0L);
  for (KORMathSetOfPointsND* scan : iScans)
  {
    if (!scan)
      KORGeoThrowInputError(0x20003, "KORMathSetOfPointsND");
    if (scan->GetDimension() != 3)
      KORGeoThrowInputError(0x20006, 3L, 3L);
  }
  // What the record's reader refuses is refused before the cloud takes the sets.
  for (KORMathSetOfPointsND* scan : iScans)
    for (long i = 0; i < scan->GetNumberOfPoints(); ++i)
      KORTOVRecordValues::RequireFinite(scan->GetPoint(i), 3);
  KORTOVRecordValues::RequireFinite({iOperatingDistance});
  _scans.clear();
  for (KORMathSetOfPointsND* scan : iScans)
    _scans.emplace_back(scan);
  _activity = KORCldActivityWords::Make(GetNumberOfPoints(), nullptr);
  _distance = iOperatingDistance;
  _box.SetToEmpty();
  if (iModified)
    IsModified();
}

// --- Box and search -----------------------------------------------------------------------------------------------

void KORCloudOfPointsTOV::IsModified()
{
  _box.SetToEmpty();
  KOROwnedTOV::IsModified();
}

void KORCloudOfPointsTOV::GetBoundingBox(KORMathBox& oBox) const
{
  if (_box.IsEmpty())
    for (const auto& scan : _scans)
      for (long i = 0; i < scan->GetNumberOfPoints(); ++i)
        _box.AddInside(KORMathPoint(scan->GetPoint(i)));
  oBox = _box;
}

KORMathBox KORCloudOfPointsTOV::GetBoundingBox() const
{
  static std::atomic<bool> warned{false};
  KORWriteUneSeuleFois(warned, "Warning. Ne plus utiliser KORMathBox KORCloudOfPointsTOV::GetBoundingBox(...). "
                               "Remplacer par void KORCloudOfPointsTOV::GetBoundingBox(...).");
  KORMathBox box;
  GetBoundingBox(box);
  return box;
}

void KORCloudOfPointsTOV::Locate(KORMathPoint& iPoint, double iDistance, long& oScan, long& oIndex) const
{
  oScan = -1;
  oIndex = -1;
  KORMathBox box;
  GetBoundingBox(box);
  if (box.IsEmpty() || !box.IsContaining(iPoint, iDistance))
    return;
  const double target[3] = {iPoint.GetX(), iPoint.GetY(), iPoint.GetZ()};
  for (long j = 0; j < GetNumberOfScans(); ++j)
  {
    const KORMathSetOfPointsND& scan = *_scans[static_cast<std::size_t>(j)];
    KORMathBox scanBox;
    for (long i = 0; i < scan.GetNumberOfPoints(); ++i)
      scanBox.AddInside(KORMathPoint(scan.GetPoint(i)));
    if (scanBox.IsEmpty() || !scanBox.IsContaining(iPoint, iDistance))
      continue;
    for (long i = 0; i < scan.GetNumberOfPoints(); ++i)
    {
      const double* p = scan.GetPoint(i);
      if (std::fabs(p[0] - target[0]) <= iDistance && std::fabs(p[1] - target[1]) <= iDistance &&
          std::fabs(p[2] - target[2]) <= iDistance)
      {
        oScan = j;
        oIndex = i;
        return;
      }
    }
  }
}

void KORCloudOfPointsTOV::Locate(KORMathPoint& iPoint, double iDistance, long& oGlobalIndex) const
{
  long scan = -1;
  long index = -1;
  Locate(iPoint, iDistance, scan, index);
  oGlobalIndex = scan < 0 ? -1 : GetGlobalFromLocalIndex(scan, index);
}

// --- Transformation, copy, record -----------------------------------------------------------------------------------

void KORCloudOfPointsTOV::ApplyTransformation(const KORMathTransformation& iTransformation)
{
  double c[12];
  iTransformation.GetCoef(c);
  for (auto& scan : _scans)
    for (long i = 0; i < scan->GetNumberOfPoints(); ++i)
    {
      const double* p = scan->GetPoint(i);
      const double mapped[3] = {c[0] * p[0] + c[3] * p[1] + c[6] * p[2] + c[9],
                                c[1] * p[0] + c[4] * p[1] + c[7] * p[2] + c[10],
                                c[2] * p[0] + c[5] * p[1] + c[8] * p[2] + c[11]};
      scan->SetPoint(i, mapped);
    }
  IsModified();
}

void KORCloudOfPointsTOV::Move3D(KORTransfoManager& iManager)
{
  if (iManager.IsIdentity())
    return;
  KORMathTransformation* transformation = nullptr;
  iManager.GetMathTransformation(transformation);
  if (!transformation)
    KORGeoThrowInternalError(0x20008, "KORCloudOfPointsTOV::Move3D");
  ApplyTransformation(*transformation);
}

unsigned char KORCloudOfPointsTOV::IsDeepConfused(KORTransfoManager&, const KORGeometry*) const
{
  KORGeoThrowInternalError(0x20008, "KORCloudOfPointsTOV::IsDeepConfused");
}

KORGeometry* KORCloudOfPointsTOV::CloneAndMove3D(KORTransfoManager& iManager)
{
  KORMathTransformation* transformation = nullptr;
  iManager.GetMathTransformation(transformation);
  if (!transformation)
    KORGeoThrowInternalError(0x20008, "KORCloudOfPointsTOV::CloneAndMove3D");
  return KORTOVObject::CloneAndMove3D(iManager);
}

int KORCloudOfPointsTOV::GetType() const { return KORCloudOfPointsTOVConstants.typeNumber; }

long KORCloudOfPointsTOV::GetSize() const
{
  return static_cast<long>(sizeof(KORCloudOfPointsTOV)) + 4L * static_cast<long>(_activity.size());
}

KORITOVObject* KORCloudOfPointsTOV::Clone(KORCloneManager& iManager) const
{
  auto* copy = KORCurveServices::NewInFactory<KORCloudOfPointsTOV>(iManager.GetFactory());
  copy->_distance = _distance;
  copy->_hasVectors = _hasVectors;
  copy->_box = _box;
  for (const auto& scan : _scans)
    copy->_scans.push_back(std::make_unique<KORMathSetOfPointsND>(*scan));
  copy->_activity = _activity;
  return static_cast<KORITOVObject*>(copy->GetInterface());
}

void KORCloudOfPointsTOV::Dump(KORTOVOutput& oOutput) const
{
  oOutput << " Dump CloudOfPoints values :" << KORTOVOutput::endl;
  oOutput << " ___________________________" << KORTOVOutput::endl;
  oOutput << "Number of Points = " << GetNumberOfPoints() << ". Operating Distance = " << _distance
          << ". HasNormalsDefined = " << static_cast<int>(_hasVectors) << KORTOVOutput::endl;
  for (const auto& scan : _scans)
    for (long i = 0; i < scan->GetNumberOfPoints(); ++i)
    {
      const double* p = scan->GetPoint(i);
      oOutput << p[0] << " " << p[1] << " " << p[2] << KORTOVOutput::endl;
    }
}

void KORCloudOfPointsTOV::Stream(KORTOVStream& ioStream) const
{
  ioStream.WriteLinkedObjectsCount(0);
  ioStream.WriteDouble(_distance);
  ioStream.WriteShort(_hasVectors);
  ioStream.WriteLong(GetNumberOfScans());
  for (const auto& scan : _scans)
    StreamData(ioStream, *scan);
  KORCldActivityWords::Stream(ioStream, _activity);
}

void KORCloudOfPointsTOV::UnStream(KORTOVStream& ioStream)
{
  unsigned long links = 0;
  ioStream.ReadLinkedObjectsCount(links);
  ioStream.SkipRemainingLinkedObjectsToRead();
  const double distance = KORTOVRecordValues::ReadFinite(ioStream);
  KORTOVRecordValues::RequireRoom(ioStream, 2);
  short hasVectors = 0;
  ioStream.ReadShort(hasVectors);
  if (hasVectors != 0 && hasVectors != 1)
    KORCldServices::RaiseBadRecord();
  // A scan record takes at least its three Longs.
  const long scanCount = KORCldServices::ReadCount(ioStream, 12);
  std::vector<std::unique_ptr<KORMathSetOfPointsND>> scans;
  long n = 0;
  for (long j = 0; j < scanCount; ++j)
  {
    KORMathSetOfPointsND* read = nullptr;
    UnStreamData(ioStream, read);
    scans.emplace_back(read);
    if (!read || read->GetDimension() != 3)
      KORCldServices::RaiseBadRecord();
    n += read->GetNumberOfPoints();
    if (n > KORCldServices::MaxRecordCount)
      KORCldServices::RaiseBadRecord();
  }
  std::vector<uint32_t> activity = KORCldActivityWords::UnStream(ioStream, n);
  _scans.swap(scans);
  _activity.swap(activity);
  _distance = distance;
  _hasVectors = static_cast<unsigned char>(hasVectors);
  _box.SetToEmpty();
}
