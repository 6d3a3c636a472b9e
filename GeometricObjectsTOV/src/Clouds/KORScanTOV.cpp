#include "KORScanTOV.h"

#include "Clouds/KORCldServices.h"
#include "Clouds/KORClayTransformation.h"
#include "Curves/KORCurveServices.h"
#include "KORCloneManager.h"
#include "KORGeoThrow.h"
#include "KORMathBox.h"
#include "KORMathTransformation.h"
#include "KORScan.h"
#include "KORTOVClassTailImpl.h"
#include "KORTOVOutput.h"
#include "KORTOVRecordValues.h"
#include "KORTOVStream.h"
#include "KORTOVTypeRegistration.h"
#include "KORTransfoManager.h"
#include "TIE_KORScan.h"

#include <algorithm>
#include <cmath>

KORImplementTOVClass(KORScanTOV, KORClayTOV)
KORImplementTIE(KORScan, KORScanTOV)
KORRegisterTOVType(KORScanTOV)

KORScanTOV::KORScanTOV() { BindInterfaceInPlace<TIEKORScan<KORScanTOV>>(this); }

KORScanTOV::~KORScanTOV() = default;

// --- Setting ------------------------------------------------------------------------------------------------

void KORScanTOV::Set(long iNbPoints, const float* iCoords, const float* iNormals, const unsigned long* iActivity,
                     long iNbScans, const long* iScanSizes, float iDistance, short iModified)
{
  // Points without a scan to hold them would have no first index; sizes must stay within the points.
  if (iNbScans < 0 || (iNbScans == 0 && iNbPoints > 0))
    KORGeoThrowInputError(0x20005, "iNbScans", 0L);
  std::vector<long> first(static_cast<std::size_t>(iNbScans), 0);
  for (long j = 1; j < iNbScans; ++j)
  {
    const long size = iScanSizes ? iScanSizes[j - 1] : -1;
    const long start = first[static_cast<std::size_t>(j - 1)] + size;
    if (size < 0 || start > iNbPoints)
      KORGeoThrowInputError(0x20006, 0L, iNbPoints);
    first[static_cast<std::size_t>(j)] = start;
  }
  KORClayTOV::Set(iNbPoints, iCoords, iNormals, iActivity, iDistance);
  _first.swap(first);
  DropScanBoxes();
  if (_distance < 1e-5f)
    ComputeCharacteristicDistance();
  if (iModified)
    IsModified();
}

void KORScanTOV::SetPoints(long iNbPoints, const float* iPoints)
{
  // The scans keep their first indexes; points beyond the last scan start fall into the last scan.
  if (iNbPoints < (_first.empty() ? 0 : _first.back()))
    KORGeoThrowInputError(0x20006, _first.back(), KORCldServices::MaxRecordCount);
  KORClayTOV::Set(iNbPoints, iPoints, nullptr, nullptr, 0.f);
  ComputeCharacteristicDistance();
  DropScanBoxes();
  IsModified();
}

void KORScanTOV::SetPoints(long iNbPoints, const long* iIndices, const float* iPoints)
{
  for (long i = 0; i < iNbPoints; ++i)
    CheckIndex(iIndices[i]);
  KORCldServices::RequireCoordinates(iPoints, 3 * iNbPoints);
  for (long i = 0; i < iNbPoints; ++i)
  {
    float* point = _coords.data() + 3 * iIndices[i];
    std::copy_n(iPoints + 3 * i, 3, point);
    if (HasBox() && !Box().IsEmpty() && !IsInABox(point, Box()))
      InflateABox(point, Box());
    const std::unique_ptr<KORMathBox>& scanBox =
      _scanBoxes[static_cast<std::size_t>(GetScanIndexFromPointIndex(iIndices[i]))];
    if (scanBox && !IsInABox(point, *scanBox))
      InflateABox(point, *scanBox);
  }
  IsModified();
}

void KORScanTOV::DropScanBoxes()
{
  _scanBoxes.clear();
  _scanBoxes.resize(_first.size());
}

// --- Scans ---------------------------------------------------------------------------------------------------

void KORScanTOV::CheckScan(long iScan) const
{
  if (iScan < 0 || iScan >= GetNumberOfScans())
    KORGeoThrowInputError(0x20006, 0L, GetNumberOfScans() - 1);
}

long KORScanTOV::GetIndexOfFirstPointForAScan(long iScan) const
{
  CheckScan(iScan);
  return _first[static_cast<std::size_t>(iScan)];
}

long KORScanTOV::GetNumberOfPointsForOneScan(long iScan) const
{
  CheckScan(iScan);
  const long next = iScan + 1 < GetNumberOfScans() ? _first[static_cast<std::size_t>(iScan) + 1] : _n;
  return next - _first[static_cast<std::size_t>(iScan)];
}

const float* KORScanTOV::GetPointsForOneScan(long iScan) const
{
  CheckScan(iScan);
  return _coords.data() + 3 * _first[static_cast<std::size_t>(iScan)];
}

void KORScanTOV::GetBoundingBoxForOneScan(long iScan, KORMathBox& oBox) const
{
  CheckScan(iScan);
  std::unique_ptr<KORMathBox>& stored = _scanBoxes[static_cast<std::size_t>(iScan)];
  if (stored)
  {
    oBox = *stored;
    return;
  }
  const long count = GetNumberOfPointsForOneScan(iScan);
  BoxOfPoints(GetPointsForOneScan(iScan), count, oBox);
  if (count > 0)
    stored = std::make_unique<KORMathBox>(oBox);
}

long KORScanTOV::GetScanIndexFromPointIndex(long iIndex) const
{
  if (iIndex < 0 || iIndex > _n || _first.empty())
    return -1;
  const auto after = std::upper_bound(_first.begin(), _first.end(), iIndex);
  return static_cast<long>(after - _first.begin()) - 1;
}

// --- Distance, search, editing ----------------------------------------------------------------------------------

void KORScanTOV::ComputeCharacteristicDistance()
{
  const float floor = 1e-6f * 10.f;
  const long scans = std::min(GetNumberOfScans(), 50L);
  double sum = 0.0;
  for (long j = 0; j < scans; ++j)
  {
    const long count = GetNumberOfPointsForOneScan(j);
    if (count < 2)
      continue;
    const float* p = GetPointsForOneScan(j);
    double squares = 0.0;
    for (long k = 0; k + 1 < count; ++k)
      for (int c = 0; c < 3; ++c)
      {
        const double d = static_cast<double>(p[3 * (k + 1) + c]) - p[3 * k + c];
        squares += d * d;
      }
    sum += std::sqrt(squares / static_cast<double>(count - 1));
  }
  const double distance = scans > 0 ? 1.1 * sum / static_cast<double>(scans) : 0.0;
  _distance = static_cast<float>(distance < floor ? floor : distance);
}

long KORScanTOV::GetPointIndex(const float* iPoint) const
{
  const double exact = 1e-6 * 1e-6;
  long nearest = -1;
  double best = _distance;
  for (long j = 0; j < GetNumberOfScans(); ++j)
  {
    KORMathBox box;
    GetBoundingBoxForOneScan(j, box);
    if (box.IsEmpty() || !IsInABox(iPoint, box))
      continue;
    const long first = _first[static_cast<std::size_t>(j)];
    const long last = first + GetNumberOfPointsForOneScan(j);
    for (long i = first; i < last; ++i)
    {
      double d2 = 0.0;
      for (int k = 0; k < 3; ++k)
      {
        const double d = static_cast<double>(_coords[static_cast<std::size_t>(3 * i + k)]) - iPoint[k];
        d2 += d * d;
      }
      if (d2 < exact)
        return i;
      if (d2 < best)
      {
        best = d2;
        nearest = i;
      }
    }
  }
  return nearest >= 0 && best < 0.5 * _distance ? nearest : -1;
}

void KORScanTOV::RemoveAPoint(long iIndex)
{
  CheckIndex(iIndex);
  const long scan = GetScanIndexFromPointIndex(iIndex);
  RemovePointData(iIndex);
  for (long j = scan + 1; j < GetNumberOfScans(); ++j)
    --_first[static_cast<std::size_t>(j)];
  IsModified();
}

void KORScanTOV::InsertAPointAtPosition(long iIndex, const float* iPoint, const float* iNormal)
{
  if (_first.empty())
    KORGeoThrowInputError(0x20005, "GetNumberOfScans", 0L);
  const long position = std::clamp(iIndex, 0L, _n);
  const long scan = position >= _n ? GetNumberOfScans() - 1 : GetScanIndexFromPointIndex(position);
  InsertPointData(position, iPoint, iNormal);
  for (long j = scan + 1; j < GetNumberOfScans(); ++j)
    ++_first[static_cast<std::size_t>(j)];
  if (const std::unique_ptr<KORMathBox>& scanBox = _scanBoxes[static_cast<std::size_t>(scan)])
    InflateABox(iPoint, *scanBox);
  if (HasBox() && !Box().IsEmpty())
    InflateABox(iPoint, Box());
  IsModified();
}

// --- Transformation -------------------------------------------------------------------------------------------------

void KORScanTOV::Move3D(KORTransfoManager& iManager)
{
  if (iManager.IsIdentity())
    return;
  KORMathTransformation* transformation = nullptr;
  iManager.GetMathTransformation(transformation);
  if (!transformation)
    KORGeoThrowInternalError(0x20008, "KORScanTOV::Move3D");
  const KORClayTransformation kind(*transformation);
  MapPoints(*transformation);
  if (kind.IsScaling())
    _distance = static_cast<float>(_distance * kind.Ratio());
  // A box stays a box only under a translation or a scaling; otherwise it is made again on demand.
  if (HasBox() && kind.KeepsBoxes() && !Box().IsEmpty())
    kind.MapBox(Box());
  else
    DropBox();
  for (std::unique_ptr<KORMathBox>& scanBox : _scanBoxes)
    if (scanBox)
    {
      if (kind.KeepsBoxes())
        kind.MapBox(*scanBox);
      else
        scanBox.reset();
    }
  IsModified();
}

// --- Copy, dump and record ------------------------------------------------------------------------------------------

int KORScanTOV::GetType() const { return KORScanTOVConstants.typeNumber; }

long KORScanTOV::GetSize() const
{
  return static_cast<long>(sizeof(KORScanTOV)) + (_normals.empty() ? 12L : 24L) * _n + 4L * GetNumberOfScans() +
         4L * static_cast<long>(_activity.size()) + (HasBox() ? static_cast<long>(sizeof(KORMathBox)) : 0L);
}

KORITOVObject* KORScanTOV::Clone(KORCloneManager& iManager) const
{
  auto* copy = KORCurveServices::NewInFactory<KORScanTOV>(iManager.GetFactory());
  CopyPointsInto(*copy);
  copy->_first = _first;
  copy->_scanBoxes.resize(_scanBoxes.size());
  for (std::size_t j = 0; j < _scanBoxes.size(); ++j)
    if (_scanBoxes[j])
      copy->_scanBoxes[j] = std::make_unique<KORMathBox>(*_scanBoxes[j]);
  return static_cast<KORITOVObject*>(copy->GetInterface());
}

void KORScanTOV::Dump(KORTOVOutput& oOutput) const
{
  oOutput << "  Dump Of Scan :" << KORTOVOutput::endl;
  oOutput << "  _______________" << KORTOVOutput::endl;
  oOutput << " Characteristic Distance : " << GetCharacteristicDistance() << KORTOVOutput::endl;
  oOutput << " Number Of Scans = " << GetNumberOfScans() << KORTOVOutput::endl;
  // At most ten scans are listed, and never more than there are.
  const long listed = std::min(GetNumberOfScans(), 10L);
  for (long j = 0; j < listed; ++j)
    oOutput << " " << _first[static_cast<std::size_t>(j)];
  oOutput << KORTOVOutput::endl;
}

void KORScanTOV::Stream(KORTOVStream& ioStream) const
{
  ioStream.WriteLinkedObjectsCount(0);
  StreamPoints(ioStream);
  ioStream.WriteLong(GetNumberOfScans());
  for (long first : _first)
    ioStream.WriteLong(first);
  if (HasBox() && !Box().IsEmpty())
    KORCldServices::StreamBox(ioStream, &Box());
}

void KORScanTOV::UnStream(KORTOVStream& ioStream)
{
  unsigned long links = 0;
  ioStream.ReadLinkedObjectsCount(links);
  ioStream.SkipRemainingLinkedObjectsToRead();
  Points points = UnStreamPoints(ioStream);
  const long scans = KORCldServices::ReadCount(ioStream, 4);
  if (scans == 0 && points.n > 0)
    KORCldServices::RaiseBadRecord();
  std::vector<long> first(static_cast<std::size_t>(scans));
  long previous = 0;
  for (long& value : first)
  {
    ioStream.ReadLong(value);
    if (value < previous || value > points.n || (&value == first.data() && value != 0))
      KORCldServices::RaiseBadRecord();
    previous = value;
  }
  std::unique_ptr<KORMathBox> box;
  if (ioStream.GetNumberOfBytesToRead() == 48)
    box = KORCldServices::UnStreamBox(ioStream);
  TakePoints(points);
  _first.swap(first);
  DropScanBoxes();
  if (box)
    Box() = *box;
}
