#include "KORNonLinearTransfoPCurveTOV.h"

#include "KORCrvLimits.h"
#include "KORGeoThrow.h"
#include "KORListPtrKORITOVObject.h"
#include "KORListValKORString.h"
#include "KORMathNonLinearTransformation2D.h"
#include "KORMathTransformation1D.h"
#include "KORMathTransformation2D.h"
#include "KORMathVector2D.h"
#include "KORRawCollint.h"
#include "KORTOVClassTailImpl.h"
#include "KORTOVTypeRegistration.h"
#include "KORTransfoManager.h"
#include "KORTransfoPCrvEquationX.h"
#include "ObjectModel/KORDebugPassThrough.h"
#include "PCurves/KORFreePCurves.h"
#include "TIE_KORNonLinearTransfoPCurve.h"

#include <memory>
#include <utility>

KORImplementTOVClass(KORNonLinearTransfoPCurveTOV, KORPCurveTOV)
KORImplementTIE(KORNonLinearTransfoPCurve, KORNonLinearTransfoPCurveTOV)
KORRegisterTOVType(KORNonLinearTransfoPCurveTOV)

KORNonLinearTransfoPCurveTOV::KORNonLinearTransfoPCurveTOV()
{
  BindInterfaceInPlace<TIEKORNonLinearTransfoPCurve<KORNonLinearTransfoPCurveTOV>>(this);
}

// Equations built on the transformation go before it.
KORNonLinearTransfoPCurveTOV::~KORNonLinearTransfoPCurveTOV()
{
  try
  {
    ClearCaches();
  }
  catch (...)
  {
  }
}

int KORNonLinearTransfoPCurveTOV::GetType() const { return KORNonLinearTransfoPCurveTOVConstants.typeNumber; }

const KORPCurve& KORNonLinearTransfoPCurveTOV::Source() const
{
  if (!_source)
    KORGeoThrowInternalError(0x2000e, "KORNonLinearTransfoPCurveTOV");
  return *_source;
}

const KORPCurveTOV& KORNonLinearTransfoPCurveTOV::SourceImpl() const
{
  const auto* impl = dynamic_cast<const KORPCurveTOV*>(GetImpl(&Source()));
  if (!impl)
    KORGeoThrowInternalError(0x2000e, "KORNonLinearTransfoPCurveTOV");
  return *impl;
}

// --- Definition ----------------------------------------------------------------------------------

void KORNonLinearTransfoPCurveTOV::Set(KORPCurve* iSource, double iShiftU, double iShiftV,
                                       KORMathNonLinearTransformation2D* iTransformation, KORSurface* iSupport,
                                       short iModification)
{
  std::unique_ptr<KORMathNonLinearTransformation2D> transformation(
    iTransformation == _transformation.get() ? nullptr : iTransformation);
  KORSurface* support = KORDebugPassThrough(iSupport);
  KORPCurve* source = KORDebugPassThrough(iSource);
  CheckSupport(support, 1);
  if (!source || source == static_cast<KORBaseUnknown*>(GetInterface()) ||
      !dynamic_cast<const KORPCurveTOV*>(GetImpl(source)))
    KORGeoThrowInputError(0x20001, "Source pointer");
  if (!iTransformation)
    KORGeoThrowInputError(0x20001, "Transformation pointer");
  KORCrvLimits limits;
  source->GetLimits(limits);

  KORFreePCurves::CheckChangeable(*this);
  // A refused link changes nothing: the source's subscription is given back when the support's fails.
  SubscribeTo(source, _source, KORUseCountOnly);
  try
  {
    SubscribeTo(support, _support, KORFullSubscription);
  }
  catch (...)
  {
    SubscribeTo(_source, source, KORUseCountOnly);
    throw;
  }
  _source = source;
  _support = support;
  ClearCaches();
  _shiftU = iShiftU;
  _shiftV = iShiftV;
  if (transformation)
    _transformation = std::move(transformation);
  limits.GetExtremities(_start, _end);
  if (iModification)
    IsModified();
}

void KORNonLinearTransfoPCurveTOV::GetShifts(double& oShiftU, double& oShiftV) const
{
  oShiftU = _shiftU;
  oShiftV = _shiftV;
}

// --- Support and links ---------------------------------------------------------------------------

KORSurface* KORNonLinearTransfoPCurveTOV::GetSurface() const { return _support; }

void KORNonLinearTransfoPCurveTOV::SetSurface(KORSurface* iSurface)
{
  KORSurface* support = KORDebugPassThrough(iSurface);
  if (support == _support)
    return;
  KORFreePCurves::CheckChangeable(*this);
  SubscribeTo(support, _support, KORFullSubscription);
  _support = support;
  IsModified();
}

void KORNonLinearTransfoPCurveTOV::GetLinksTOV(KORListPtrKORITOVObject& oLinks, KORTOVLinkType iLinkType,
                                               KORRawCollint* oTypes, KORListValKORString* oNames) const
{
  KORPCurveTOV::GetLinksTOV(oLinks, iLinkType, oTypes, oNames);
  if (!_source)
    return;
  oLinks.Append(_source);
  if (oTypes)
    oTypes->Append(0);
  if (oNames)
    oNames->Append(KORString("Source"));
}

// --- Limits --------------------------------------------------------------------------------------

const KORKnotVector* KORNonLinearTransfoPCurveTOV::GetKnotVector() const
{
  return _source ? _source->GetKnotVector() : nullptr;
}

long KORNonLinearTransfoPCurveTOV::GetIndexOffset() const { return _source ? SourceImpl().GetIndexOffset() : 0; }

const KORCrvParamReference* KORNonLinearTransfoPCurveTOV::GetParamReference() const
{
  return Source().GetParamReference();
}

unsigned char KORNonLinearTransfoPCurveTOV::IsClosed() const { return Source().IsClosed(); }

long KORNonLinearTransfoPCurveTOV::GetNumberOfComponent() const { return Source().GetNumberOfComponent(); }

void KORNonLinearTransfoPCurveTOV::GetMaxLimits(KORCrvLimits& oLimits) const { Source().GetMaxLimits(oLimits); }

void KORNonLinearTransfoPCurveTOV::GetInternalMaxLimits(long iArc, KORCrvLimits& oLimits) const
{
  Source().GetInternalMaxLimits(iArc, oLimits);
}

void KORNonLinearTransfoPCurveTOV::GetLimits(KORCrvLimits& oLimits) const
{
  oLimits = KORCrvLimits(_start, _end, GetParamReference());
}

void KORNonLinearTransfoPCurveTOV::GetStartLimit(KORCrvParam& oParam) const
{
  KORCrvLimits limits;
  GetLimits(limits);
  oParam = limits.GetStartParam();
}

void KORNonLinearTransfoPCurveTOV::GetEndLimit(KORCrvParam& oParam) const
{
  KORCrvLimits limits;
  GetLimits(limits);
  oParam = limits.GetEndParam();
}

void KORNonLinearTransfoPCurveTOV::SetLimits(const KORCrvLimits& iLimits)
{
  iLimits.GetExtremities(_start, _end);
  IsTrimmed();
}

// --- Evaluation and equations --------------------------------------------------------------------

void KORNonLinearTransfoPCurveTOV::Lock()
{
  // The source may have changed since the equations were built on its own: they are built anew.
  if (GetLockCount() == 0)
    ClearEquationsUV();
  if (_source)
    _source->Lock();
  KORPCurveTOV::Lock();
}

void KORNonLinearTransfoPCurveTOV::Unlock()
{
  if (GetLockCount() <= 0)
    return;
  KORPCurve* source = _source;
  if (source)
    source->AddRef();
  KORPCurveTOV::Unlock();
  if (!source)
    return;
  source->Unlock();
  source->Release();
}

void KORNonLinearTransfoPCurveTOV::EvalUV(const KORCrvParam& iParam, const KORCrvEvalCommand& iCommand,
                                          KORSurParam* oPoint, KORMathVector2D* oFirstDeriv,
                                          KORMathVector2D* oSecondDeriv, KORMathVector2D* oThirdDeriv) const
{
  const long mask = iCommand.GetMask();
  if (!mask)
    return;
  if (!_transformation)
    KORGeoThrowInternalError(0x2000e, "KORNonLinearTransfoPCurveTOV");
  const long order = (mask & 4) ? 2 : ((mask & 2) ? 1 : 0);
  KORSurParam uv;
  KORMathVector2D d[2];
  Source().EvalUV(iParam, KORCrvEvalCommand(order == 2 ? 7 : (order == 1 ? 3 : 1)), &uv, order >= 1 ? &d[0] : nullptr,
                  order >= 2 ? &d[1] : nullptr, nullptr);
  double u = 0.0;
  double v = 0.0;
  uv.GetParams(u, v);
  const long request = order == 2 ? 7 : (order == 1 ? 3 : 1);
  double x[6] = {};
  double y[6] = {};
  _transformation->Eval(1, u, v, request, x);
  _transformation->Eval(2, u, v, request, y);
  const double du = d[0].GetX();
  const double dv = d[0].GetY();
  const double d2u = d[1].GetX();
  const double d2v = d[1].GetY();
  // value, first, second, third derivative of each coordinate.
  const auto values = [&](const double* iT, double iShift, double oValues[4]) {
    oValues[0] = iShift + iT[0];
    oValues[1] = iT[1] * du + iT[2] * dv;
    oValues[2] = iT[3] * du * du + 2.0 * iT[4] * du * dv + iT[5] * dv * dv + iT[1] * d2u + iT[2] * d2v;
    oValues[3] = 0.0;
  };
  double result[2][4] = {};
  values(x, _shiftU, result[0]);
  values(y, _shiftV, result[1]);
  KORFreePCurves::Store(mask, result, _support, oPoint, oFirstDeriv, oSecondDeriv, oThirdDeriv);
}

void KORNonLinearTransfoPCurveTOV::EvalUV(const KORCrvEvalCommand& iCommand, const int& iCount,
                                          const KORCrvParam* iParams, KORSurParam* oPoints,
                                          KORMathVector2D* oVectors) const
{
  KORFreePCurves::EvalSeveral(*this, iCommand, iCount, iParams, oPoints, oVectors);
}

void KORNonLinearTransfoPCurveTOV::GetPEquationsSize(int& oOffsetIndex, int& oMaxCount, int& oFunctionsSize) const
{
  SourceImpl().GetPEquationsSize(oOffsetIndex, oMaxCount, oFunctionsSize);
}

void KORNonLinearTransfoPCurveTOV::CreateLocalPEquation(long iArc, const KORMathFunctionX*& oU,
                                                        const KORMathFunctionX*& oV) const
{
  KORPCurve* source = const_cast<KORPCurve*>(&Source());
  auto u = std::make_unique<KORTransfoPCrvEquationX>(false, _shiftU, source, iArc, _transformation.get());
  auto v = std::make_unique<KORTransfoPCrvEquationX>(true, _shiftV, source, iArc, _transformation.get());
  oU = u.release();
  oV = v.release();
}

double KORNonLinearTransfoPCurveTOV::GetPrecisionUV(const KORCrvLimits& iLimits) const
{
  return Source().GetPrecisionUV(iLimits);
}

void KORNonLinearTransfoPCurveTOV::ApplyTransformation2D(const KORMathTransformation2D& iTransformation,
                                                         KORMathTransformation1D* oParamMapping)
{
  if (!_transformation)
    KORGeoThrowInternalError(0x2000e, "KORNonLinearTransfoPCurveTOV");
  KORFreePCurves::CheckChangeable(*this);
  ClearCaches();
  // The shift is applied after T: it joins the affine map on the left.
  const double translation[6] = {1.0, 0.0, 0.0, 1.0, _shiftU, _shiftV};
  KORMathTransformation2D shift;
  shift.SetCoef(translation);
  _transformation->ComposeLeft(shift);
  _shiftU = 0.0;
  _shiftV = 0.0;
  _transformation->ComposeLeft(iTransformation);
  if (oParamMapping)
    oParamMapping->SetCoef(1.0, 0.0);
  IsModified();
}

void KORNonLinearTransfoPCurveTOV::Move3D(KORTransfoManager& iManager)
{
  KORSurface* supportImage = nullptr;
  KORMathTransformation2D* uvMap = nullptr;
  iManager.ComputeUV(_support, supportImage, uvMap);
  if (supportImage && supportImage != _support)
    SetSurface(supportImage);
  KORCurve* sourceImage = nullptr;
  KORMathTransformation1D* paramMap = nullptr;
  iManager.ComputeW(_source, sourceImage, paramMap);
  auto* source = dynamic_cast<KORPCurve*>(sourceImage);
  if (source && source != _source)
  {
    SubscribeTo(source, _source, KORUseCountOnly);
    _source = source;
    ClearCaches();
  }
  if (paramMap)
  {
    _start = paramMap->Apply(_start);
    _end = paramMap->Apply(_end);
    if (_end < _start)
      std::swap(_start, _end);
    IsTrimmed();
  }
  if (uvMap && !IsIdentity2D(*uvMap, 1, nullptr, nullptr))
    ApplyTransformation2D(*uvMap, nullptr);
}

void KORNonLinearTransfoPCurveTOV::Clear()
{
  KORPCurveTOV::Clear();
  SubscribeTo(nullptr, _support, KORFullSubscription);
  _support = nullptr;
  SubscribeTo(nullptr, _source, KORUseCountOnly);
  _source = nullptr;
}
