#include "KORExtrudedInstance.h"

#include "Extruders/KORExtruderGeometry.h"
#include "KORCurve.h"
#include "KOREdgeCurve.h"
#include "KORExtruded.h"
#include "KORExtrudedCurve.h"
#include "KORExtrudedPoint.h"
#include "KORExtrudedSurface.h"
#include "KORExtrudedTopSurface.h"
#include "KORMacroPoint.h"
#include "KORMathConstants.h"
#include "KORMathFunctionX.h"
#include "KORMathPoint2D.h"
#include "KORMathTransformation1D.h"
#include "KORMathTransformation2D.h"
#include "KORPCurve.h"
#include "KORPointOnEdgeCurve.h"
#include "KORSurParam.h"
#include "KORSurface.h"

// ---- Every instance ----

KORExtrudedInstance::KORExtrudedInstance(KORExtruder::InstanceType iType, KORGeometry* iProfile, KORGeometry* iCenter,
                                         KORExtruded* iOwner, KORExtruded* iSupport, KORGeometry* iSupportGeometry)
  : _profile(iProfile), _center(iCenter), _support(iSupport), _supportGeometry(iSupportGeometry), _type(iType),
    _owner(iOwner), _extruder(iOwner->GetExtruder())
{
  _extruder->Subscribe(this);
}

KORExtrudedInstance::~KORExtrudedInstance()
{
  if (_extruder)
    _extruder->UnSubscribe(this);
}

KORExtrudedInstance* KORExtrudedInstance::GetRefInstance() const { return _extruder->GetRefInstance(this); }

KORGeometry* KORExtrudedInstance::GetResult()
{
  if (!_result)
  {
    KORExtrudedInstance* reference = GetRefInstance();
    _result = _extruder->GetResult(reference ? reference : this);
  }
  return _result;
}

// ---- Points ----

KORExtrudedPoint::KORExtrudedPoint(KORPointOnEdgeCurve* iProfile, KORMacroPoint* iCenter, KORExtruded* iOwner,
                                   KORExtruded* iSupport, KORGeometry* iSupportGeometry,
                                   KORExtruder::Continuity iContinuity)
  : KORExtrudedInstance(KORExtruder::ProfilePointInstance, iProfile, iCenter, iOwner, iSupport, iSupportGeometry)
{
  if (iContinuity == KORExtruder::TangentContinuous)
    Make(iProfile);
}

KORExtrudedPoint::KORExtrudedPoint(KORMacroPoint* iProfile, KORPointOnEdgeCurve* iCenter, KORExtruded* iOwner,
                                   KORExtruded* iSupport, KORGeometry* iSupportGeometry,
                                   KORExtruder::Continuity iContinuity)
  : KORExtrudedInstance(KORExtruder::CenterPointInstance, iProfile, iCenter, iOwner, iSupport, iSupportGeometry)
{
  if (iContinuity == KORExtruder::TangentContinuous)
    Make(iCenter);
}

void KORExtrudedPoint::Make(KORPointOnEdgeCurve* iPoint)
{
  KORExtruded* support = GetSupport();
  if (!support)
    return;
  const KORCurve* edge = iPoint->GetCurve();
  for (long i = 0; i < support->GetInstancesCount(); ++i)
  {
    KORExtrudedInstance* piece = support->GetInstance(i);
    KORExtrudedCurve* curvePiece = piece ? piece->AsCurve() : nullptr;
    if (!curvePiece || !curvePiece->GetResult())
      continue;
    auto* on = static_cast<KORCurve*>(GetType() == KORExtruder::CenterPointInstance ? piece->GetCenter()
                                                                                   : piece->GetProfile());
    if (!on || (edge != on && !edge->IsContaining(on)))
      continue;
    KORCrvParam in;
    iPoint->GetParamOn(on, in);
    KORCrvParam out;
    KORCurve* curve = nullptr;
    if (!curvePiece->GetEquivalentPoint(in, out, curve) || !curve)
      continue;
    KORCrvParam onCurve;
    curve->CreateParam(out.GetParam(), onCurve);
    auto* assembled = KORGeometryAs<KOREdgeCurve>(support->GetResult(), KORCurveTypeCode::EdgeCurve);
    if (assembled)
      GetExtruder()->CreatePoec(this, curve, onCurve, assembled);
    return;
  }
}

// ---- Curves ----

KORExtrudedCurve::KORExtrudedCurve(KORPointOnEdgeCurve* iProfile, KOREdgeCurve* iCenter, KORCrvLimits* iRunningLimits,
                                   KORExtruded* iOwner, KORExtruded* iSupport, KORGeometry* iSupportGeometry)
  : KORExtrudedInstance(KORExtruder::ParallelPCurveInstance, iProfile, iCenter, iOwner, iSupport, iSupportGeometry),
    _kind(AlongCenterKind)
{
  iProfile->GetParam(_fixedParam);
  Setup(iRunningLimits, KORExtruder::TangentContinuous);
}

KORExtrudedCurve::KORExtrudedCurve(KOREdgeCurve* iProfile, KORCrvLimits* iRunningLimits, KORPointOnEdgeCurve* iCenter,
                                   KORExtruded* iOwner, KORExtruded* iSupport, KORGeometry* iSupportGeometry,
                                   KORExtruder::Continuity iContinuity)
  : KORExtrudedInstance(KORExtruder::MeridianPCurveInstance, iProfile, iCenter, iOwner, iSupport, iSupportGeometry),
    _kind(AlongProfileKind)
{
  iCenter->GetParam(_fixedParam);
  Setup(iRunningLimits, iContinuity);
}

KORExtrudedCurve::KORExtrudedCurve(KORPCurve* iProfile, KORCrvLimits* iRunningLimits, KORMacroPoint* iCenter,
                                   KORExtruded* iOwner, KORExtruded* iSupport, KORGeometry* iSupportGeometry)
  : KORExtrudedInstance(KORExtruder::TopPCurveInstance, iProfile, iCenter, iOwner, iSupport, iSupportGeometry)
{
  Setup(iRunningLimits, KORExtruder::TangentContinuous);
}

KORExtrudedCurve::KORExtrudedCurve(KORPoint* iProfile, KOREdgeCurve* iCenter, KORCrvLimits* iRunningLimits,
                                   KORExtruded* iOwner)
  : KORExtrudedInstance(KORExtruder::ParallelCurveInstance, iProfile, iCenter, iOwner, nullptr, nullptr)
{
  Setup(iRunningLimits, KORExtruder::TangentContinuous);
}

KORExtrudedCurve::~KORExtrudedCurve() { _reference = nullptr; }

void KORExtrudedCurve::Setup(KORCrvLimits* iRunningLimits, KORExtruder::Continuity iContinuity)
{
  _runningLimits = iRunningLimits;
  KORExtrudedInstance* reference = GetRefInstance();
  _reference = reference && reference->AsCurve() ? reference->AsCurve() : this;
  if (_reference != this && _reference->_runningLimits && _runningLimits &&
      !(GetType() == KORExtruder::MeridianPCurveInstance && iContinuity == KORExtruder::PositionContinuous))
    _reference->_runningLimits->SetToUnion(KORCrvLimits(*_reference->_runningLimits), *_runningLimits);
  const bool onSurface = GetType() == KORExtruder::ParallelPCurveInstance ||
                         (GetType() == KORExtruder::MeridianPCurveInstance && iContinuity == KORExtruder::TangentContinuous);
  if (onSurface)
    MakePLine();
}

KORExtrudedSurface* KORExtrudedCurve::SupportSurface() const
{
  KORExtruded* support = GetSupport();
  KORExtrudedInstance* piece = support && support->GetInstancesCount() > 0 ? support->GetInstance(0) : nullptr;
  return piece ? piece->AsSurface() : nullptr;
}

void KORExtrudedCurve::MakePLine()
{
  KORExtruded* support = GetSupport();
  auto* surface = support ? KORGeometryAs<KORSurface>(support->GetResult(), KORSurfaceTypeCode::Surface) : nullptr;
  KORExtrudedSurface* piece = SupportSurface();
  if (!surface || !piece || !piece->IsParametrizationRegular() || !_runningLimits)
    return;
  KORCrvParam low;
  KORCrvParam high;
  _runningLimits->GetExtremities(low, high);
  const bool alongCenter = _kind == AlongCenterKind;
  KORCrvParam profileParams[2] = {alongCenter ? _fixedParam : low, alongCenter ? _fixedParam : high};
  KORCrvParam centerParams[2] = {alongCenter ? low : _fixedParam, alongCenter ? high : _fixedParam};
  KORSurParam ends[2];
  piece->GetEquivalentPoints(2, profileParams, centerParams, ends);
  GetExtruder()->CreatePLine(this, ends[0], ends[1], surface);
  const bool linear = alongCenter ? piece->IsCenterParametrizationLinear() : piece->IsProfileParametrizationLinear();
  if (linear)
    SetParametrization();
}

const KORExtrudedCurve& KORExtrudedCurve::Reference() const
{
  const KORExtrudedCurve* current = this;
  while (current->_reference && current->_reference != current)
    current = current->_reference;
  return *current;
}

void KORExtrudedCurve::SetParametrization(std::unique_ptr<KORMathTransformation1D> iTransformation)
{
  if (!iTransformation)
    return;
  if (_transformation)
    _transformation = std::make_unique<KORMathTransformation1D>(*iTransformation * *_transformation);
  else
    _transformation = std::move(iTransformation);
}

void KORExtrudedCurve::SetParametrization()
{
  auto* result = KORGeometryAs<KORCurve>(GetCachedResult(), KORCurveTypeCode::Curve);
  if (!result || !_runningLimits)
    return;
  double low = 0.;
  double high = 0.;
  _runningLimits->GetExtremities(low, high);
  KORCrvLimits limits;
  result->GetLimits(limits);
  double resultLow = 0.;
  double resultHigh = 0.;
  limits.GetExtremities(resultLow, resultHigh);
  SetParametrization(std::make_unique<KORMathTransformation1D>(low, resultLow, high, resultHigh));
}

short KORExtrudedCurve::GetOrientation() const
{
  const KORMathTransformation1D* transformation = Reference()._transformation.get();
  if (!transformation)
    return 1;
  return transformation->GetMatrix1D() > 0. ? 1 : -1;
}

unsigned char KORExtrudedCurve::GetEquivalentPoint(KORCrvParam& iParam, KORCrvParam& oParam, KORCurve*& oCurve)
{
  const KORExtrudedCurve& reference = Reference();
  auto* result = KORGeometryAs<KORCurve>(const_cast<KORExtrudedCurve&>(reference).GetResult(), KORCurveTypeCode::Curve);
  if (reference._transformation)
  {
    if (!result)
      return 0;
    oCurve = result;
    result->CreateParam(reference._transformation->Apply(iParam.GetParam()), oParam);
    return 1;
  }
  if (_kind == FreeKind)
    return 0;
  KORExtrudedSurface* piece = reference.SupportSurface();
  auto* pcurve = KORGeometryAs<KORPCurve>(result, KORCurveTypeCode::PCurve);
  if (!piece || !pcurve)
    return 0;
  KORCrvParam profileParam = _kind == AlongCenterKind ? reference._fixedParam : iParam;
  KORCrvParam centerParam = _kind == AlongCenterKind ? iParam : reference._fixedParam;
  KORSurParam uv;
  piece->GetEquivalentPoints(1, &profileParam, &centerParam, &uv);
  if (pcurve->GetParamFromUV(uv, oParam) != KORCurve::KOROneSolution)
    return 0;
  oCurve = pcurve;
  return 1;
}

KORCrvLimits* KORExtrudedCurve::GetResultLimits()
{
  KORCrvParam start(0., *_runningLimits);
  KORCrvParam q0;
  KORCurve* curve = nullptr;
  if (_runningLimits && GetEquivalentPoint(start, q0, curve) && curve)
  {
    KORCrvLimits maximal;
    curve->GetMaxLimits(maximal);
    const bool closed = IsParametrizationLinear() && curve->IsClosed();
    KORCrvParam at(closed ? 0.5 : 1., *_runningLimits);
    KORCrvParam q1;
    KORCurve* other = nullptr;
    if (GetEquivalentPoint(at, q1, other))
    {
      double w0 = q0.GetParam();
      double w1 = q1.GetParam();
      if (closed)
      {
        w1 = 2. * w1 - w0;
        double m0 = 0.;
        double m1 = 0.;
        maximal.GetExtremities(m0, m1);
        const double period = m1 - m0;
        // A period of no length shifts nothing (and ends no loop).
        if (period > KOREpsg)
        {
          while (w1 > m1 + KOREpsg)
          {
            w0 -= period;
            w1 -= period;
          }
          while (w0 < m0 - KOREpsg)
          {
            w0 += period;
            w1 += period;
          }
        }
      }
      _resultLimits = KORCrvLimits(w0, w1, curve->GetParamReference());
      return &_resultLimits;
    }
  }
  if (auto* result = KORGeometryAs<KORCurve>(GetResult(), KORCurveTypeCode::Curve))
    result->GetLimits(_resultLimits);
  return &_resultLimits;
}

unsigned char KORExtrudedCurve::IsParametrizationLinear() const
{
  const KORExtrudedCurve& reference = Reference();
  if (reference._transformation)
    return 1;
  if (_kind == FreeKind)
    return 0;
  KORExtrudedSurface* piece = reference.SupportSurface();
  if (!piece)
    return 0;
  return _kind == AlongCenterKind ? piece->IsCenterParametrizationLinear() : piece->IsProfileParametrizationLinear();
}

KORMathFunctionX* KORExtrudedCurve::GetParamMap() const
{
  KORExtrudedSurface* piece = _kind == FreeKind ? nullptr : Reference().SupportSurface();
  if (!piece)
    return nullptr;
  return _kind == AlongCenterKind ? piece->GetCenterParamMap() : piece->GetProfileParamMap();
}

// ---- Surfaces ----

KORExtrudedSurface::KORExtrudedSurface(KOREdgeCurve* iProfile, KORCrvLimits* iProfileLimits, KOREdgeCurve* iCenter,
                                       KORCrvLimits* iCenterLimits, KORExtruded* iOwner)
  : KORExtrudedInstance(KORExtruder::SurfaceInstance, iProfile, iCenter, iOwner, nullptr, nullptr),
    _profileLimits(iProfileLimits), _centerLimits(iCenterLimits)
{
  KORExtrudedInstance* reference = GetRefInstance();
  _reference = reference && reference->AsSurface() ? reference->AsSurface() : this;
  if (_reference != this)
  {
    if (_reference->_profileLimits && _profileLimits)
      _reference->_profileLimits->SetToUnion(KORCrvLimits(*_reference->_profileLimits), *_profileLimits);
    if (_reference->_centerLimits && _centerLimits)
      _reference->_centerLimits->SetToUnion(KORCrvLimits(*_reference->_centerLimits), *_centerLimits);
  }
}

KORExtrudedSurface::~KORExtrudedSurface() { _reference = nullptr; }

const KORExtrudedSurface& KORExtrudedSurface::Reference() const
{
  const KORExtrudedSurface* current = this;
  while (current->_reference && current->_reference != current)
    current = current->_reference;
  return *current;
}

void KORExtrudedSurface::SetParametrization(KORIsoParameter iLinear,
                                            std::unique_ptr<KORMathTransformation2D> iTransformation,
                                            std::unique_ptr<KORMathFunctionX> iProfileMap,
                                            std::unique_ptr<KORMathFunctionX> iCenterMap)
{
  if (!iTransformation)
  {
    _regular = false;
    return;
  }
  _orientationChanged = iTransformation->Determinant() < 0.;
  _linear = iLinear;
  _parametrization = std::move(iTransformation);
  _profileMap = std::move(iProfileMap);
  _centerMap = std::move(iCenterMap);
}

unsigned char KORExtrudedSurface::IsProfileParametrizationLinear() const
{
  const KORIsoParameter linear = Reference()._linear;
  return linear == KORIsoParameterU || linear == KORIsoParameterUV ? 1 : 0;
}

unsigned char KORExtrudedSurface::IsCenterParametrizationLinear() const
{
  const KORIsoParameter linear = Reference()._linear;
  return linear == KORIsoParameterV || linear == KORIsoParameterUV ? 1 : 0;
}

void KORExtrudedSurface::GetEquivalentPoints(long iCount, const KORCrvParam* iProfileParams,
                                             const KORCrvParam* iCenterParams, KORSurParam* oParams) const
{
  const KORExtrudedSurface& reference = Reference();
  auto* surface = KORGeometryAs<KORSurface>(reference.GetCachedResult(), KORSurfaceTypeCode::Surface);
  // A stored parametrization answers itself, maps first, whatever its linear directions.
  if (reference._parametrization && surface)
  {
    for (long i = 0; i < iCount; ++i)
    {
      double x = iProfileParams[i].GetParam();
      double y = iCenterParams[i].GetParam();
      if (reference._profileMap)
        x = reference._profileMap->Eval(x);
      if (reference._centerMap)
        y = reference._centerMap->Eval(y);
      const KORMathPoint2D uv = reference._parametrization->Apply(KORMathPoint2D(x, y));
      surface->CreateParam(uv.GetX(), uv.GetY(), oParams[i]);
    }
    return;
  }
  GetExtruder()->GetEquivalentPoints(static_cast<const KOREdgeCurve*>(GetProfile()),
                                     static_cast<const KOREdgeCurve*>(GetCenter()), surface, iCount, iProfileParams,
                                     iCenterParams, oParams);
}

// ---- Top surfaces ----

KORExtrudedTopSurface::KORExtrudedTopSurface(KORSurface* iProfile, KORMacroPoint* iCenter, KORExtruded* iOwner)
  : KORExtrudedInstance(KORExtruder::TopSurfaceInstance, iProfile, iCenter, iOwner, nullptr, nullptr)
{
}

unsigned char KORExtrudedTopSurface::IsOrientationChanged() const
{
  KORExtrudedInstance* reference = GetRefInstance();
  KORExtrudedTopSurface* top = reference ? reference->AsTopSurface() : nullptr;
  return (top ? top->_orientationChanged : _orientationChanged) ? 1 : 0;
}
