#include "KORCrvLimits.h"

#include "KORGeoThrow.h"
#include "KORParamOrder.h"
#include "KORParamSources.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"

#include <utility>

namespace
{
[[noreturn]] void KORCrvLimitsRaiseEmpty(const char* iOperation, int iLine)
{
  KORGeoThrowAt(KORGeometricObjectsInternalError(0x2000a), KORParamSources::CrvLimits, iLine, iOperation,
                "KORCrvLimits");
}
} // namespace

KORCrvLimits::KORCrvLimits(const KORCrvLimits& iSource)
  : _low(iSource._low), _high(iSource._high), _empty(iSource._empty), _reference(iSource._reference)
{
  if (_empty)
  {
    _low = KORParamData{0.0, 1};
    _high = KORParamData{0.0, 1};
  }
}

KORCrvLimits::KORCrvLimits(const KORCrvParam& iParam1, const KORCrvParam& iParam2, KORVerificationMode iMode)
  : KORCrvLimits(iParam1.GetParamData(), iParam2.GetParamData(), iParam1.GetReference(), iMode)
{
}

KORCrvLimits::KORCrvLimits(const KORParamData& iData1, const KORParamData& iData2,
                           const KORCrvParamReference* iReference, KORVerificationMode iMode)
  : _low(iData1), _high(iData2), _empty(0), _reference(iReference)
{
  if (iMode == KORVerifyOrder && KORParamOrder::IsLess(_high, _low))
    std::swap(_low, _high);
}

KORCrvLimits::KORCrvLimits(double iGlobal1, double iGlobal2, const KORCrvParamReference* iReference)
{
  SetExtremities(iGlobal1, iGlobal2, iReference);
}

void KORCrvLimits::SetExtremities(double iGlobal1, double iGlobal2, const KORCrvParamReference* iReference)
{
  _empty = 0;
  _reference = iReference;
  _low.arcNumber = 1;
  _high.arcNumber = 1;
  // Each end by itself, the first value first.
  if (iGlobal1 < iGlobal2)
  {
    _reference->ComputeLocalPosition(iGlobal1, _low);
    _reference->ComputeLocalPosition(iGlobal2, _high);
    return;
  }
  _reference->ComputeLocalPosition(iGlobal1, _high);
  _reference->ComputeLocalPosition(iGlobal2, _low);
}

void KORCrvLimits::SetExtremities(const KORParamData& iLow, const KORParamData& iHigh,
                                  const KORCrvParamReference* iReference)
{
  _low = iLow;
  _high = iHigh;
  _reference = iReference;
  _empty = 0;
}

void KORCrvLimits::SetLow(const KORCrvParam& iParam)
{
  _low = iParam.GetParamData();
  _reference = iParam.GetReference();
  if (!_empty)
    return;
  _high = _low;
  _empty = 0;
}

void KORCrvLimits::SetHigh(const KORCrvParam& iParam)
{
  _high = iParam.GetParamData();
  _reference = iParam.GetReference();
  if (!_empty)
    return;
  _low = _high;
  _empty = 0;
}

void KORCrvLimits::SetStartParam(const KORCrvParam& iParam)
{
  SetLow(iParam);
}

void KORCrvLimits::SetEndParam(const KORCrvParam& iParam)
{
  SetHigh(iParam);
}

void KORCrvLimits::GetLow(KORCrvParam& oLow) const
{
  if (_empty)
    KORCrvLimitsRaiseEmpty("GetLow", __LINE__);
  oLow.SetParam(_low, _reference);
}

void KORCrvLimits::GetHigh(KORCrvParam& oHigh) const
{
  if (_empty)
    KORCrvLimitsRaiseEmpty("GetHigh", __LINE__);
  oHigh.SetParam(_high, _reference);
}

KORCrvParam KORCrvLimits::GetStartParam() const
{
  if (_empty)
    KORCrvLimitsRaiseEmpty("GetStartParam", __LINE__);
  return KORCrvParam(_low, _reference);
}

KORCrvParam KORCrvLimits::GetEndParam() const
{
  if (_empty)
    KORCrvLimitsRaiseEmpty("GetEndParam", __LINE__);
  return KORCrvParam(_high, _reference);
}

void KORCrvLimits::GetExtremities(KORCrvParam& oLow, KORCrvParam& oHigh) const
{
  if (_empty)
    KORCrvLimitsRaiseEmpty("GetExtremities", __LINE__);
  oLow.SetParam(_low, _reference);
  oHigh.SetParam(_high, _reference);
}

double KORCrvLimits::GetLowParam() const
{
  if (_empty)
    KORCrvLimitsRaiseEmpty("GetLowParam", __LINE__);
  return _reference->ComputeGlobalParam(_low);
}

double KORCrvLimits::GetHighParam() const
{
  if (_empty)
    KORCrvLimitsRaiseEmpty("GetHighParam", __LINE__);
  return _reference->ComputeGlobalParam(_high);
}

void KORCrvLimits::GetExtremities(double& oLow, double& oHigh) const
{
  if (_empty)
    KORCrvLimitsRaiseEmpty("GetExtremities", __LINE__);
  oLow = _reference->ComputeGlobalParam(_low);
  oHigh = _reference->ComputeGlobalParam(_high);
}

void KORCrvLimits::GetLocalExtremities(double& oLowLocal, double& oHighLocal, long& oLowArc, long& oHighArc) const
{
  if (_empty)
    KORCrvLimitsRaiseEmpty("GetLocalExtremities", __LINE__);
  oLowLocal = _low.localParam;
  oHighLocal = _high.localParam;
  oLowArc = _low.arcNumber;
  oHighArc = _high.arcNumber;
}

double KORCrvLimits::DistanceTo(const KORCrvParam& iParam) const
{
  const KORParamData& param = iParam.GetParamData();
  if (param.arcNumber < _low.arcNumber)
    return _reference->ComputeGlobalParam(_low) - iParam.GetParam();
  if (param.arcNumber > _high.arcNumber)
    return iParam.GetParam() - _reference->ComputeGlobalParam(_high);
  if (param.arcNumber == _low.arcNumber && param.arcNumber == _high.arcNumber)
  {
    if (param.localParam < _low.localParam)
      return _low.localParam - param.localParam;
    if (param.localParam > _high.localParam)
      return param.localParam - _high.localParam;
    return 0.0;
  }
  const double global = iParam.GetParam();
  const double low = _reference->ComputeGlobalParam(_low);
  const double high = _reference->ComputeGlobalParam(_high);
  if (global < low)
    return low - global;
  if (global > high)
    return global - high;
  return 0.0;
}

long KORCrvLimits::operator==(const KORCrvLimits& iOther) const
{
  if (_empty || iOther._empty)
    return (_empty && iOther._empty) ? 1 : 0;
  return (KORParamOrder::IsSame(_low, iOther._low) && KORParamOrder::IsSame(_high, iOther._high)) ? 1 : 0;
}

long KORCrvLimits::operator!=(const KORCrvLimits& iOther) const
{
  return (*this == iOther) ? 0 : 1;
}

void KORCrvLimits::SetToIntersection(const KORCrvLimits& iLimits1, const KORCrvLimits& iLimits2)
{
  const KORCrvParamReference* reference = iLimits1._reference;
  if (iLimits1._empty || iLimits2._empty || KORParamOrder::IsLess(iLimits2._high, iLimits1._low) ||
      KORParamOrder::IsLess(iLimits1._high, iLimits2._low))
  {
    _reference = reference;
    _empty = 1;
    return;
  }
  const KORParamData low = KORParamOrder::IsLess(iLimits2._low, iLimits1._low) ? iLimits1._low : iLimits2._low;
  const KORParamData high = KORParamOrder::IsLess(iLimits2._high, iLimits1._high) ? iLimits2._high : iLimits1._high;
  _low = low;
  _high = high;
  _empty = 0;
  _reference = reference;
}

void KORCrvLimits::SetToUnion(const KORCrvLimits& iLimits1, const KORCrvLimits& iLimits2)
{
  const KORCrvParamReference* reference = iLimits1._reference;
  if (iLimits1._empty || iLimits2._empty)
  {
    const KORCrvLimits& kept = iLimits1._empty ? iLimits2 : iLimits1;
    const KORParamData low = kept._low;
    const KORParamData high = kept._high;
    _empty = kept._empty;
    _low = low;
    _high = high;
    _reference = reference;
    return;
  }
  const KORParamData low = KORParamOrder::IsLess(iLimits1._low, iLimits2._low) ? iLimits1._low : iLimits2._low;
  const KORParamData high = KORParamOrder::IsLess(iLimits2._high, iLimits1._high) ? iLimits1._high : iLimits2._high;
  _low = low;
  _high = high;
  _empty = 0;
  _reference = reference;
}

void KORCrvLimits::AddInside(const KORCrvParam& iParam)
{
  _reference = iParam.GetReference();
  const KORParamData& param = iParam.GetParamData();
  if (_empty)
  {
    _low = param;
    _high = param;
    _empty = 0;
    return;
  }
  if (KORParamOrder::IsLess(param, _low))
    _low = param;
  else if (KORParamOrder::IsLess(_high, param))
    _high = param;
}

void KORCrvLimits::AddInside(double iGlobal)
{
  if (_empty)
  {
    _low.arcNumber = 1;
    _reference->ComputeLocalPosition(iGlobal, _low);
    _high = _low;
    _empty = 0;
    return;
  }
  KORParamData param;
  _reference->ComputeLocalPosition(iGlobal, param);
  if (KORParamOrder::IsLess(param, _low))
    _low = param;
  else if (KORParamOrder::IsLess(_high, param))
    _high = param;
}

void KORCrvLimits::AddInside(const KORCrvLimits& iOther)
{
  _reference = iOther._reference;
  if (iOther._empty)
    return;
  if (_empty)
  {
    _low = iOther._low;
    _high = iOther._high;
    _empty = iOther._empty;
    return;
  }
  if (KORParamOrder::IsLess(iOther._low, _low))
    _low = iOther._low;
  if (KORParamOrder::IsLess(_high, iOther._high))
    _high = iOther._high;
}

long KORCrvLimits::IsIntersecting(const KORCrvLimits& iOther) const
{
  if (_empty || iOther._empty)
    return 0;
  if (KORParamOrder::IsLess(iOther._high, _low) || KORParamOrder::IsLess(_high, iOther._low))
    return 0;
  return 1;
}

long KORCrvLimits::IsContaining(const KORCrvParam& iParam) const
{
  if (_empty)
    return 0;
  const KORParamData& param = iParam.GetParamData();
  return (KORParamOrder::IsLess(param, _low) || KORParamOrder::IsLess(_high, param)) ? 0 : 1;
}

long KORCrvLimits::IsContaining(const KORCrvParam& iParam, double iTolerance) const
{
  if (_empty)
    return 0;
  const double global = iParam.GetParam();
  return (GetLowParam() - iTolerance <= global && global <= GetHighParam() + iTolerance) ? 1 : 0;
}

long KORCrvLimits::IsContaining(const KORCrvLimits& iOther) const
{
  if (_empty || iOther._empty)
    return 0;
  return (KORParamOrder::IsLess(iOther._low, _low) || KORParamOrder::IsLess(_high, iOther._high)) ? 0 : 1;
}

long KORCrvLimits::IsContaining(const KORCrvLimits& iOther, double iTolerance) const
{
  if (_empty || iOther._empty)
    return 0;
  return (iOther.GetLowParam() >= GetLowParam() - iTolerance && iOther.GetHighParam() <= GetHighParam() + iTolerance)
           ? 1
           : 0;
}

void KORCrvLimits::GetEquivalentLimits(const KORCrvLimits& iLimitsA, const KORCrvLimits& iLimitsB,
                                       KORCrvLimits& oLimits) const
{
  if (iLimitsA._empty)
  {
    oLimits._reference = _reference;
    oLimits._empty = 1;
    KORCrvLimitsRaiseEmpty("GetEquivalentLimits", __LINE__);
  }
  if (_empty || iLimitsB._empty)
  {
    oLimits._reference = _reference;
    oLimits._empty = 1;
    return;
  }
  if (iLimitsA == iLimitsB)
  {
    oLimits = *this;
    return;
  }
  double lowA = 0.0;
  double highA = 0.0;
  iLimitsA.GetExtremities(lowA, highA);
  double lowB = 0.0;
  double highB = 0.0;
  iLimitsB.GetExtremities(lowB, highB);
  double low = 0.0;
  double high = 0.0;
  GetExtremities(low, high);
  const double scale = (high - low) / (highA - lowA);
  KORParamData newLow;
  KORParamData newHigh;
  _reference->ComputeLocalPosition(low + (lowB - lowA) * scale, newLow);
  _reference->ComputeLocalPosition(low + scale * (highB - lowA), newHigh);
  oLimits._low = newLow;
  oLimits._high = newHigh;
  oLimits._empty = 0;
  oLimits._reference = _reference;
}

void KORCrvLimits::GetEquivalentParam(const KORCrvLimits& iLimitsA, const KORCrvParam& iParam,
                                      KORCrvParam& oParam) const
{
  if (iLimitsA._empty)
    KORCrvLimitsRaiseEmpty("GetEquivalentParam", __LINE__);
  if (_empty)
    return;
  double lowA = 0.0;
  double highA = 0.0;
  iLimitsA.GetExtremities(lowA, highA);
  double low = 0.0;
  double high = 0.0;
  GetExtremities(low, high);
  KORParamData located;
  _reference->ComputeLocalPosition(low + (high - low) * (iParam.GetParam() - lowA) / (highA - lowA), located);
  oParam.SetParam(located, _reference);
}

void KORCrvLimits::GetEquivalentParam(const KORSurLimits& iSurLimits, const KORSurParam& iSurParam,
                                      KORIsoParameter iIso, KORCrvParam& oParam) const
{
  KORSurParam low;
  KORSurParam high;
  iSurLimits.GetLow(low);
  iSurLimits.GetHigh(high);
  double start = 0.0;
  double end = 0.0;
  double value = 0.0;
  if (iIso == KORIsoParameterU)
  {
    start = low.GetParamV();
    end = high.GetParamV();
    value = iSurParam.GetParamV();
  }
  else if (iIso == KORIsoParameterV)
  {
    start = low.GetParamU();
    end = high.GetParamU();
    value = iSurParam.GetParamU();
  }
  else
    return;
  oParam.SetParam((value - start) / (end - start), *this);
}

void KORCrvLimits::GetEquivalentLimits(const KORSurLimits& iSurLimits1, const KORSurLimits& iSurLimits2,
                                       KORIsoParameter iIso, KORCrvLimits& oLimits) const
{
  KORSurParam corner;
  KORCrvParam param;
  iSurLimits2.GetLow(corner);
  GetEquivalentParam(iSurLimits1, corner, iIso, param);
  oLimits.SetLow(param);
  iSurLimits2.GetHigh(corner);
  GetEquivalentParam(iSurLimits1, corner, iIso, param);
  oLimits.SetHigh(param);
}
