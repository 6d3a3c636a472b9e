#include "KORCloudOlv.h"

#include "KORCloudOfPoints.h"
#include "KORDictionary.h"
#include "KORMathSetOfPointsND.h"
#include "KOROlvRoutines.h"
#include "TIE_KORCloudOfPoints.h"

#include <vector>

KORImplementClass(KORCloudOlv, CodeExtension, KORGeometryOlv, GeometricObjectsKORVA)
KORImplementTIE(KORCloudOfPoints, KORCloudOlv)

namespace
{
const int legacyCloudLateType = (KORDictionary::Instance().AddLateTypeExtension(
                                   "KOR_11_1", KORCloudOfPoints::MetaObject(), &KORCloudOlv::CreateItself),
                                 0);
constexpr int kNotOnLegacyClouds = 4812;
} // namespace

KORCloudOlv::KORCloudOlv(KORBaseUnknown* iElementObject) : KORGeometryOlv(iElementObject)
{
  _element = GetJele();
  int code = 0;
  iwgdnb(_element, _pointCount, _secondCount, code);
  if (code)
    RaiseGeometryError(code);
}

KORCloudOlv::~KORCloudOlv() = default;

KORExtensionAdapter* KORCloudOlv::CreateItself(KORBaseUnknown* iElementObject)
{
  return new KORCloudOlv(iElementObject);
}

int KORCloudOlv::IsATypeOf(unsigned int iTypeCode) const { return iTypeCode == 1 || iTypeCode == 0x2000002 ? 1 : 0; }

const KORMathSetOfPointsND* KORCloudOlv::GetCoords()
{
  // One set for the cloud's life: a caller may still hold the first one.
  if (_coordinates)
    return _coordinates.get();
  int points = 0, second = 0, code = 0;
  iwgdnb(GetJele(), points, second, code);
  if (code)
    RaiseGeometryError(code);
  std::vector<double> pointBuffer(3 * static_cast<size_t>(points)), secondBuffer(3 * static_cast<size_t>(second));
  iwgdou(GetJele(), pointBuffer.data(), secondBuffer.data(), code);
  if (code)
    RaiseGeometryError(code);
  auto set = std::make_unique<KORMathSetOfPointsND>(3, points);
  for (int i = 0; i < points; ++i)
    set->AddPoint(pointBuffer.data() + 3 * i);
  _coordinates = std::move(set);
  return _coordinates.get();
}

double KORCloudOlv::GetOperatingDistance() const
{
  int points = 0, second = 0, repeated = 0, code = 0;
  double low[3], high[3], centroid[3], diagonal = 0.0, shortest = 0.0, longest = 0.0, path = 0.0;
  float distance = 0.0f;
  iwqcpt(GetJele(), points, second, low, high, centroid, diagonal, shortest, longest, path, distance, repeated, code);
  // A failed measure has no distance to give.
  if (code)
    RaiseGeometryError(code);
  return static_cast<double>(distance);
}

long KORCloudOlv::GetNumberOfScans() const { RaiseGeometryError(kNotOnLegacyClouds); }
long KORCloudOlv::GetNumberOfPointsOnScan(long) const { RaiseGeometryError(kNotOnLegacyClouds); }
KORMathPoint KORCloudOlv::GetPoint(long, long) const { RaiseGeometryError(kNotOnLegacyClouds); }
const KORMathSetOfPointsND* KORCloudOlv::GetScan(long) const { RaiseGeometryError(kNotOnLegacyClouds); }
unsigned char KORCloudOlv::HasNormalsDefined() const { RaiseGeometryError(kNotOnLegacyClouds); }
KORMathDirection KORCloudOlv::GetNormal(long, long) const { RaiseGeometryError(kNotOnLegacyClouds); }
KORMathDirection KORCloudOlv::GetNormal(long) const { RaiseGeometryError(kNotOnLegacyClouds); }
long KORCloudOlv::IsPointActive(long, long) const { RaiseGeometryError(kNotOnLegacyClouds); }
long KORCloudOlv::IsPointActive(long) const { RaiseGeometryError(kNotOnLegacyClouds); }
long KORCloudOlv::GetNumberOfActivePoints() const { RaiseGeometryError(kNotOnLegacyClouds); }
void KORCloudOlv::GetActivePointsGlobIndices(long*) const { RaiseGeometryError(kNotOnLegacyClouds); }
void KORCloudOlv::GetActivePointsLocIndices(long*) const { RaiseGeometryError(kNotOnLegacyClouds); }
void KORCloudOlv::GetActivePoints(KORMathSetOfPointsND&) const { RaiseGeometryError(kNotOnLegacyClouds); }
void KORCloudOlv::Locate(KORMathPoint&, double, long&, long&) const { RaiseGeometryError(kNotOnLegacyClouds); }
void KORCloudOlv::Locate(KORMathPoint&, double, long&) const { RaiseGeometryError(kNotOnLegacyClouds); }

void KORCloudOlv::Set(KORListPtrKORMathSetOfPointsND&, double) { RaiseGeometryError(kNotOnLegacyClouds); }
void KORCloudOlv::SetOperatingDistance(double) { RaiseGeometryError(kNotOnLegacyClouds); }
void KORCloudOlv::SetPoint(long, long, const KORMathPoint&) { RaiseGeometryError(kNotOnLegacyClouds); }
void KORCloudOlv::SetPoint(long, const KORMathPoint&) { RaiseGeometryError(kNotOnLegacyClouds); }
void KORCloudOlv::SetVector(long, const KORMathVector&) { RaiseGeometryError(kNotOnLegacyClouds); }
void KORCloudOlv::SetNormal(long, long, const KORMathVector&) { RaiseGeometryError(kNotOnLegacyClouds); }
void KORCloudOlv::SetNormal(long, const KORMathVector&) { RaiseGeometryError(kNotOnLegacyClouds); }
void KORCloudOlv::SetPointActivity(const long*, long, int) { RaiseGeometryError(kNotOnLegacyClouds); }
void KORCloudOlv::SetPointActivity(long, long, int) { RaiseGeometryError(kNotOnLegacyClouds); }
void KORCloudOlv::SetPointActivity(long, int) { RaiseGeometryError(kNotOnLegacyClouds); }
void KORCloudOlv::SetAllPointsToActive() { RaiseGeometryError(kNotOnLegacyClouds); }
void KORCloudOlv::InsertAt(long, long, const KORMathPoint&, const KORMathVector&)
{
  RaiseGeometryError(kNotOnLegacyClouds);
}
void KORCloudOlv::InsertAt(long, const KORMathPoint&, const KORMathVector&) { RaiseGeometryError(kNotOnLegacyClouds); }
void KORCloudOlv::InsertScanAt(long, KORMathSetOfPointsND*) { RaiseGeometryError(kNotOnLegacyClouds); }
void KORCloudOlv::RemovePosition(long, long) { RaiseGeometryError(kNotOnLegacyClouds); }
void KORCloudOlv::RemovePosition(long) { RaiseGeometryError(kNotOnLegacyClouds); }
void KORCloudOlv::RemoveScan(long) { RaiseGeometryError(kNotOnLegacyClouds); }
