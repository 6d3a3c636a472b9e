#include "KORClayTOV.h"

#include "Clouds/KORCldActivityWords.h"
#include "Clouds/KORCldServices.h"
#include "KORGeoThrow.h"
#include "KORMathBox.h"
#include "KORMathTransformation.h"
#include "KORTOVClassTailImpl.h"
#include "KORTOVRecordValues.h"
#include "KORTOVStream.h"
#include "KORTransfoManager.h"
#include "KORWriteUneSeuleFois.h"

#include <atomic>
#include <cmath>

KORImplementTOVMetaClass(KORClayTOV, KORGeometryTOV)

KORClayTOV::KORClayTOV() : _activity(1, 0xFFFFFFFFu) {}

KORClayTOV::~KORClayTOV() = default;

KORMathBox& KORClayTOV::Box() const
{
  if (!_box)
    _box = std::make_unique<KORMathBox>();
  return *_box;
}

void KORClayTOV::DropBox() { _box.reset(); }

void KORClayTOV::CheckIndex(long iIndex) const
{
  if (iIndex < 0 || iIndex >= _n)
    KORGeoThrowInputError(0x20006, 0L, _n - 1);
}

// --- Points, normals, activity ------------------------------------------------------------------------------

const float* KORClayTOV::GetPoint(long iIndex) const
{
  CheckIndex(iIndex);
  return _coords.data() + 3 * iIndex;
}

void KORClayTOV::SetNormals(const float* iNormals)
{
  if (!iNormals)
    return;
  for (long i = 0; i < 3 * _n; ++i)
    KORTOVRecordValues::Require(std::isfinite(iNormals[i]));
  _normals.assign(iNormals, iNormals + 3 * _n);
  IsModified();
}

const float* KORClayTOV::GetNormal(long iIndex) const
{
  CheckIndex(iIndex);
  return _normals.empty() ? nullptr : _normals.data() + 3 * iIndex;
}

void KORClayTOV::SetNormal(long iIndex, const float* iNormal)
{
  CheckIndex(iIndex);
  KORTOVRecordValues::Require(std::isfinite(iNormal[0]) && std::isfinite(iNormal[1]) && std::isfinite(iNormal[2]));
  if (_normals.empty())
    _normals.assign(static_cast<std::size_t>(3 * _n), 0.f);
  for (int k = 0; k < 3; ++k)
    _normals[static_cast<std::size_t>(3 * iIndex + k)] = iNormal[k];
  IsModified();
}

void KORClayTOV::SetActivityForAPoint(long iIndex)
{
  CheckIndex(iIndex);
  KORCldActivityWords::Put(_activity, iIndex, true);
  IsModified();
}

void KORClayTOV::UnsetActivityForAPoint(long iIndex)
{
  CheckIndex(iIndex);
  KORCldActivityWords::Put(_activity, iIndex, false);
  IsModified();
}

long KORClayTOV::GetNumberOfActivePoints() const { return KORCldActivityWords::CountActive(_activity, _n); }

long* KORClayTOV::GetActivePoints(long& oNbActivePoints) const
{
  return KORCldActivityWords::ListActive(_activity, _n, oNbActivePoints);
}

void KORClayTOV::InvertActivity()
{
  for (uint32_t& word : _activity)
    word = ~word;
  IsModified();
}

long KORClayTOV::IsPointActive(long iIndex) const
{
  CheckIndex(iIndex);
  return static_cast<long>(_activity[static_cast<std::size_t>(iIndex / 32)] & (uint32_t{1} << (iIndex % 32)));
}

// --- Boxes and distance ----------------------------------------------------------------------------------------

void KORClayTOV::SetCharacteristicDistance(double iDistance)
{
  KORCldServices::RequireDistance(iDistance);
  _distance = static_cast<float>(iDistance);
}

void KORClayTOV::BoxOfPoints(const float* iCoords, long iCount, KORMathBox& oBox)
{
  oBox.SetToEmpty();
  if (iCount <= 0)
    return;
  double low[3] = {iCoords[0], iCoords[1], iCoords[2]};
  double high[3] = {low[0], low[1], low[2]};
  for (long i = 1; i < iCount; ++i)
    for (int k = 0; k < 3; ++k)
    {
      const double value = iCoords[3 * i + k];
      low[k] = value < low[k] ? value : low[k];
      high[k] = value > high[k] ? value : high[k];
    }
  double margin[3];
  for (int k = 0; k < 3; ++k)
    margin[k] = (high[k] - low[k] + 1.0) * 1e-6;
  oBox.SetExtremities(low[0] - margin[0], low[1] - margin[1], low[2] - margin[2], high[0] + margin[0],
                      high[1] + margin[1], high[2] + margin[2]);
}

void KORClayTOV::ComputeBoxes() const { BoxOfPoints(_coords.data(), _n, Box()); }

void KORClayTOV::GetBoundingBox(KORMathBox& oBox) const
{
  if (!_box)
    ComputeBoxes();
  oBox = *_box;
}

KORMathBox KORClayTOV::GetBoundingBox() const
{
  static std::atomic<bool> warned{false};
  KORWriteUneSeuleFois(warned, "Warning. Ne plus utiliser KORMathBox KORClayTOV::GetBoundingBox(...). remplacer par "
                               "void KORClayTOV::GetBoundingBox(...).");
  KORMathBox box;
  GetBoundingBox(box);
  return box;
}

void KORClayTOV::ComputeCharacteristicDistance()
{
  const float floor = 1e-6f * 10.f;
  if (_n < 2)
  {
    _distance = floor;
    return;
  }
  const long samples = _n < 100 ? _n : 100;
  const long step = _n / samples;
  const auto squareDistance = [this](long iA, long iB) {
    double d2 = 0.0;
    for (int k = 0; k < 3; ++k)
    {
      const double d = static_cast<double>(_coords[static_cast<std::size_t>(3 * iA + k)]) -
                       _coords[static_cast<std::size_t>(3 * iB + k)];
      d2 += d * d;
    }
    return d2;
  };
  double sum = 0.0;
  for (long s = 0; s < samples; ++s)
  {
    const long sample = s * step;
    double best = squareDistance(sample, s == 0 ? 1 : 0);
    best = best < floor ? floor : best;
    for (long i = 1; i < _n; ++i)
    {
      const double d2 = squareDistance(sample, i);
      if (d2 >= floor && d2 < best)
        best = d2;
    }
    sum += std::sqrt(best);
  }
  const double distance = 1.1 * sum / static_cast<double>(samples);
  _distance = static_cast<float>(distance > floor ? distance : floor);
}

// --- Setting and editing the points ----------------------------------------------------------------------------

void KORClayTOV::Set(long iNbPoints, const float* iCoords, const float* iNormals, const unsigned long* iActivity,
                     float iDistance)
{
  if (iNbPoints < 0 || iNbPoints > KORCldServices::MaxRecordCount || (iNbPoints > 0 && !iCoords))
    KORGeoThrowInputError(0x20006, 0L, KORCldServices::MaxRecordCount);
  KORCldServices::RequireCoordinates(iCoords, 3 * iNbPoints);
  for (long i = 0; iNormals && i < 3 * iNbPoints; ++i)
    KORTOVRecordValues::Require(std::isfinite(iNormals[i]));
  KORCldServices::RequireDistance(iDistance);
  _n = iNbPoints;
  _capacity = iNbPoints;
  _coords.assign(iCoords, iCoords + 3 * iNbPoints);
  _normals.clear();
  if (iNormals)
    _normals.assign(iNormals, iNormals + 3 * iNbPoints);
  _activity = KORCldActivityWords::Make(iNbPoints, iActivity);
  DropBox();
  _distance = iDistance;
}

bool KORClayTOV::IsInABox(const float* iPoint, const KORMathBox& iBox)
{
  double low[3];
  double high[3];
  iBox.GetExtremities(low[0], low[1], low[2], high[0], high[1], high[2]);
  for (int k = 0; k < 3; ++k)
    if (iPoint[k] < low[k] || iPoint[k] > high[k])
      return false;
  return true;
}

void KORClayTOV::InflateABox(const float* iPoint, KORMathBox& ioBox)
{
  double v[6];
  ioBox.GetExtremities(v[0], v[1], v[2], v[3], v[4], v[5]);
  for (int k = 0; k < 3; ++k)
  {
    if (iPoint[k] < v[k])
      v[k] = iPoint[k];
    else if (iPoint[k] > v[k + 3])
      v[k + 3] = iPoint[k];
  }
  ioBox.SetExtremities(v[0], v[1], v[2], v[3], v[4], v[5]);
}

void KORClayTOV::InsertPointData(long iPosition, const float* iPoint, const float* iNormal)
{
  KORCldServices::RequireCoordinates(iPoint, 3);
  KORTOVRecordValues::Require(!iNormal ||
                              (std::isfinite(iNormal[0]) && std::isfinite(iNormal[1]) && std::isfinite(iNormal[2])));
  if (_n + 1 > _capacity)
    _capacity += 128;
  _coords.insert(_coords.begin() + 3 * iPosition, iPoint, iPoint + 3);
  if (iNormal && _normals.empty())
    _normals.assign(static_cast<std::size_t>(3 * _n), 0.f);
  if (!_normals.empty())
  {
    const float zero[3] = {0.f, 0.f, 0.f};
    const float* normal = iNormal ? iNormal : zero;
    _normals.insert(_normals.begin() + 3 * iPosition, normal, normal + 3);
  }
  KORCldActivityWords::Insert(_activity, _n, iPosition, true);
  ++_n;
}

void KORClayTOV::RemovePointData(long iPosition)
{
  _coords.erase(_coords.begin() + 3 * iPosition, _coords.begin() + 3 * iPosition + 3);
  if (!_normals.empty())
    _normals.erase(_normals.begin() + 3 * iPosition, _normals.begin() + 3 * iPosition + 3);
  KORCldActivityWords::Remove(_activity, _n, iPosition);
  --_n;
}

void KORClayTOV::MapPoints(const KORMathTransformation& iTransformation)
{
  double c[12];
  iTransformation.GetCoef(c);
  float f[12];
  for (int k = 0; k < 12; ++k)
    f[k] = static_cast<float>(c[k]);
  // Every image is checked before the first point moves (see KORCldServices::MaxCoordinate).
  for (long i = 0; i < _n; ++i)
  {
    const float* p = _coords.data() + 3 * i;
    for (int k = 0; k < 3; ++k)
      if (!KORCldServices::IsCoordinate(f[k] * p[0] + f[k + 3] * p[1] + f[k + 6] * p[2] + f[k + 9]))
        KORGeoThrowInputError(0x2000d, "Point");
  }
  for (long i = 0; i < _n; ++i)
  {
    float* p = _coords.data() + 3 * i;
    const float x = p[0];
    const float y = p[1];
    const float z = p[2];
    p[0] = f[0] * x + f[3] * y + f[6] * z + f[9];
    p[1] = f[1] * x + f[4] * y + f[7] * z + f[10];
    p[2] = f[2] * x + f[5] * y + f[8] * z + f[11];
  }
  if (_normals.empty())
    return;
  // Normals follow the inverse transpose of the linear part (the linear part itself for a rigid
  // motion, up to the scale that renormalising removes); a translation does not move them.
  const double a = c[0], b = c[3], cc = c[6], d = c[1], e = c[4], g = c[7], h = c[2], k = c[5], l = c[8];
  double m[9] = {e * l - g * k, -(d * l - g * h), d * k - e * h, -(b * l - cc * k), a * l - cc * h, -(a * k - b * h),
                 b * g - cc * e, -(a * g - cc * d), a * e - b * d};
  const double det = a * m[0] + b * m[1] + cc * m[2];
  if (det < 0.0)
    for (double& value : m)
      value = -value;
  for (long i = 0; i < _n; ++i)
  {
    float* n = _normals.data() + 3 * i;
    const double x = n[0], y = n[1], z = n[2];
    const double mapped[3] = {m[0] * x + m[1] * y + m[2] * z, m[3] * x + m[4] * y + m[5] * z,
                              m[6] * x + m[7] * y + m[8] * z};
    const double length = std::sqrt(mapped[0] * mapped[0] + mapped[1] * mapped[1] + mapped[2] * mapped[2]);
    for (int q = 0; q < 3; ++q)
      n[q] = static_cast<float>(length > 0.0 ? mapped[q] / length : 0.0);
  }
}

// --- Transformation checks and copies ----------------------------------------------------------------------------

unsigned char KORClayTOV::IsDeepConfused(KORTransfoManager&, const KORGeometry*) const
{
  KORGeoThrowInternalError(0x20008, "KORClayTOV::IsDeepConfused");
}

KORGeometry* KORClayTOV::CloneAndMove3D(KORTransfoManager& iManager)
{
  KORMathTransformation* transformation = nullptr;
  iManager.GetMathTransformation(transformation);
  if (!transformation)
    KORGeoThrowInternalError(0x20008, "KORClayTOV::CloneAndMove3D");
  return KORTOVObject::CloneAndMove3D(iManager);
}

void KORClayTOV::CopyPointsInto(KORClayTOV& ioCopy) const
{
  ioCopy._n = _n;
  ioCopy._capacity = _n;
  ioCopy._coords = _coords;
  ioCopy._normals = _normals;
  ioCopy._activity = _activity;
  ioCopy._distance = _distance;
  if (_box)
    ioCopy._box = std::make_unique<KORMathBox>(*_box);
}

// --- Record --------------------------------------------------------------------------------------------------------

void KORClayTOV::StreamPoints(KORTOVStream& ioStream) const
{
  ioStream.WriteLong(_n);
  ioStream.WriteLong(_normals.empty() ? 0 : 1);
  for (float value : _coords)
    ioStream.WriteFloat(value);
  for (float value : _normals)
    ioStream.WriteFloat(value);
  KORCldActivityWords::Stream(ioStream, _activity);
  ioStream.WriteFloat(_distance);
}

KORClayTOV::Points KORClayTOV::UnStreamPoints(KORTOVStream& ioStream)
{
  const long n = KORCldServices::ReadCount(ioStream, 12);
  KORTOVRecordValues::RequireRoom(ioStream, 4);
  long hasNormals = 0;
  ioStream.ReadLong(hasNormals);
  if (hasNormals != 0 && hasNormals != 1)
    KORCldServices::RaiseBadRecord();
  const auto readFloats = [&ioStream](long iCount) {
    KORTOVRecordValues::RequireItems(ioStream, iCount, 4);
    std::vector<float> values(static_cast<std::size_t>(iCount));
    for (float& value : values)
    {
      ioStream.ReadFloat(value);
      if (!std::isfinite(value))
        KORCldServices::RaiseBadRecord();
    }
    return values;
  };
  std::vector<float> coords = readFloats(3 * n);
  KORCldServices::RequireCoordinates(coords.data(), 3 * n);
  std::vector<float> normals = hasNormals ? readFloats(3 * n) : std::vector<float>();
  std::vector<uint32_t> activity = KORCldActivityWords::UnStream(ioStream, n);
  KORTOVRecordValues::RequireRoom(ioStream, 4);
  float distance = 0.f;
  ioStream.ReadFloat(distance);
  if (!std::isfinite(distance))
    KORCldServices::RaiseBadRecord();
  Points points;
  points.n = n;
  points.coords.swap(coords);
  points.normals.swap(normals);
  points.activity.swap(activity);
  points.distance = distance;
  return points;
}

void KORClayTOV::TakePoints(Points& ioPoints)
{
  _n = ioPoints.n;
  _capacity = ioPoints.n;
  _coords.swap(ioPoints.coords);
  _normals.swap(ioPoints.normals);
  _activity.swap(ioPoints.activity);
  _distance = ioPoints.distance;
  DropBox();
}
