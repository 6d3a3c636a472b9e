#include "KORAdjustedMapX.h"

#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORCurve.h"
#include "KORGeoThrow.h"
#include "Mappings/KORMapXTools.h"

KORAdjustedMapX::KORAdjustedMapX(KORMapX* iInner, const KORCrvParam& iR0, const KORCrvParam& iR1,
                                 const KORCrvParam& iC0, const KORCrvParam& iC1)
  : KORMapX(iInner->GetRefCurve())
  , _inner(iInner)
  , _r0(0.0)
  , _r1(0.0)
  , _c0(0.0)
  , _c1(0.0)
  , _newR0(iR0.GetParam())
  , _newR1(iR1.GetParam())
  , _newC0(iC0.GetParam())
  , _newC1(iC1.GetParam())
{
  const KORCurve* refCurve = _inner->GetRefCurve();
  const KORCurve* curve = _inner->GetCurve();
  KORCrvLimits limits;
  _inner->GetLimits(curve, limits);
  double low = 0.0;
  double high = 0.0;
  limits.GetExtremities(low, high);
  _r0 = InnerEquivalent(curve, low, 1);
  _r1 = InnerEquivalent(curve, high, 1);
  _c0 = InnerEquivalent(refCurve, _r0, 1);
  _c1 = InnerEquivalent(refCurve, _r1, 1);
}

KORAdjustedMapX::KORAdjustedMapX(const KORAdjustedMapX* iOther)
  : KORAdjustedMapX(iOther, iOther->_inner->Duplicate())
{
}

KORAdjustedMapX::KORAdjustedMapX(const KORAdjustedMapX* iOther, KORMapX* iInner)
  : KORMapX(iInner->GetRefCurve())
  , _inner(iInner)
  , _r0(iOther->_r0)
  , _r1(iOther->_r1)
  , _c0(iOther->_c0)
  , _c1(iOther->_c1)
  , _newR0(iOther->_newR0)
  , _newR1(iOther->_newR1)
  , _newC0(iOther->_newC0)
  , _newC1(iOther->_newC1)
{
}

KORAdjustedMapX::~KORAdjustedMapX() { delete _inner; }

short KORAdjustedMapX::GetOrientation() const { return _inner->GetOrientation(); }

const KORCurve* KORAdjustedMapX::GetRefCurve() const { return _inner->GetRefCurve(); }

const KORCurve* KORAdjustedMapX::GetCurve() const { return _inner->GetCurve(); }

const KORCurve* KORAdjustedMapX::OtherCurve(const KORCurve* iCurve) const { return _inner->OtherCurve(iCurve); }

double KORAdjustedMapX::GetMaxGap() const { return _inner->GetMaxGap(); }

short KORAdjustedMapX::IsContaining(const KORCurve* iCurve) const { return _inner->IsContaining(iCurve); }

KORMapX* KORAdjustedMapX::CreateComposition(const KORMapX* iOther) const
{
  return _inner->CreateComposition(iOther);
}

void KORAdjustedMapX::GetEquivalentParam(const KORCurve* iCurve, const KORCrvParam& iParam, KORCrvParam& oParam,
                                         short iOrientation) const
{
  const KORCurve* other = OtherCurve(iCurve);
  const double value = GetEquivalentDouble(iCurve, iParam.GetParam(), iOrientation);
  oParam.SetParam(value, other->GetParamReference());
}

KORMapX* KORAdjustedMapX::Duplicate() const { return new KORAdjustedMapX(this); }

KORMapX* KORAdjustedMapX::Clone(KORCloneManager& ioManager) const
{
  return new KORAdjustedMapX(this, _inner->Clone(ioManager));
}

double KORAdjustedMapX::GetEquivalentDouble(const KORCurve* iCurve, double iValue, short iOrientation) const
{
  if (iCurve == _inner->GetRefCurve())
  {
    const double inner = _r0 + (_r1 - _r0) * (iValue - _newR0) / (_newR1 - _newR0);
    const double onCurve = InnerEquivalent(iCurve, inner, iOrientation);
    return _newC0 + (_newC1 - _newC0) * (onCurve - _c0) / (_c1 - _c0);
  }
  if (iCurve == _inner->GetCurve())
  {
    const double inner = _c0 + (_c1 - _c0) * (iValue - _newC0) / (_newC1 - _newC0);
    const double onRef = InnerEquivalent(iCurve, inner, iOrientation);
    return _newR0 + (_newR1 - _newR0) * (onRef - _r0) / (_r1 - _r0);
  }
  KORGeoThrowInputError(0x20019);
}

double KORAdjustedMapX::InnerEquivalent(const KORCurve* iFrom, double iValue, short iOrientation) const
{
  KORCrvParam result;
  _inner->GetEquivalentParam(iFrom, KORMapXTools::ParamOn(iFrom, iValue), result, iOrientation);
  return result.GetParam();
}
