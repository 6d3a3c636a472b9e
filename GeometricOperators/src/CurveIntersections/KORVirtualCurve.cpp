#include "CurveIntersections/KORVirtualCurve.h"

#include "Confusions/KORConfusionPtOnCrvPtOnCrvMk2.h"
#include "KORCrvEvalCommand.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORCurve.h"
#include "KORGeoFactory.h"
#include "KORMathCircle.h"
#include "KORMathInterval.h"
#include "KORMathLine.h"
#include "KORSurLimits.h"
#include "KORSurface.h"

#include <cmath>
#include <cstring>

KORVirtualCurve::KORVirtualCurve(KORGeoFactory* iFactory, KORCurve* iCurve) : _factory(iFactory)
{
  TakeCurve(iCurve);
}

KORVirtualCurve::KORVirtualCurve(KORGeoFactory* iFactory, KORSurface* iSurface, const KORSurParam& iParam1,
                                 const KORSurParam& iParam2)
  : _factory(iFactory), _kind(1), _surface(iSurface), _param1(iParam1), _param2(iParam2)
{
  _iso = iParam1.GetParamU() != iParam2.GetParamU() ? KORIsoParameterV : KORIsoParameterU;
  ComputeCurveFromSupport();
}

KORVirtualCurve::~KORVirtualCurve() = default;

KORVirtualCurve::KORVirtualCurve(const KORVirtualCurve& iOther)
  : _factory(iOther._factory), _kind(iOther._kind), _curve(iOther._curve), _lowArc(iOther._lowArc),
    _highArc(iOther._highArc), _lowValue(iOther._lowValue), _highValue(iOther._highValue), _box(iOther._box),
    _boxComputed(iOther._boxComputed), _surface(iOther._surface), _param1(iOther._param1), _param2(iOther._param2),
    _iso(iOther._iso), _mathCurve(iOther._mathCurve ? iOther._mathCurve->Duplicate() : nullptr), _shape(iOther._shape)
{
}

KORVirtualCurve& KORVirtualCurve::operator=(const KORVirtualCurve& iOther)
{
  if (this == &iOther)
    return *this;
  _factory = iOther._factory;
  _kind = iOther._kind;
  _curve = iOther._curve;
  _lowArc = iOther._lowArc;
  _highArc = iOther._highArc;
  _lowValue = iOther._lowValue;
  _highValue = iOther._highValue;
  _box = iOther._box;
  _boxComputed = iOther._boxComputed;
  _surface = iOther._surface;
  _param1 = iOther._param1;
  _param2 = iOther._param2;
  _iso = iOther._iso;
  _mathCurve.reset(iOther._mathCurve ? iOther._mathCurve->Duplicate() : nullptr);
  _shape = iOther._shape;
  return *this;
}

void KORVirtualCurve::TakeCurve(KORCurve* iCurve)
{
  _curve = iCurve;
  _mathCurve.reset(iCurve ? iCurve->GetMathCurve() : nullptr);
  _shape = Shape::Other;
  if (_mathCurve && !std::strcmp(_mathCurve->IsA(), "KORMathLine"))
    _shape = Shape::Line;
  else if (_mathCurve && !std::strcmp(_mathCurve->IsA(), "KORMathCircle"))
    _shape = Shape::Circle;
  if (iCurve)
  {
    KORCrvLimits limits;
    iCurve->GetLimits(limits);
    SetLimits(limits);
  }
  _boxComputed = false;
}

void KORVirtualCurve::SetCurve(KORCurve* iCurve) { TakeCurve(iCurve); }

void KORVirtualCurve::ComputeCurveFromSupport()
{
  _curve = _surface->ExtractIsoParametricCurve(_iso, _param1, _factory->GetImplicitGeoFactory());
  KORCrvLimits own;
  _curve->GetLimits(own);
  KORSurLimits surfaceLimits;
  _surface->GetLimits(surfaceLimits);
  KORSurLimits spanned;
  spanned.AddInside(_param1);
  spanned.AddInside(_param2);
  KORCrvLimits limits;
  own.GetEquivalentLimits(surfaceLimits, spanned, _iso, limits);
  _curve->SetLimits(limits);
  SetLimits(limits);
}

void KORVirtualCurve::SetLimits(const KORCrvLimits& iLimits)
{
  iLimits.GetLocalExtremities(_lowValue, _highValue, _lowArc, _highArc);
  _boxComputed = false;
}

bool KORVirtualCurve::GetBoundingBox(KORMathBox& oBox)
{
  if (_boxComputed)
  {
    oBox = _box;
    return true;
  }
  if (!_curve)
    return false;
  KORCrvLimits own;
  _curve->GetLimits(own);
  KORCrvLimits working;
  GetLimits(working);
  if (!own.IsContaining(working))
    return false;
  _curve->GetBox(working, _box);
  _boxComputed = true;
  oBox = _box;
  return true;
}

void KORVirtualCurve::GetInternalMaxBoundingBox(long iArc, KORMathBox& oBox) const
{
  _curve->GetInternalMaxBoundingBox(iArc, oBox);
}

void KORVirtualCurve::GetLimitParameters(long& oLowArc, double& oLowValue, long& oHighArc, double& oHighValue) const
{
  oLowArc = _lowArc;
  oLowValue = _lowValue;
  oHighArc = _highArc;
  oHighValue = _highValue;
}

void KORVirtualCurve::GetLimits(KORVirtualCrvParam& oLow, KORVirtualCrvParam& oHigh) const
{
  oLow = {_lowArc, _lowValue};
  oHigh = {_highArc, _highValue};
}

void KORVirtualCurve::GetLimits(KORCrvLimits& oLimits) const
{
  KORCrvParam low;
  KORCrvParam high;
  CreateParam({_lowArc, _lowValue}, low);
  CreateParam({_highArc, _highValue}, high);
  oLimits = KORCrvLimits(low, high, KORVerificationMode(1));
}

void KORVirtualCurve::FillLimitsOnCurve(double iGlobal1, double iGlobal2, KORCrvLimits& oLimits) const
{
  KORCrvParam first;
  KORCrvParam second;
  _curve->CreateParam(iGlobal1, first);
  _curve->CreateParam(iGlobal2, second);
  oLimits = KORCrvLimits(first, second, KORVerificationMode(1));
}

KORMathInterval KORVirtualCurve::GetInternalDomain(long iArc) const
{
  KORCrvLimits arc;
  _curve->GetInternalMaxLimits(iArc, arc);
  double low = arc.GetLowLocalParam();
  double high = arc.GetHighLocalParam();
  if (iArc == _lowArc)
    low = _lowValue;
  if (iArc == _highArc)
    high = _highValue;
  return KORMathInterval(low, high);
}

void KORVirtualCurve::GetGlobalExtremities(double& oStart, double& oEnd) const
{
  oStart = GetGlobalParam({_lowArc, _lowValue});
  oEnd = GetGlobalParam({_highArc, _highValue});
}

void KORVirtualCurve::GetEquation(long iArc, const KORMathFunctionX*& oX, const KORMathFunctionX*& oY,
                                  const KORMathFunctionX*& oZ) const
{
  _curve->GetEquation(iArc, oX, oY, oZ);
}

void KORVirtualCurve::GetGlobalEquation(const KORMathFunctionX*& oX, const KORMathFunctionX*& oY,
                                        const KORMathFunctionX*& oZ) const
{
  _curve->GetGlobalEquation(oX, oY, oZ);
}

void KORVirtualCurve::CreateParam(const KORVirtualCrvParam& iParam, KORCrvParam& oParam) const
{
  _curve->CreateParam(iParam.value, iParam.arc, oParam);
}

void KORVirtualCurve::EvalPoint(const KORVirtualCrvParam& iParam, KORMathPoint& oPoint) const
{
  KORCrvParam param;
  CreateParam(iParam, param);
  _curve->Eval(param, KORCrvEvalCommand::EvalPoint, &oPoint, nullptr, nullptr, nullptr);
}

void KORVirtualCurve::EvalFirstDeriv(const KORVirtualCrvParam& iParam, KORMathVector& oDerivative) const
{
  KORCrvParam param;
  CreateParam(iParam, param);
  _curve->Eval(param, KORCrvEvalCommand::EvalFirstDerivative, nullptr, &oDerivative, nullptr, nullptr);
}

void KORVirtualCurve::EvalExtremities(KORMathPoint& oStart, KORMathPoint& oEnd) const
{
  EvalPoint({_lowArc, _lowValue}, oStart);
  EvalPoint({_highArc, _highValue}, oEnd);
}

bool KORVirtualCurve::AreConfused(const KORVirtualCrvParam& iParam1, const KORVirtualCrvParam& iParam2,
                                  double iTolerance) const
{
  if (!_curve)
    return std::fabs(iParam1.value - iParam2.value) < iTolerance;
  KORCrvParam first;
  KORCrvParam second;
  CreateParam(iParam1, first);
  CreateParam(iParam2, second);
  KORConfusionPtOnCrvPtOnCrvMk2 confusion(first, second, _curve, iTolerance);
  confusion.Run();
  return confusion.GetConfusion() != 0;
}

void KORVirtualCurve::CreateParamFromGlobal(double iGlobal, KORVirtualCrvParam& oParam) const
{
  if (!_curve)
  {
    oParam = {1, iGlobal};
    return;
  }
  KORCrvParam param;
  _curve->CreateParam(iGlobal, param);
  oParam = {param.GetArcNumber(), param.GetLocalParam()};
}

double KORVirtualCurve::GetGlobalParam(const KORVirtualCrvParam& iParam) const
{
  if (!_curve)
    return iParam.value;
  KORCrvParam param;
  CreateParam(iParam, param);
  return param.GetParam();
}

int KORVirtualCurve::GetParam(const KORMathPoint& iPoint, KORVirtualCrvParam& oParam) const
{
  if (_shape != Shape::Other)
  {
    double values[2];
    const int found =
      _mathCurve->GetParam(iPoint, values, _factory->GetResolution(), _lowValue, _highValue);
    if (!found)
      return 0;
    CreateParamFromGlobal(values[0], oParam);
    return found == 1 ? 1 : 2;
  }
  if (!_curve)
    return 0;
  KORCrvLimits working;
  GetLimits(working);
  KORCrvParam param;
  const int diagnostic = _curve->GetParam(iPoint, param, working);
  if (diagnostic)
    oParam = {param.GetArcNumber(), param.GetLocalParam()};
  return diagnostic;
}
