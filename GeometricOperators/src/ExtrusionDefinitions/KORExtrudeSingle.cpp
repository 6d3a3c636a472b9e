#include "KORExtrudeSingle.h"

#include "ExtrusionDefinitions/KORExtrudeGeometry.h"
#include "KOREdgeCurve.h"
#include "KORError.h"
#include "KORGeoThrow.h"
#include "KORPCurve.h"
#include "KORPLine.h"
#include "KORPlane.h"
#include "KORPointOnCurve.h"
#include "KORPointOnEdgeCurve.h"
#include "KORPointOnSurface.h"

namespace
{
bool KORSingleIsPoint(const KORGeometry* iGeometry) { return iGeometry->IsATypeOf(KORCurveTypeCode::Point); }
bool KORSingleIsCurve(const KORGeometry* iGeometry) { return iGeometry->IsATypeOf(KORCurveTypeCode::Curve); }

// The parameter of a point on a curve and the current limits of its curve.
void KORSingleParamOf(const KORPointOnCurve* iPoint, KORCrvParam& oParam, KORCrvLimits& oLimits)
{
  iPoint->GetParam(oParam);
  iPoint->GetCurve()->GetLimits(oLimits);
}

// Puts a curve's limits back on every exit.
class KORSingleLimitsKeeper
{
public:
  explicit KORSingleLimitsKeeper(KORCurve* iCurve) : _curve(iCurve) { _curve->GetLimits(_limits); }
  ~KORSingleLimitsKeeper() { _curve->SetLimits(_limits); }
  KORSingleLimitsKeeper(const KORSingleLimitsKeeper&) = delete;
  KORSingleLimitsKeeper& operator=(const KORSingleLimitsKeeper&) = delete;

private:
  KORCurve* _curve;
  KORCrvLimits _limits;
};
} // namespace

KORExtrudeSingle::KORExtrudeSingle(KORGeometry* iProfile, KORGeometry* iCenter, KORExtrudeSingle* iPrevious,
                                   KORExtrudeDef::ConnexionType iConnexion, KORExtrudeDef* iDefinition)
  : _definition(iDefinition), _profile(iProfile), _center(iCenter)
{
  if (!_definition || !_profile || !_center)
    KORGeoThrowInputError(0x20001, "KORGeometry* iProfile");
  KORGeometry* support = iPrevious ? iPrevious->GetResult() : nullptr;
  const KORExtrudeParametrization* par = iPrevious ? iPrevious->GetResultParametrization() : nullptr;
  if (iConnexion == KORExtrudeDef::NoConnexion)
  {
    if (support)
      KORGeoThrowInputError(0x20001, "KORGeometry* Support");
    if (KORSingleIsPoint(_center))
      _token = _definition->Prepare(KORExtrudeMoveProduct, _profile, _center, nullptr);
    else if (KORSingleIsCurve(_center) && KORSingleIsCurve(_profile))
      _token = _definition->Prepare(KORExtrudeCurveProduct, _profile, _center, nullptr);
    else if (KORSingleIsCurve(_center) && KORSingleIsPoint(_profile))
      _token = _definition->Prepare(KORExtrudePointProduct, _profile, _center, nullptr);
    return;
  }
  if (!support)
    return;
  switch (iConnexion)
  {
  case KORExtrudeDef::CenterConnexion:
    ConnectOnCenter(support, par);
    break;
  case KORExtrudeDef::ProfileConnexion:
    ConnectOnProfile(support, par, iPrevious);
    break;
  case KORExtrudeDef::ProfileAndCenterConnexion:
    ConnectOnBoth(support, par);
    break;
  default:
    break;
  }
}

void KORExtrudeSingle::ConnectOnCenter(KORGeometry* iSupport, const KORExtrudeParametrization* iPar)
{
  const auto* centerPoint = KORGeometryAs<KORPointOnCurve>(_center, KORCurveTypeCode::PointOnCurve);
  if (!centerPoint)
    return;
  KORCrvParam param;
  KORCrvLimits limits;
  KORSingleParamOf(centerPoint, param, limits);
  if (KORSingleIsCurve(_profile))
  {
    // A previous result that came from no token has no parametrization to read.
    auto* surface = KORGeometryAs<KORSurface>(iSupport, KORSurfaceTypeCode::Surface);
    if (!iPar || !surface)
      return;
    if (iPar->RegularParametrization)
      _result = _definition->MakeIsopar(_profile, _center, param, limits, KORExtrudeDef::CenterConnexion, surface,
                                        iPar->SwapUV, iPar->CenterOrientation, iPar->ProfileOrientation);
    else if (auto* plane = KORGeometryAs<KORPlane>(iSupport, KORSurfaceTypeCode::Plane))
      _token = _definition->Prepare(KORExtrudeMoveProduct, _profile, _center, plane);
    else
      KORGeoThrowInputError(0x2000E, "Support with irregular Parametrization", "KORPlane");
    return;
  }
  auto* curve = KORGeometryAs<KORCurve>(iSupport, KORCurveTypeCode::Curve);
  if (KORSingleIsPoint(_profile) && curve)
    _result = _definition->MakePointOnCurve(param, limits, curve);
}

void KORExtrudeSingle::ConnectOnProfile(KORGeometry* iSupport, const KORExtrudeParametrization* iPar,
                                        KORExtrudeSingle* iPrevious)
{
  const auto* profilePoint = KORGeometryAs<KORPointOnCurve>(_profile, KORCurveTypeCode::PointOnCurve);
  if (profilePoint && KORSingleIsCurve(_center))
  {
    auto* surface = KORGeometryAs<KORSurface>(iSupport, KORSurfaceTypeCode::Surface);
    if (!iPar || !surface)
      return;
    KORCrvParam param;
    KORCrvLimits limits;
    KORSingleParamOf(profilePoint, param, limits);
    if (iPar->RegularParametrization)
      _result = _definition->MakeIsopar(_profile, _center, param, limits, KORExtrudeDef::ProfileConnexion, surface,
                                        iPar->SwapUV, iPar->ProfileOrientation, iPar->CenterOrientation);
    else if (auto* plane = KORGeometryAs<KORPlane>(iSupport, KORSurfaceTypeCode::Plane))
      _token = _definition->Prepare(KORExtrudePointProduct, _profile, _center, plane);
    else
      KORGeoThrowInputError(0x2000E, "Support with irregular Parametrization", "KORPlane");
    return;
  }
  if (!KORSingleIsPoint(_center))
    return;
  if (auto* pcurve = KORGeometryAs<KORPCurve>(_profile, KORCurveTypeCode::PCurve))
  {
    if (auto* surface = KORGeometryAs<KORSurface>(iSupport, KORSurfaceTypeCode::Surface))
      _result = _definition->MakePCurve(_profile, _center, pcurve, surface);
    return;
  }
  if (_profile->IsATypeOf(KORCurveTypeCode::EdgeCurve))
  {
    MoveEdgeOnSupport(iSupport, iPrevious);
    return;
  }
  auto* edge = KORGeometryAs<KOREdgeCurve>(iSupport, KORCurveTypeCode::EdgeCurve);
  if (auto* point = KORGeometryAs<KORPointOnEdgeCurve>(_profile, KORCurveTypeCode::PointOnEdgeCurve); point && edge)
  {
    _result = _definition->MakePointOnEdgeCurve(point, edge);
    return;
  }
  auto* curve = KORGeometryAs<KORCurve>(iSupport, KORCurveTypeCode::Curve);
  if (profilePoint && curve)
  {
    KORCrvParam param;
    KORCrvLimits limits;
    KORSingleParamOf(profilePoint, param, limits);
    _result = _definition->MakePointOnCurve(param, limits, curve);
  }
}

void KORExtrudeSingle::MoveEdgeOnSupport(KORGeometry* iSupport, KORExtrudeSingle* iPrevious)
{
  auto* edge = static_cast<KOREdgeCurve*>(_profile);
  auto* surface = KORGeometryAs<KORSurface>(iSupport, KORSurfaceTypeCode::Surface);
  const auto* onProfile = KORGeometryAs<KORSurface>(iPrevious->GetProfile(), KORSurfaceTypeCode::Surface);
  auto* pc = const_cast<KORPCurve*>(onProfile ? edge->NextOnSupport(nullptr, onProfile) : nullptr);
  if (!surface || !pc)
    return;
  KORSingleLimitsKeeper keeper(pc);
  KORCrvLimits limits;
  edge->GetLimits(limits);
  KORCrvParam low;
  KORCrvParam high;
  limits.GetExtremities(low, high);
  KORCrvParam lowOnPc;
  KORCrvParam highOnPc;
  edge->GetEquivalentPoint(low, edge, pc, lowOnPc, 1);
  edge->GetEquivalentPoint(high, edge, pc, highOnPc, 1);
  pc->SetLimits(KORCrvLimits(lowOnPc, highOnPc, KORVerifyOrder));
  if (auto* plane = KORGeometryAs<KORPlane>(surface, KORSurfaceTypeCode::Plane))
  {
    _token = _definition->Prepare(KORExtrudeMoveProduct, _profile, _center, nullptr);
    KORGeometry* moved = nullptr;
    try
    {
      moved = _definition->GetResult(_token);
    }
    catch (const KORError&)
    {
      // A move that fails leaves the p-curve to be carried onto the support below.
    }
    if (moved && moved->IsATypeOf(KORCurveTypeCode::PCurve))
      _result = moved;
    else if (auto* curve = KORGeometryAs<KORCurve>(moved, KORCurveTypeCode::Curve))
    {
      KORPCurve* projected = nullptr;
      if (curve->CreateProjection(plane, projected, nullptr, nullptr) == KORCurve::KORProjectionDone && projected)
      {
        _definition->SetResult(_profile, _center, projected, KORExtrudeParametrization{});
        _definition->Remove(curve);
        _result = projected;
      }
    }
  }
  if (!_result)
    _result = _definition->MakePCurve(_profile, _center, pc, surface);
}

void KORExtrudeSingle::ConnectOnBoth(KORGeometry* iSupport, const KORExtrudeParametrization* iPar)
{
  const auto* profilePoint = KORGeometryAs<KORPointOnCurve>(_profile, KORCurveTypeCode::PointOnCurve);
  const auto* centerPoint = KORGeometryAs<KORPointOnCurve>(_center, KORCurveTypeCode::PointOnCurve);
  if (!profilePoint || !centerPoint)
    return;
  auto* surface = KORGeometryAs<KORSurface>(iSupport, KORSurfaceTypeCode::Surface);
  if (!surface)
    KORGeoThrowInputError(0x2000E, " KORGeometry* Support", "KORSurface");
  if (!iPar)
    return;
  KORCrvParam profileParam;
  KORCrvLimits profileLimits;
  KORSingleParamOf(profilePoint, profileParam, profileLimits);
  KORCrvParam centerParam;
  KORCrvLimits centerLimits;
  KORSingleParamOf(centerPoint, centerParam, centerLimits);
  _result = _definition->MakePointOnSurface(profileParam, profileLimits, centerParam, centerLimits, iPar->SwapUV,
                                            iPar->ProfileOrientation, iPar->CenterOrientation, surface);
}

KORGeometry* KORExtrudeSingle::GetResult()
{
  if (!_result && _token)
    _result = _definition->GetResult(_token);
  return _result;
}

void KORExtrudeSingle::ReplaceResultBy(KORGeometry* iGeometry)
{
  if (!_result)
    return;
  _definition->Remove(_result);
  _result = iGeometry;
}

unsigned char KORExtrudeSingle::IsOrientationChanged()
{
  if (!_token || !GetResult() || !_result->IsATypeOf(KORSurfaceTypeCode::Surface))
    return 0;
  return GetResultParametrization()->IsOrientationChanged() ? 1 : 0;
}

const KORExtrudeParametrization* KORExtrudeSingle::GetResultParametrization() const
{
  return _token ? _definition->GetResultParametrization(_token) : nullptr;
}
