#include "KORExtruded.h"

#include "Extruders/KORExtruderGeometry.h"
#include "KORCreateConfusion.h"
#include "KOREdgeCurve.h"
#include "KORExtrudedCurve.h"
#include "KORExtrudedPoint.h"
#include "KORExtrudedSurface.h"
#include "KORExtrudedTopSurface.h"
#include "KORGeoFactory.h"
#include "KORGeoThrow.h"
#include "KORMacroPoint.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathTransformation1D.h"
#include "KORPCurve.h"
#include "KORPointOnCurve.h"
#include "KORPointOnEdgeCurve.h"
#include "KORSetOfCrvParams.h"
#include "KORSetOfSurParams.h"
#include "KORSurParam.h"
#include "KORSurface.h"

#include <algorithm>

namespace
{
// 0 for a macro point, 1 for an edge curve, 2 for a surface, -1 otherwise.
short KORExtrudedDimensionOf(const KORGeometry* iGeometry)
{
  if (!iGeometry)
    return -1;
  if (iGeometry->IsATypeOf(KORCurveTypeCode::MacroPoint))
    return 0;
  if (iGeometry->IsATypeOf(KORCurveTypeCode::EdgeCurve))
    return 1;
  if (iGeometry->IsATypeOf(KORSurfaceTypeCode::Surface))
    return 2;
  return -1;
}

// The points of a macro point that lie on edge curves.
template <class Visit>
void KORExtrudedForEachPointOnEdge(KORGeometry* iMacro, Visit&& iVisit)
{
  auto* macro = KORGeometryAs<KORMacroPoint>(iMacro, KORCurveTypeCode::MacroPoint);
  for (KORPoint* point = macro ? macro->Next(nullptr) : nullptr; point; point = macro->Next(point))
  {
    if (auto* onEdge = KORGeometryAs<KORPointOnEdgeCurve>(point, KORCurveTypeCode::PointOnEdgeCurve))
      iVisit(onEdge);
  }
}

// Points on curve made for a confusion, removed on every exit.
struct KORExtrudedTemporaryPoints
{
  KORGeoFactory* factory;
  KORPointOnCurve* points[4] = {};
  ~KORExtrudedTemporaryPoints()
  {
    for (KORPointOnCurve* point : points)
    {
      if (point)
        factory->Remove(point, KORITOVContainer::KORRemoveObjectOnly);
    }
  }
};

// The parameter of a point on an edge curve on one of the edge curve's members.
bool KORExtrudedParamOn(const KORPointOnEdgeCurve* iPoint, const KORCurve* iMember, KORCrvParam& oParam)
{
  if (iPoint->GetParamOn(iMember, oParam))
    return true;
  const auto* edge = KORGeometryAs<KOREdgeCurve>(iPoint->GetCurve(), KORCurveTypeCode::EdgeCurve);
  if (!edge || !edge->IsContaining(iMember))
    return false;
  KORCrvParam param;
  iPoint->GetParam(param);
  edge->GetEquivalentPoint(param, edge, iMember, oParam, 1);
  return true;
}

struct KORExtrudedConfusionOwner
{
  KORConfusionCrvCrv* op;
  ~KORExtrudedConfusionOwner() { Remove(op); }
};
} // namespace

KORExtruded::KORExtruded(KORGeometry* iProfile, KORCrvLimits* iProfileLimits, KORGeometry* iCenter,
                         KORCrvLimits* iCenterLimits, KORListPtrKORExtruded& iNeighbours,
                         KORListPtrKORGeometry& iSupportGeometries, KORRawCollint& iIntegers, KORExtruder* iExtruder,
                         KORExtruder::Continuity iContinuity)
  : _extruder(iExtruder), _profile(iProfile), _center(iCenter), _continuity(iContinuity)
{
  _profileDimension = KORExtrudedDimensionOf(iProfile);
  if (_profileDimension < 0)
    KORGeoThrowInputError(0x2000C);
  _centerDimension = KORExtrudedDimensionOf(iCenter);
  if (_centerDimension < 0)
    KORGeoThrowInputError(0x2000C, "Center");
  if (!_extruder)
    KORGeoThrowInputError(0x20001, "KORExtruder");
  _dimension = static_cast<short>(_profileDimension + _centerDimension);
  if (_dimension > 2)
    return;
  if (_profileDimension == 1)
  {
    if (iProfileLimits)
      _profileLimits = *iProfileLimits;
    else
      static_cast<KORCurve*>(iProfile)->GetLimits(_profileLimits);
    _initialProfileLimits = _profileLimits;
  }
  if (_centerDimension == 1)
  {
    if (iCenterLimits)
      _centerLimits = *iCenterLimits;
    else
      static_cast<KORCurve*>(iCenter)->GetLimits(_centerLimits);
    _initialCenterLimits = _centerLimits;
  }
  if (_profileDimension == 1 && _centerDimension == 1)
    _instances.Append(new KORExtrudedSurface(static_cast<KOREdgeCurve*>(iProfile), &_profileLimits,
                                             static_cast<KOREdgeCurve*>(iCenter), &_centerLimits, this));
  else if (_profileDimension == 2 && _centerDimension == 0)
    _instances.Append(
      new KORExtrudedTopSurface(static_cast<KORSurface*>(iProfile), static_cast<KORMacroPoint*>(iCenter), this));
  else if (_profileDimension == 0 && _centerDimension == 1)
    MakeCurveOnCenterPieces(iNeighbours, iSupportGeometries);
  else if (_profileDimension == 1 && _centerDimension == 0)
    MakeCurveOnProfilePieces(iNeighbours, iSupportGeometries, iContinuity);
  else if (_profileDimension == 0 && _centerDimension == 0)
    MakePointPieces(iNeighbours, iSupportGeometries, iIntegers, iContinuity);
}

KORExtruded::~KORExtruded()
{
  for (KORExtrudedInstance* instance : _instances)
    delete instance;
  _instances.RemoveAll();
}

KORExtrudedInstance* KORExtruded::GetInstance(long iIndex) const
{
  KORExtrudedInstance* instance = _instances[static_cast<int>(iIndex) + 1];
  if (!instance)
    return nullptr;
  KORExtrudedInstance* reference = instance->GetRefInstance();
  return reference ? reference : instance;
}

void KORExtruded::MakeCurveOnCenterPieces(KORListPtrKORExtruded& iNeighbours, KORListPtrKORGeometry& iSupportGeometries)
{
  const int before = _instances.Size();
  KORExtrudedForEachPointOnEdge(_profile, [&](KORPointOnEdgeCurve* iPoint) {
    KORCrvParam param;
    iPoint->GetParam(param);
    for (int i = 1; i <= iNeighbours.Size(); ++i)
    {
      KORExtruded* neighbour = iNeighbours[i];
      if (neighbour && neighbour->GetProfile() == iPoint->GetCurve() &&
          neighbour->GetInitialProfileLimits().IsContaining(param))
        _instances.Append(new KORExtrudedCurve(iPoint, static_cast<KOREdgeCurve*>(_center), &_centerLimits, this,
                                               neighbour, iSupportGeometries[i]));
    }
  });
  if (_instances.Size() > before)
    return;
  // A vertex on no profile edge: its free parallel curve, keyed by the vertex's point.
  auto* macro = static_cast<KORMacroPoint*>(_profile);
  KORPoint* point = macro->Next(nullptr);
  _instances.Append(new KORExtrudedCurve(point ? point : macro, static_cast<KOREdgeCurve*>(_center), &_centerLimits,
                                         this));
}

void KORExtruded::MakeCurveOnProfilePieces(KORListPtrKORExtruded& iNeighbours,
                                           KORListPtrKORGeometry& iSupportGeometries,
                                           KORExtruder::Continuity iContinuity)
{
  auto* edge = static_cast<KOREdgeCurve*>(_profile);
  for (int i = 1; i <= iNeighbours.Size(); ++i)
  {
    KORExtruded* neighbour = iNeighbours[i];
    auto* pcurve = KORGeometryAs<KORPCurve>(iSupportGeometries[i], KORCurveTypeCode::PCurve);
    if (!neighbour || neighbour->GetCenter() != _center || !pcurve)
      continue;
    KORCrvParam low;
    KORCrvParam high;
    _profileLimits.GetExtremities(low, high);
    KORCrvParam lowOn;
    KORCrvParam highOn;
    edge->GetEquivalentPoint(low, edge, pcurve, lowOn, 1);
    edge->GetEquivalentPoint(high, edge, pcurve, highOn, 1);
    _ownedLimits.push_back(
      std::make_unique<KORCrvLimits>(lowOn.GetParam(), highOn.GetParam(), pcurve->GetParamReference()));
    _instances.Append(new KORExtrudedCurve(pcurve, _ownedLimits.back().get(), static_cast<KORMacroPoint*>(_center),
                                           this, neighbour, pcurve));
  }
  KORExtrudedForEachPointOnEdge(_center, [&](KORPointOnEdgeCurve* iPoint) {
    for (int i = 1; i <= iNeighbours.Size(); ++i)
    {
      KORExtruded* neighbour = iNeighbours[i];
      if (neighbour && neighbour->GetCenter() == iPoint->GetCurve() && neighbour->GetProfile() == _profile)
        _instances.Append(new KORExtrudedCurve(edge, &_profileLimits, iPoint, this, neighbour, iSupportGeometries[i],
                                               iContinuity));
    }
  });
}

void KORExtruded::MakePointPieces(KORListPtrKORExtruded& iNeighbours, KORListPtrKORGeometry& iSupportGeometries,
                                  KORRawCollint& iIntegers, KORExtruder::Continuity iContinuity)
{
  KORExtrudedForEachPointOnEdge(_profile, [&](KORPointOnEdgeCurve* iPoint) {
    KORCrvParam param;
    iPoint->GetParam(param);
    for (int i = 1; i <= iNeighbours.Size(); ++i)
    {
      KORExtruded* neighbour = iNeighbours[i];
      if (neighbour && neighbour->GetProfile() == iPoint->GetCurve() && neighbour->GetCenter() == _center &&
          neighbour->GetInitialProfileLimits().IsContaining(param))
        _instances.Append(new KORExtrudedPoint(iPoint, static_cast<KORMacroPoint*>(_center), this, neighbour,
                                               iSupportGeometries[i], iContinuity));
    }
  });
  std::vector<CornerCandidate> corner;
  KORExtrudedForEachPointOnEdge(_center, [&](KORPointOnEdgeCurve* iPoint) {
    KORCrvParam param;
    iPoint->GetParam(param);
    for (int i = 1; i <= iNeighbours.Size(); ++i)
    {
      KORExtruded* neighbour = iNeighbours[i];
      if (!neighbour || neighbour->GetCenter() != iPoint->GetCurve() || neighbour->GetProfile() != _profile ||
          !neighbour->GetInitialCenterLimits().IsContaining(param))
        continue;
      auto* piece = new KORExtrudedPoint(static_cast<KORMacroPoint*>(_profile), iPoint, this, neighbour,
                                         iSupportGeometries[i], iContinuity);
      _instances.Append(piece);
      if (iContinuity == KORExtruder::PositionContinuous)
        corner.push_back({KORGeometryAs<KOREdgeCurve>(neighbour->GetResult(), KORCurveTypeCode::EdgeCurve), piece});
    }
  });
  if (iContinuity == KORExtruder::PositionContinuous && corner.size() == 2)
    RecordCorner(corner[0], corner[1], iNeighbours, iIntegers);
}

void KORExtruded::RecordCorner(const CornerCandidate& iFirst, const CornerCandidate& iSecond,
                               KORListPtrKORExtruded& iNeighbours, KORRawCollint&)
{
  if (!iFirst.curve || !iSecond.curve)
    return;
  _extruder->CreateC0Point(iFirst.curve, iSecond.curve, iFirst.piece, iSecond.piece);
  KORGeometry* point1 = iFirst.piece->GetRefInstance() ? iFirst.piece->GetRefInstance()->GetCachedResult() : nullptr;
  KORGeometry* point2 = iSecond.piece->GetRefInstance() ? iSecond.piece->GetRefInstance()->GetCachedResult() : nullptr;
  // Corner points that were not made give no corner entry.
  if (!point1 || !point2)
    return;
  KORExtruded* n1 = iFirst.piece->GetSupport();
  KORExtruded* n2 = iSecond.piece->GetSupport();
  for (int i = 1; i <= iNeighbours.Size(); ++i)
  {
    KORExtruded* m = iNeighbours[i];
    if (!m || m->GetCenter() != _center)
      continue;
    for (long a = 0; a < n1->GetInstancesCount(); ++a)
    {
      KORExtrudedInstance* h = n1->_instances[static_cast<int>(a) + 1];
      if (h->GetRefInstance() != h || !h->GetSupport() || h->GetSupport()->GetProfile() != m->GetProfile())
        continue;
      for (long b = 0; b < n2->GetInstancesCount(); ++b)
      {
        KORExtrudedInstance* k = n2->_instances[static_cast<int>(b) + 1];
        if (k->GetProfile() != h->GetProfile() || m->_cornerInstances.Locate(h))
          continue;
        m->AddCornerEntry(this, point1, h, point2, k, i);
      }
    }
  }
}

void KORExtruded::AddCornerEntry(KORExtruded* iPartner, KORGeometry* iPoint1, KORExtrudedInstance* iInstance1,
                                 KORGeometry* iPoint2, KORExtrudedInstance* iInstance2, int iInteger)
{
  _cornerPartners.Append(iPartner);
  _cornerPoints.Append(static_cast<KORPointOnEdgeCurve*>(iPoint1));
  _cornerInstances.Append(iInstance1);
  _cornerPoints.Append(static_cast<KORPointOnEdgeCurve*>(iPoint2));
  _cornerInstances.Append(iInstance2);
  _cornerIntegers.Append(iInteger);
}

KORGeometry* KORExtruded::GetResult()
{
  if (_result)
    return _result;
  KORExtruded* shared = _extruder->Locate(_profile, _center);
  if (shared && shared != this)
    _result = shared->GetResult();
  else if (_dimension == 2)
    _result = _instances.Size() > 0 ? _instances[1]->GetResult() : nullptr;
  else if (_dimension == 1 && _continuity == KORExtruder::TangentContinuous)
    _result = AssembleCurve();
  else if (_dimension == 1)
    _result = _instances.Size() == 2 && _cornerPoints.Size() > 3 ? AssembleMeridian() : nullptr;
  else if (_dimension == 0)
    _result = AssemblePoints();
  if (_result)
    _extruder->Append(_profile, _center, this);
  return _result;
}

KORGeometry* KORExtruded::GetResult(KORGeometry* iProfile, KORGeometry* iCenter, KORExtruded* iSupport,
                                    KORGeometry* iSupportGeometry)
{
  if (!iProfile && !iCenter && !iSupport)
    return GetResult();
  for (KORExtrudedInstance* piece : _instances)
  {
    if (piece->GetProfile() == iProfile && piece->GetCenter() == iCenter && piece->GetSupport() == iSupport &&
        (!iSupportGeometry || !piece->GetSupportGeometry() || piece->GetSupportGeometry() == iSupportGeometry))
      return piece->GetResult();
  }
  return nullptr;
}

KORGeometry* KORExtruded::AssembleCurve()
{
  KORListPtrKORCurve curves;
  KORListPtrKORCrvLimits limits;
  KORRawCollint orientations;
  KORListPtrKORMathFunctionX maps;
  bool linear = true;
  for (KORExtrudedInstance* instance : _instances)
  {
    KORExtrudedCurve* piece = instance->AsCurve();
    auto* result = piece ? KORGeometryAs<KORCurve>(piece->GetResult(), KORCurveTypeCode::Curve) : nullptr;
    if (!result || curves.Locate(result))
      continue;
    curves.Append(result);
    maps.Append(piece->GetParamMap());
    limits.Append(piece->GetResultLimits());
    orientations.Append(piece->GetOrientation());
    linear = linear && piece->IsParametrizationLinear();
  }
  if (curves.Size() == 0)
    return nullptr;
  if (linear || curves.Size() == 1 ||
      (curves.Size() == 2 && AreAffinelyConfused(curves[1], *limits[1], curves[2], *limits[2])))
    return _extruder->CreateEdgeCurve(curves, limits, orientations);
  return _extruder->CreateEdgeCurve(curves, limits, orientations, maps);
}

bool KORExtruded::AreAffinelyConfused(KORCurve* iCurve1, const KORCrvLimits& iLimits1, KORCurve* iCurve2,
                                      const KORCrvLimits& iLimits2)
{
  KORGeoFactory* factory = _extruder->GetFactory();
  KORExtrudedTemporaryPoints points{factory};
  KORCrvParam ends[4];
  iLimits1.GetExtremities(ends[0], ends[1]);
  iLimits2.GetExtremities(ends[2], ends[3]);
  for (int i = 0; i < 4; ++i)
    points.points[i] = factory->CreatePointOnCurve(ends[i], i < 2 ? iCurve1 : iCurve2);
  double tolerance = factory->GetResolution();
  KORExtrudedConfusionOwner confusion{
    CreateConfusion(factory, points.points[0], points.points[1], points.points[2], points.points[3], tolerance,
                    ADVANCED)};
  KORMathSetOfPointsND mapping(2, 10);
  confusion.op->FillParamMapping(&mapping);
  confusion.op->Run();
  return confusion.op->GetConfusion() && mapping.IsLinear(0.);
}

KORGeometry* KORExtruded::AssembleMeridian()
{
  const long count = _cornerPoints.Size() / 2;
  KORExtrudedInstance* piece1 = GetInstance(0);
  KORExtrudedInstance* piece2 = GetInstance(1);
  KORExtruded* support1 = piece1 ? piece1->GetSupport() : nullptr;
  KORExtruded* support2 = piece2 ? piece2->GetSupport() : nullptr;
  auto* s1 = support1 ? KORGeometryAs<KORSurface>(support1->GetResult(), KORSurfaceTypeCode::Surface) : nullptr;
  auto* s2 = support2 ? KORGeometryAs<KORSurface>(support2->GetResult(), KORSurfaceTypeCode::Surface) : nullptr;
  if (!s1 || !s2)
    return nullptr;
  KORSetOfSurParams starts1(s1->GetParamReference(), count);
  KORSetOfSurParams starts2(s2->GetParamReference(), count);
  for (long j = 0; j < count; ++j)
  {
    for (int side = 0; side < 2; ++side)
    {
      KORPointOnEdgeCurve* point = _cornerPoints[static_cast<int>(2 * j + side) + 1];
      KORExtrudedInstance* instance = _cornerInstances[static_cast<int>(2 * j + side) + 1];
      auto* pcurve = instance ? KORGeometryAs<KORPCurve>(instance->GetResult(), KORCurveTypeCode::PCurve) : nullptr;
      KORCrvParam param;
      if (!point || !pcurve || !KORExtrudedParamOn(point, pcurve, param))
        return nullptr;
      (side == 0 ? starts1 : starts2).SetPoint(j, pcurve->EvalPointUV(param));
    }
  }
  KORSurface* const surfaces[2] = {s1, s2};
  KOREdgeCurve* meridian = nullptr;
  KORPCurve* pcurves[2] = {};
  // The corner points start null: without exit points they are the meridian's ends.
  std::vector<KORPointOnEdgeCurve*> points(static_cast<size_t>(std::max(count, 2L)), nullptr);
  KORSetOfCrvParams* cutting = nullptr;
  std::vector<int> integers(_cornerIntegers.begin(), _cornerIntegers.end());
  _extruder->CreateC0MeridianCurve(surfaces, count, starts1, starts2, integers.data(), meridian, pcurves,
                                   points.data(), cutting);
  _cuttingParams.reset(cutting);
  KORExtrudedInstance* pieces[2] = {piece1, piece2};
  for (int side = 0; side < 2; ++side)
  {
    pieces[side]->SetCachedResult(pcurves[side]);
    OrientMeridianPiece(pieces[side], pcurves[side], points.data());
  }
  GiveMeridianPoints(points.data(), static_cast<long>(_cornerPartners.Size()));
  return meridian;
}

void KORExtruded::OrientMeridianPiece(KORExtrudedInstance* iPiece, KORPCurve* iPCurve,
                                      KORPointOnEdgeCurve* const iPoints[2])
{
  KORExtrudedCurve* piece = iPiece->AsCurve();
  KORExtrudedInstance* corner0 = _cornerInstances[1];
  KORExtrudedInstance* corner2 = _cornerInstances[3];
  if (!piece || !iPCurve || !iPoints[0] || !iPoints[1] || !corner0 || !corner2)
    return;
  KORCrvParam a0;
  KORCrvParam a1;
  if (!KORExtrudedParamOn(iPoints[0], iPCurve, a0) || !KORExtrudedParamOn(iPoints[1], iPCurve, a1))
    return;
  auto* b0Point = KORGeometryAs<KORPointOnEdgeCurve>(corner0->GetProfile(), KORCurveTypeCode::PointOnEdgeCurve);
  auto* b2Point = KORGeometryAs<KORPointOnEdgeCurve>(corner2->GetProfile(), KORCurveTypeCode::PointOnEdgeCurve);
  KORCrvParam b0;
  KORCrvParam b1;
  if (!b0Point || !b2Point || !KORExtrudedParamOn(b0Point, static_cast<KORCurve*>(_profile), b0) ||
      !KORExtrudedParamOn(b2Point, static_cast<KORCurve*>(_profile), b1))
    return;
  if ((a0.GetParam() < a1.GetParam()) != (b0.GetParam() < b1.GetParam()))
    piece->SetParametrization(std::make_unique<KORMathTransformation1D>(-1., 0.));
}

void KORExtruded::GiveMeridianPoints(KORPointOnEdgeCurve* const* iPoints, long iCount)
{
  for (long j = 1; j <= iCount; ++j)
  {
    KORExtruded* partner = _cornerPartners[static_cast<int>(j)];
    KORExtrudedInstance* corner = _cornerInstances[static_cast<int>(2 * j - 1) + 1];
    KORPointOnEdgeCurve* point = iPoints[j - 1];
    if (!partner || !corner || !point)
      continue;
    for (KORExtrudedInstance* piece : partner->_instances)
    {
      if (piece->GetProfile() != corner->GetProfile())
        continue;
      KORExtrudedInstance* reference = piece->GetRefInstance();
      (reference ? reference : piece)->SetCachedResult(point);
    }
    // A partner whose result is not assembled yet gathers the point from its pieces later.
    if (auto* macro = KORGeometryAs<KORMacroPoint>(partner->_result, KORCurveTypeCode::MacroPoint))
      macro->Append(point);
  }
}

KORGeometry* KORExtruded::AssemblePoints()
{
  KORListPtrKORPoint points;
  for (KORExtrudedInstance* piece : _instances)
  {
    auto* point = KORGeometryAs<KORPoint>(piece->GetResult(), KORCurveTypeCode::Point);
    if (point && !points.Locate(point))
      points.Append(point);
  }
  return points.Size() > 0 ? _extruder->CreateMacroPoint(points) : nullptr;
}

void KORExtruded::GetCuttingParams(const KORSetOfCrvParams*& oParams)
{
  KORExtruded* shared = _extruder->Locate(_profile, _center);
  oParams = (shared ? shared : this)->_cuttingParams.get();
}

unsigned char KORExtruded::IsOrientationChanged()
{
  if (!GetResult() || _instances.Size() == 0)
    return 0;
  KORExtrudedInstance* first = GetInstance(0);
  if (_profileDimension == 1 && _centerDimension == 1)
  {
    KORExtrudedSurface* surface = first->AsSurface();
    if (!surface)
      return 0;
    int sign = 1;
    if (first->GetProfile() != _profile)
      sign *= static_cast<KOREdgeCurve*>(_profile)->GetRelativeOrientation(static_cast<KORCurve*>(first->GetProfile()));
    if (first->GetCenter() != _center)
      sign *= static_cast<KOREdgeCurve*>(_center)->GetRelativeOrientation(static_cast<KORCurve*>(first->GetCenter()));
    return (surface->IsOrientationChanged() != 0) != (sign < 0) ? 1 : 0;
  }
  if (_profileDimension == 2 && _centerDimension == 0)
  {
    KORExtrudedTopSurface* top = first->AsTopSurface();
    return top ? top->IsOrientationChanged() : 0;
  }
  if (_dimension == 1)
  {
    KORExtrudedCurve* curve = first->AsCurve();
    auto* edge = KORGeometryAs<KOREdgeCurve>(_result, KORCurveTypeCode::EdgeCurve);
    auto* pieceResult = curve ? KORGeometryAs<KORCurve>(curve->GetResult(), KORCurveTypeCode::Curve) : nullptr;
    if (!edge || !pieceResult)
      return 0;
    int s = 1;
    if (_profileDimension == 1 && first->GetProfile() != _profile)
      s = static_cast<KOREdgeCurve*>(_profile)->GetRelativeOrientation(static_cast<KORCurve*>(first->GetProfile()));
    return edge->GetRelativeOrientation(pieceResult) * curve->GetOrientation() * s < 0 ? 1 : 0;
  }
  return 0;
}
