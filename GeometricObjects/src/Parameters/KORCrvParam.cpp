#include "KORCrvParam.h"

#include "KORCrvLimits.h"
#include "KORMathConstants.h"
#include "KORParamOrder.h"

#include <cmath>

KORCrvParam::KORCrvParam(double iGlobal, const KORCrvParamReference* iReference) : _reference(iReference)
{
  _reference->ComputeLocalPosition(iGlobal, _data);
}

KORCrvParam::KORCrvParam(double iGlobal, const KORCrvParam& iOther) : KORCrvParam(iGlobal, iOther._reference) {}

KORCrvParam::KORCrvParam(long iArcNumber, const double& iLocal, const KORCrvParam& iOther)
  : _data{iLocal, iArcNumber}, _reference(iOther._reference)
{
}

KORCrvParam::KORCrvParam(const KORParamData& iData, void*, const KORCrvParamReference* iReference)
  : _data(iData), _reference(iReference)
{
}

KORCrvParam::KORCrvParam(double iRatio, const KORCrvParam& iParam1, const KORCrvParam& iParam2)
{
  SetParam(iRatio, iParam1, iParam2);
}

KORCrvParam::KORCrvParam(double iRatio, const KORCrvLimits& iLimits)
{
  SetParam(iRatio, iLimits);
}

void KORCrvParam::SetParam(const KORCrvParam& iOther)
{
  *this = iOther;
}

void KORCrvParam::SetParam(double iRatio, const KORCrvParam& iParam1, const KORCrvParam& iParam2)
{
  if (iRatio == 0.0)
  {
    *this = iParam1;
    return;
  }
  if (iRatio == 1.0)
  {
    *this = iParam2;
    return;
  }
  const KORCrvParamReference* reference = iParam1._reference;
  KORParamData result;
  if (iParam1._data.arcNumber == iParam2._data.arcNumber)
    result = KORParamData{iRatio * iParam2._data.localParam + (1.0 - iRatio) * iParam1._data.localParam,
                          iParam1._data.arcNumber};
  else
    reference->ComputeBarycenter(iParam1._data, iParam2._data, iRatio, result);
  _reference = reference;
  _data = result;
}

void KORCrvParam::SetParam(double iRatio, const KORCrvLimits& iLimits)
{
  _reference = iLimits.GetReference();
  if (iRatio == 0.0)
  {
    iLimits.GetLow(*this);
    return;
  }
  if (iRatio == 1.0)
  {
    iLimits.GetHigh(*this);
    return;
  }
  KORCrvParam low;
  KORCrvParam high;
  iLimits.GetLow(low);
  iLimits.GetHigh(high);
  if (low._data.arcNumber == high._data.arcNumber && iRatio > 0.0 && iRatio < 1.0)
  {
    _data = KORParamData{(1.0 - iRatio) * low._data.localParam + iRatio * high._data.localParam,
                         low._data.arcNumber};
    return;
  }
  KORParamData result;
  _reference->ComputeBarycenter(low._data, high._data, iRatio, result);
  _data = result;
}

void KORCrvParam::SetParam(double iGlobal)
{
  _reference->ComputeLocalPosition(iGlobal, _data);
}

void KORCrvParam::SetParam(double iGlobal, const KORCrvParamReference* iReference)
{
  _reference = iReference;
  _reference->ComputeLocalPosition(iGlobal, _data);
}

double KORCrvParam::GetParam() const
{
  return _reference->ComputeGlobalParam(_data);
}

long KORCrvParam::operator<(const KORCrvParam& iOther) const
{
  return KORParamOrder::IsLess(_data, iOther._data) ? 1 : 0;
}

long KORCrvParam::operator<=(const KORCrvParam& iOther) const
{
  return KORParamOrder::IsLess(iOther._data, _data) ? 0 : 1;
}

long KORCrvParam::operator>(const KORCrvParam& iOther) const
{
  return KORParamOrder::IsLess(iOther._data, _data) ? 1 : 0;
}

long KORCrvParam::operator>=(const KORCrvParam& iOther) const
{
  return KORParamOrder::IsLess(_data, iOther._data) ? 0 : 1;
}

long KORCrvParam::operator==(const KORCrvParam& iOther) const
{
  if (_data.arcNumber != iOther._data.arcNumber)
    return 0;
  if (_data.localParam == iOther._data.localParam)
    return 1;
  return std::fabs(GetParam() - iOther.GetParam()) < KOREpsilon ? 1 : 0;
}

long KORCrvParam::operator!=(const KORCrvParam& iOther) const
{
  return std::fabs(GetParam() - iOther.GetParam()) >= KOREpsilon ? 1 : 0;
}

double KORCrvParam::operator-(const KORCrvParam& iOther) const
{
  return _reference->SubstractLocalParam(_data, iOther._data);
}

KORCrvParam& KORCrvParam::operator+=(double iDelta)
{
  KORParamData result;
  _reference->AddGlobalToLocal(_data, iDelta, result);
  _data = result;
  return *this;
}

