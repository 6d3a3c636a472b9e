#include "KORCloudTOV.h"

#include "Clouds/KORCldActivityWords.h"
#include "Clouds/KORCldServices.h"
#include "Clouds/KORClayTransformation.h"
#include "Curves/KORCurveServices.h"
#include "KORCloneManager.h"
#include "KORCloud.h"
#include "KORGeoThrow.h"
#include "KORMathBox.h"
#include "KORMathTransformation.h"
#include "KORTOVClassTailImpl.h"
#include "KORTOVOutput.h"
#include "KORTOVRecordValues.h"
#include "KORTOVStream.h"
#include "KORTOVTypeRegistration.h"
#include "KORTransfoManager.h"
#include "TIE_KORCloud.h"

#include <algorithm>
#include <cmath>

KORImplementTOVClass(KORCloudTOV, KORClayTOV)
KORImplementTIE(KORCloud, KORCloudTOV)
KORRegisterTOVType(KORCloudTOV)

KORCloudTOV::KORCloudTOV() { BindInterfaceInPlace<TIEKORCloud<KORCloudTOV>>(this); }

KORCloudTOV::~KORCloudTOV() = default;

// --- Setting ----------------------------------------------------------------------------------------------

void KORCloudTOV::Set(long iNbPoints, const float* iCoords, const float* iNormals, const unsigned long* iActivity,
                      float iDistance, short iModified)
{
  KORClayTOV::Set(iNbPoints, iCoords, iNormals, iActivity, iDistance);
  if (_distance < 1e-5f)
    ComputeCharacteristicDistance();
  _first.clear();
  ComputeNumberOfBoxes();
  ComputeInternalBoxes();
  if (iModified)
    IsModified();
}

void KORCloudTOV::SetPoints(long iNbPoints, const float* iPoints) { Set(iNbPoints, iPoints, nullptr, nullptr, 0.f, 1); }

void KORCloudTOV::SetPoints(long iNbPoints, const long* iIndices, const float* iPoints)
{
  for (long i = 0; i < iNbPoints; ++i)
    CheckIndex(iIndices[i]);
  KORCldServices::RequireCoordinates(iPoints, 3 * iNbPoints);
  bool left = false;
  bool outside = false;
  for (long i = 0; i < iNbPoints; ++i)
  {
    float* point = _coords.data() + 3 * iIndices[i];
    const long before = GetIndexOfCharacteristicBox(point);
    for (int k = 0; k < 3; ++k)
      point[k] = iPoints[3 * i + k];
    const long after = GetIndexOfCharacteristicBox(point);
    left = left || after != before;
    outside = outside || after < 0;
  }
  // A point outside the box: the box (with its margins) and the grid are made anew before the re-sort.
  if (outside)
  {
    DropBox();
    ComputeNumberOfBoxes();
  }
  if (left)
    ComputeInternalBoxes();
  IsModified();
}

// --- Box grid -----------------------------------------------------------------------------------------------

long KORCloudTOV::AxisCell(double iValue, double iMin, double iStep, long iCount)
{
  if (iValue < iMin)
    return -1;
  const double steps = iStep > 0.0 ? (iValue - iMin) / iStep : 0.0;
  if (!(steps < static_cast<double>(iCount)))
    return iCount;
  return static_cast<long>(steps);
}

void KORCloudTOV::ComputeNumberOfBoxes()
{
  if (!HasBox())
    ComputeBoxes();
  const KORMathBox& box = Box();
  double v[6] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
  if (!box.IsEmpty())
    box.GetExtremities(v[0], v[1], v[2], v[3], v[4], v[5]);
  const double extents[3] = {v[3] - v[0], v[4] - v[1], v[5] - v[2]};
  const double a = 50.0 * _distance;
  long counts[3];
  for (int k = 0; k < 3; ++k)
  {
    const double q = a > 0.0 ? extents[k] / a : 1e9;
    counts[k] = q >= 99.0 || !(q == q) ? 100 : static_cast<long>(q) + 1;
  }
  _nbX = counts[0];
  _nbY = counts[1];
  _nbZ = counts[2];
  _sx = extents[0] / _nbX;
  _sy = extents[1] / _nbY;
  _sz = extents[2] / _nbZ;
  const std::size_t boxes = static_cast<std::size_t>(_nbX * _nbY * _nbZ);
  if (boxes > _first.size())
    _first.resize(boxes, 0);
  else
    _first.resize(boxes);
}

void KORCloudTOV::ComputeInternalBoxes()
{
  if (!HasBox())
    ComputeBoxes();
  double v[6] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
  if (!Box().IsEmpty())
    Box().GetExtremities(v[0], v[1], v[2], v[3], v[4], v[5]);
  const long boxes = BoxCount();
  std::vector<long> boxOf(static_cast<std::size_t>(_n));
  std::vector<long> counts(static_cast<std::size_t>(boxes) + 1, 0);
  for (long i = 0; i < _n; ++i)
  {
    const float* p = _coords.data() + 3 * i;
    const long ix = std::clamp(AxisCell(p[0], v[0], _sx, _nbX), 0L, _nbX - 1);
    const long iy = std::clamp(AxisCell(p[1], v[1], _sy, _nbY), 0L, _nbY - 1);
    const long iz = std::clamp(AxisCell(p[2], v[2], _sz, _nbZ), 0L, _nbZ - 1);
    const long b = iz + _nbZ * (iy + _nbY * ix);
    boxOf[static_cast<std::size_t>(i)] = b;
    ++counts[static_cast<std::size_t>(b) + 1];
  }
  for (long b = 0; b < boxes; ++b)
    counts[static_cast<std::size_t>(b) + 1] += counts[static_cast<std::size_t>(b)];
  for (long b = 0; b < boxes; ++b)
    _first[static_cast<std::size_t>(b)] = counts[static_cast<std::size_t>(b)];
  // The permutation by box, stable within a box; coordinates, normals and activity follow it.
  std::vector<float> coords(_coords.size());
  std::vector<float> normals(_normals.size());
  std::vector<uint32_t> activity(_activity.size(), 0);
  for (long i = 0; i < _n; ++i)
  {
    const long target = counts[static_cast<std::size_t>(boxOf[static_cast<std::size_t>(i)])]++;
    std::copy_n(_coords.begin() + 3 * i, 3, coords.begin() + 3 * target);
    if (!normals.empty())
      std::copy_n(_normals.begin() + 3 * i, 3, normals.begin() + 3 * target);
    KORCldActivityWords::Put(activity, target, KORCldActivityWords::IsSet(_activity, i));
  }
  // The bits past the last point keep their state.
  for (long i = _n; i < 32 * static_cast<long>(activity.size()); ++i)
    KORCldActivityWords::Put(activity, i, KORCldActivityWords::IsSet(_activity, i));
  _coords.swap(coords);
  _normals.swap(normals);
  _activity.swap(activity);
}

void KORCloudTOV::Resort()
{
  ComputeNumberOfBoxes();
  ComputeInternalBoxes();
}

void KORCloudTOV::CheckBox(long iBox) const
{
  if (iBox < 0 || iBox >= BoxCount())
    KORGeoThrowInputError(0x20006, 0L, BoxCount() - 1);
}

long KORCloudTOV::PointsInBox(long iBox) const
{
  const long first = _first[static_cast<std::size_t>(iBox)];
  const long next = iBox + 1 < BoxCount() ? _first[static_cast<std::size_t>(iBox) + 1] : _n;
  return next > first ? next - first : 0;
}

long KORCloudTOV::BoxOfPoint(long iIndex) const
{
  const auto after = std::upper_bound(_first.begin(), _first.end(), iIndex);
  return static_cast<long>(after - _first.begin()) - 1;
}

long KORCloudTOV::GetIndexOfFirstPointInACharacteristicBox(long iBox) const
{
  CheckBox(iBox);
  return _first[static_cast<std::size_t>(iBox)];
}

long KORCloudTOV::GetIndexOfCharacteristicBox(const float* iPoint) const
{
  KORMathBox box;
  GetBoundingBox(box);
  double v[6] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
  if (!box.IsEmpty())
    box.GetExtremities(v[0], v[1], v[2], v[3], v[4], v[5]);
  const long ix = AxisCell(iPoint[0], v[0], _sx, _nbX);
  const long iy = AxisCell(iPoint[1], v[1], _sy, _nbY);
  const long iz = AxisCell(iPoint[2], v[2], _sz, _nbZ);
  if (ix < 0 || iy < 0 || iz < 0)
    return -1;
  if (ix >= _nbX || iy >= _nbY || iz >= _nbZ)
    return -2;
  return iz + _nbZ * (ix * _nbY + iy);
}

void KORCloudTOV::GetCharacteristicBox(long iBox, KORMathBox& oBox) const
{
  CheckBox(iBox);
  KORMathBox box;
  GetBoundingBox(box);
  double v[6] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
  if (!box.IsEmpty())
    box.GetExtremities(v[0], v[1], v[2], v[3], v[4], v[5]);
  const long ix = iBox / (_nbY * _nbZ);
  const long iy = (iBox % (_nbY * _nbZ)) / _nbZ;
  const long iz = iBox - (iy + ix * _nbY) * _nbZ;
  oBox.SetExtremities(v[0] + ix * _sx, v[1] + iy * _sy, v[2] + iz * _sz, v[0] + (ix + 1) * _sx,
                      v[1] + (iy + 1) * _sy, v[2] + (iz + 1) * _sz);
}

const float* KORCloudTOV::GetPointsInACharacteristicBox(long iBox, long& oNbPoints) const
{
  CheckBox(iBox);
  oNbPoints = PointsInBox(iBox);
  return _coords.data() + 3 * _first[static_cast<std::size_t>(iBox)];
}

float* KORCloudTOV::GetPointsInABox(const KORMathBox& iBox, long& oNbPoints) const
{
  KORMathBox bounding;
  GetBoundingBox(bounding);
  KORMathBox common = iBox;
  common.SetToIntersection(bounding);
  if (common.IsEmpty() || bounding.IsEmpty())
    return nullptr;
  double low[3];
  double high[3];
  double origin[6];
  common.GetExtremities(low[0], low[1], low[2], high[0], high[1], high[2]);
  bounding.GetExtremities(origin[0], origin[1], origin[2], origin[3], origin[4], origin[5]);
  const double steps[3] = {_sx, _sy, _sz};
  const long counts[3] = {_nbX, _nbY, _nbZ};
  long from[3];
  long to[3];
  for (int k = 0; k < 3; ++k)
  {
    from[k] = std::clamp(AxisCell(low[k] + 1e-6 * steps[k], origin[k], steps[k], counts[k]), 0L, counts[k] - 1);
    to[k] = std::clamp(AxisCell(high[k] - 1e-6 * steps[k], origin[k], steps[k], counts[k]), 0L, counts[k] - 1);
  }
  oNbPoints = 0;
  for (long ix = from[0]; ix <= to[0]; ++ix)
    for (long iy = from[1]; iy <= to[1]; ++iy)
      for (long iz = from[2]; iz <= to[2]; ++iz)
        oNbPoints += PointsInBox(iz + _nbZ * (iy + _nbY * ix));
  if (oNbPoints == 0)
    return nullptr;
  auto* points = new float[static_cast<std::size_t>(3 * oNbPoints)];
  float* out = points;
  for (long ix = from[0]; ix <= to[0]; ++ix)
    for (long iy = from[1]; iy <= to[1]; ++iy)
      for (long iz = from[2]; iz <= to[2]; ++iz)
      {
        const long b = iz + _nbZ * (iy + _nbY * ix);
        const long count = PointsInBox(b);
        out = std::copy_n(_coords.data() + 3 * _first[static_cast<std::size_t>(b)], 3 * count, out);
      }
  return points;
}

// --- Finding, removing and inserting points ---------------------------------------------------------------

long KORCloudTOV::GetPointIndex(const float* iPoint) const
{
  const long b = GetIndexOfCharacteristicBox(iPoint);
  if (b < 0)
    return b;
  const long count = PointsInBox(b);
  if (count == 0)
    return -3;
  const float exact = 1e-6f * 1e-6f;
  const long first = _first[static_cast<std::size_t>(b)];
  long nearest = -4;
  double best = 1e6;
  for (long i = first; i < first + count; ++i)
  {
    const float* p = _coords.data() + 3 * i;
    double d2 = 0.0;
    for (int k = 0; k < 3; ++k)
      d2 += (static_cast<double>(p[k]) - iPoint[k]) * (static_cast<double>(p[k]) - iPoint[k]);
    if (d2 < exact)
      return i;
    if (d2 < best)
    {
      best = d2;
      nearest = i;
    }
  }
  return best < 0.5 * _distance ? nearest : -4;
}

void KORCloudTOV::RemoveAPoint(long iIndex)
{
  CheckIndex(iIndex);
  const long b = BoxOfPoint(iIndex);
  RemovePointData(iIndex);
  for (long after = b + 1; after < BoxCount(); ++after)
    --_first[static_cast<std::size_t>(after)];
  IsModified();
}

void KORCloudTOV::InsertAPointAtPosition(long iIndex, const float* iPoint, const float* iNormal)
{
  const long b = GetIndexOfCharacteristicBox(iPoint);
  // The first point of an empty cloud has no box to go in either.
  if (b < 0 || _n == 0)
  {
    // Outside the grid: appended, then the box (with its margins, so that the new point is not on
    // its edge, above the last cell) and the grid made anew before the re-sort.
    InsertPointData(_n, iPoint, iNormal);
    DropBox();
    Resort();
    IsModified();
    return;
  }
  const long first = _first[static_cast<std::size_t>(b)];
  const long count = PointsInBox(b);
  const long position = iIndex < first || iIndex > first + count ? first + count : iIndex;
  InsertPointData(position, iPoint, iNormal);
  for (long after = b + 1; after < BoxCount(); ++after)
    ++_first[static_cast<std::size_t>(after)];
  IsModified();
}

// --- Transformation --------------------------------------------------------------------------------------------

void KORCloudTOV::Move3D(KORTransfoManager& iManager)
{
  if (iManager.IsIdentity())
    return;
  KORMathTransformation* transformation = nullptr;
  iManager.GetMathTransformation(transformation);
  if (!transformation)
    KORGeoThrowInternalError(0x20008, "KORCloudTOV::Move3D");
  const KORClayTransformation kind(*transformation);
  MapPoints(*transformation);
  if (kind.IsScaling())
    _distance = static_cast<float>(_distance * kind.Ratio());
  if (!HasBox() || !kind.KeepsBoxes())
    ComputeBoxes();
  else
    kind.MapBox(Box());
  // The grid follows the box; a translation moves both together, anything else needs it made anew
  // and the points sorted again.
  if (!kind.IsTranslation())
    Resort();
  IsModified();
}

// --- Copy, dump and record ----------------------------------------------------------------------------------------

int KORCloudTOV::GetType() const { return KORCloudTOVConstants.typeNumber; }

long KORCloudTOV::GetSize() const
{
  return static_cast<long>(sizeof(KORCloudTOV)) + (_normals.empty() ? 12L : 24L) * _n + 4L * BoxCount() +
         4L * static_cast<long>(_activity.size()) + (HasBox() ? static_cast<long>(sizeof(KORMathBox)) : 0L);
}

KORITOVObject* KORCloudTOV::Clone(KORCloneManager& iManager) const
{
  auto* copy = KORCurveServices::NewInFactory<KORCloudTOV>(iManager.GetFactory());
  CopyPointsInto(*copy);
  copy->_nbX = _nbX;
  copy->_nbY = _nbY;
  copy->_nbZ = _nbZ;
  copy->_sx = _sx;
  copy->_sy = _sy;
  copy->_sz = _sz;
  copy->_first = _first;
  return static_cast<KORITOVObject*>(copy->GetInterface());
}

void KORCloudTOV::Dump(KORTOVOutput& oOutput) const
{
  oOutput << "  Dump Of Cloud :" << KORTOVOutput::endl;
  oOutput << "  _______________" << KORTOVOutput::endl;
  oOutput << " Characteristic Distance : " << GetCharacteristicDistance() << KORTOVOutput::endl;
  oOutput << " Number Of Box = " << BoxCount() << ". X = " << _nbX << ". Y = " << _nbY << ". Z = " << _nbZ
          << KORTOVOutput::endl;
  for (long ix = 0; ix < _nbX; ++ix)
  {
    oOutput << "Plan ix =" << ix << "------------" << KORTOVOutput::endl;
    for (long iy = 0; iy < _nbY; ++iy)
    {
      oOutput << "  Ligne iy >> " << iy << " <<  | ";
      for (long iz = 0; iz < _nbZ; ++iz)
        oOutput << PointsInBox(iz + _nbZ * (iy + _nbY * ix)) << " ";
      oOutput << KORTOVOutput::endl;
    }
  }
}

void KORCloudTOV::Stream(KORTOVStream& ioStream) const
{
  ioStream.WriteLinkedObjectsCount(0);
  StreamPoints(ioStream);
  ioStream.WriteLong(_nbX);
  ioStream.WriteLong(_nbY);
  ioStream.WriteLong(_nbZ);
  ioStream.WriteDouble(_sx);
  ioStream.WriteDouble(_sy);
  ioStream.WriteDouble(_sz);
  for (long first : _first)
    ioStream.WriteLong(first);
  KORMathBox box;
  GetBoundingBox(box);
  KORCldServices::StreamBox(ioStream, &box);
}

void KORCloudTOV::UnStream(KORTOVStream& ioStream)
{
  unsigned long links = 0;
  ioStream.ReadLinkedObjectsCount(links);
  ioStream.SkipRemainingLinkedObjectsToRead();
  Points points = UnStreamPoints(ioStream);
  KORTOVRecordValues::RequireRoom(ioStream, 36);
  long counts[3];
  for (long& count : counts)
  {
    ioStream.ReadLong(count);
    if (count < (points.n > 0 ? 1 : 0) || count > 100)
      KORCldServices::RaiseBadRecord();
  }
  const std::vector<double> steps = KORTOVRecordValues::ReadFinite(ioStream, 3);
  for (double step : steps)
    if (step < 0.0)
      KORCldServices::RaiseBadRecord();
  const long boxes = counts[0] * counts[1] * counts[2];
  KORTOVRecordValues::RequireItems(ioStream, boxes, 4);
  std::vector<long> first(static_cast<std::size_t>(boxes));
  long previous = 0;
  for (long& value : first)
  {
    ioStream.ReadLong(value);
    if (value < previous || value > points.n)
      KORCldServices::RaiseBadRecord();
    previous = value;
  }
  std::unique_ptr<KORMathBox> box = KORCldServices::UnStreamBox(ioStream);
  TakePoints(points);
  _nbX = counts[0];
  _nbY = counts[1];
  _nbZ = counts[2];
  _sx = steps[0];
  _sy = steps[1];
  _sz = steps[2];
  _first.swap(first);
  Box() = box ? *box : KORMathBox();
  if (!box)
    Box().SetToEmpty();
}
