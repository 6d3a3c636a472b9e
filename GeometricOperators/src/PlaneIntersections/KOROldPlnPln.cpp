#include "KOROldPlnPln.h"

#include "Frame/KORSurfaceRepresentation.h"
#include "Frame/KORSurfaceTypeCodes.h"
#include "KORCartesianPoint.h"
#include "KORGeoFactory.h"
#include "KORGeoOpeThrow.h"
#include "KORIntCurve.h"
#include "KORLine.h"
#include "KORMathDirection.h"
#include "KORMathPlane.h"
#include "KORMathSetOfPointsNDTwoTangents.h"
#include "KORPLine.h"
#include "KORPlane.h"
#include "KORPointOnSurface.h"
#include "KORSetOfSurParams.h"
#include "PlaneIntersections/KORPlaneStartingPoints.h"
#include "KORTOVOutput.h"

#include <algorithm>
#include <cmath>

namespace
{
// The plane representing a surface; raises 0x20008 for any other surface.
const KORPlane* PlaneOf(const KORSurface* iSurface, const char* iCaller)
{
  const KORSurface* representation = iSurface ? KORRepresentationOf(iSurface) : nullptr;
  if (!representation || !representation->IsATypeOf(KORSurfaceTypeCode::Plane))
    KORGeoOpeThrowInputError(0x20008, "KORPlane", iCaller, "KORIntersectionSurSur");
  return &dynamic_cast<const KORPlane&>(*representation);
}

template <typename T>
void ReleaseObject(T*& ioObject)
{
  if (ioObject)
    ioObject->Release();
  ioObject = nullptr;
}
} // namespace

KOROldPlnPln::KOROldPlnPln(KORGeoFactory* iFactory, KORSurface* iPlane1, KORSurface* iPlane2, int iOffsetFlag)
  : KORIntersectionSurSur(iFactory), _planes{iPlane1, iPlane2},
    _representations{PlaneOf(iPlane1, "KOROldPlnPln"), PlaneOf(iPlane2, "KOROldPlnPln")}, _offsetFlag(iOffsetFlag),
    _contour(iFactory->GetResolution(KORResolutionC0)), _resolution(iFactory->GetResolution(KORResolutionC0))
{
  _planes[0]->AddRef();
  _planes[1]->AddRef();
}

KOROldPlnPln::~KOROldPlnPln()
{
  Reset();
  for (int k = 0; k < 2; ++k)
  {
    if (_locked[k])
      _planes[k]->Unlock();
    _planes[k]->Release();
  }
}

void KOROldPlnPln::ReleaseResults()
{
  for (std::vector<KORPCurve*>& pCurves : _pCurves)
  {
    for (KORPCurve*& pCurve : pCurves)
      ReleaseObject(pCurve);
    pCurves.clear();
  }
  ReleaseObject(_cartesianPoint);
  ReleaseObject(_pointsOnSurface[0]);
  ReleaseObject(_pointsOnSurface[1]);
  ReleaseObject(_lineCurve);
  for (KORListPtrKORPCurve& boundaries : _boundaries)
  {
    for (KORPCurve* pCurve : boundaries)
      pCurve->Release();
    boundaries.RemoveAll();
  }
}

void KOROldPlnPln::Reset()
{
  _curves.clear();
  ReleaseResults();
  _contour.Reset();
  _currentPoint = _currentCurve = _currentFace = -1;
  _pointCount = _faceCount = 0;
  _signatureCurve = _crossingCurve = -1;
  _signatures[0] = _signatures[1] = 0;
  _crossings[0] = _crossings[1] = 6;
}

// --- Setters ---------------------------------------------------------------------------------------

void KOROldPlnPln::SetSurface(KORSurface* iSurface)
{
  const KORPlane* plane = PlaneOf(iSurface, "SetSurface");
  Reset();
  if (_locked[1])
    _planes[1]->Unlock();
  _locked[1] = false;
  _planes[1]->Release();
  _planes[1] = iSurface;
  _planes[1]->AddRef();
  _planes[1]->Lock();
  _locked[1] = true;
  _representations[1] = plane;
  _heldDomains[1].reset();
  _reachFirst = _reachSecond = false;
  _givenPoints.clear();
  _givenSigns.clear();
}

void KOROldPlnPln::HoldDomain(KORSurLimits* iLimits1, KORSurLimits* iLimits2)
{
  if (iLimits1)
    _heldDomains[0] = *iLimits1;
  if (iLimits2)
    _heldDomains[1] = *iLimits2;
}

void KOROldPlnPln::ReachBoundaryOf(long iSurfaceIndex)
{
  if (iSurfaceIndex != 0)
    _reachSecond = true;
  else
    _reachFirst = true;
}

void KOROldPlnPln::ReachBoundaryOf(KORSurface* iSurface)
{
  CheckOperand(iSurface, "ReachBoundaryOf");
  ReachBoundaryOf(iSurface == _planes[0] ? 0L : 1L);
}

void KOROldPlnPln::SetStartingPoints(KORSetOfSurParams& iOnSurface1, KORSetOfSurParams& iOnSurface2,
                                     KORIntersectionSign* iSigns, double*, unsigned char)
{
  KORCopyStartingPoints(iOnSurface1, iOnSurface2, iSigns, _givenPoints, _givenSigns);
}

// --- Checks ----------------------------------------------------------------------------------------

void KOROldPlnPln::CheckPoint(const char* iName) const
{
  if (_currentPoint < 0 || _currentPoint >= _pointCount)
    KORGeoOpeThrowInputError(0x20005, "NextPoint", iName);
}

void KOROldPlnPln::CheckCurve(const char* iName) const
{
  if (_currentCurve < 0 || _currentCurve >= GetNumberOfCurves())
    KORGeoOpeThrowInputError(0x20005, "NextCurve", iName);
}

void KOROldPlnPln::CheckFace(const char* iName) const
{
  if (_currentFace < 0 || _currentFace >= _faceCount)
    KORGeoOpeThrowInputError(0x20005, "NextSurface", iName);
}

void KOROldPlnPln::CheckOperand(const KORSurface* iSurface, const char* iName) const
{
  if (iSurface != _planes[0] && iSurface != _planes[1])
    KORGeoOpeThrowInputError(0x20003, "KORPlane", iName, "KORIntersection");
}

// --- Iteration and results -----------------------------------------------------------------------

long KOROldPlnPln::GetNumberOfCurveSolutions() const
{
  KORTOVOutput::_std_out << " WARNING : use GetNumberOfCurves method instead of"
                         << " GetNumberOfCurvesSolutions "
                         << "\n";
  return GetNumberOfCurves();
}

unsigned char KOROldPlnPln::NextPoint()
{
  ++_currentPoint;
  return _currentPoint < _pointCount ? 1 : 0;
}

unsigned char KOROldPlnPln::NextCurve()
{
  ++_currentCurve;
  return _currentCurve < GetNumberOfCurves() ? 1 : 0;
}

unsigned char KOROldPlnPln::NextSurface()
{
  ++_currentFace;
  return _currentFace < _faceCount ? 1 : 0;
}

void KOROldPlnPln::GetSurParam(KORSurParam& oOnSurface1, KORSurParam& oOnSurface2)
{
  CheckPoint("GetSurParam");
  _planes[0]->CreateParam(_point[0], _point[1], oOnSurface1);
  _planes[1]->CreateParam(_point[2], _point[3], oOnSurface2);
}

KORCartesianPoint* KOROldPlnPln::GetCartesianPoint()
{
  CheckPoint("GetCartesianPoint");
  if (!_cartesianPoint)
  {
    _cartesianPoint = GetFactory()->CreateCartesianPoint(PointOn(0, _point[0], _point[1]));
    _cartesianPoint->AddRef();
  }
  return _cartesianPoint;
}

KORPointOnSurface* KOROldPlnPln::GetPointOnSurface(KORSurface* iSurface)
{
  CheckPoint("GetPointOnSurface");
  CheckOperand(iSurface, "GetPCurve");
  const int k = IndexOf(iSurface);
  if (!_pointsOnSurface[k])
  {
    KORSurParam param;
    _planes[k]->CreateParam(_point[2 * k], _point[2 * k + 1], param);
    _pointsOnSurface[k] = GetFactory()->CreatePointOnSurface(param, _planes[k]);
    _pointsOnSurface[k]->AddRef();
  }
  return _pointsOnSurface[k];
}

void KOROldPlnPln::GetDefinitionPoints(KORMathSetOfPointsNDTwoTangents& oPoints) const
{
  CheckCurve("GetDefinitionPoints");
  const Segment& segment = _curves[static_cast<std::size_t>(_currentCurve)];
  double tangent[4];
  double length = 0.;
  for (int i = 0; i < 4; ++i)
  {
    tangent[i] = segment.end[static_cast<std::size_t>(i)] - segment.start[static_cast<std::size_t>(i)];
    length += tangent[i] * tangent[i];
  }
  length = std::sqrt(length);
  for (double& coordinate : tangent)
    coordinate /= length > 0. ? length : 1.;
  oPoints = KORMathSetOfPointsNDTwoTangents(4, 2);
  oPoints.AddPoint(segment.start.data());
  oPoints.AddPoint(segment.end.data());
  oPoints.SetFirstTangent(tangent);
  oPoints.SetLastTangent(tangent);
}

KORPCurve* KOROldPlnPln::GetPCurve(long iSurfaceIndex)
{
  CheckCurve("GetPCurve");
  const int k = iSurfaceIndex == 0 ? 0 : 1;
  std::vector<KORPCurve*>& cache = _pCurves[k];
  if (cache.size() < _curves.size())
    cache.resize(_curves.size(), nullptr);
  KORPCurve*& pCurve = cache[static_cast<std::size_t>(_currentCurve)];
  if (!pCurve)
  {
    const Segment& segment = _curves[static_cast<std::size_t>(_currentCurve)];
    KORSurParam start;
    KORSurParam end;
    _planes[k]->CreateParam(segment.start[2 * k], segment.start[2 * k + 1], start);
    _planes[k]->CreateParam(segment.end[2 * k], segment.end[2 * k + 1], end);
    pCurve = GetFactory()->CreatePLine(start, end, _planes[k]);
    pCurve->AddRef();
  }
  return pCurve;
}

KORPCurve* KOROldPlnPln::GetPCurve(KORSurface* iSurface)
{
  CheckCurve("GetPCurve");
  CheckOperand(iSurface, "GetPCurve");
  return GetPCurve(static_cast<long>(IndexOf(iSurface)));
}

KORCurve* KOROldPlnPln::GetCurve()
{
  CheckCurve("GetCurve");
  if (!_lineCurve)
  {
    _lineCurve = GetFactory()->CreateLine(_line.GetOrigin(), _line.GetDirection());
    _lineCurve->AddRef();
  }
  return _lineCurve;
}

KOREdgeCurve* KOROldPlnPln::GetEdgeCurve()
{
  CheckCurve("GetEdgeCurve");
  return GetFactory()->CreateIntCurve(GetPCurve(0L), GetPCurve(1L));
}

KOREdgeCurve* KOROldPlnPln::GetEdgeCurve(KORPointOnEdgeCurve*&, KORPointOnEdgeCurve*&) { return GetEdgeCurve(); }

void KOROldPlnPln::GetStartingPointsIndex(long& oFirst, long& oLast)
{
  CheckCurve("GetStartingPointsIndex");
  const Segment& segment = _curves[static_cast<std::size_t>(_currentCurve)];
  oFirst = segment.startIndex;
  oLast = segment.endIndex;
}

KORIntersectionSign KOROldPlnPln::LineSignatureOnFirst() const
{
  KORMathPoint origin;
  KORMathVector normal1;
  KORMathVector normal2;
  _representations[0]->GetNormal(origin, normal1);
  _representations[1]->GetNormal(origin, normal2);
  const double d = (KORMathVector(_line.GetDirection()) ^ normal1) * normal2;
  if (d > KOREpsg)
    return 1;
  if (d < -KOREpsg)
    return -1;
  return 5;
}

void KOROldPlnPln::ComputeSignatures()
{
  if (_signatureCurve == _currentCurve)
    return;
  const KORIntersectionSign first = LineSignatureOnFirst();
  _signatures[0] = first;
  _signatures[1] = first == 5 ? 5 : -first;
  _signatureCurve = _currentCurve;
}

KORIntersectionSign KOROldPlnPln::GetSignatureOn(KORSurface* iSurface)
{
  CheckCurve("GetSignatureOn");
  CheckOperand(iSurface, "GetSignatureOn");
  ComputeSignatures();
  return _signatures[IndexOf(iSurface)];
}

KORIntersectionCrossing KOROldPlnPln::GetCrossingOn(KORSurface* iSurface)
{
  CheckCurve("GetCrossingOn");
  CheckOperand(iSurface, "GetCrossingOn");
  if (_crossingCurve != _currentCurve)
  {
    ComputeSignatures();
    const KORIntersectionSign sign = _signatures[IndexOf(iSurface)];
    const KORIntersectionCrossing crossing = sign == 1 || sign == -1 ? 1 : 5;
    _crossings[0] = _crossings[1] = crossing;
    _crossingCurve = _currentCurve;
  }
  return _crossings[IndexOf(iSurface)];
}
