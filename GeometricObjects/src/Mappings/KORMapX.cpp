#include "KORMapX.h"

#include "KORCloneManager.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORCurve.h"
#include "KORGeoThrow.h"
#include "KORIdentityMapX.h"
#include "KORMathConstants.h"
#include "KORMathLinearX.h"
#include "Mappings/KORMapXTools.h"

#include <memory>

KORMapX::KORMapX(const KORCurve* iRefCurve) : _refCurve(iRefCurve) {}

KORMapX::KORMapX(const KORMapX* iOther) : _refCurve(iOther->_refCurve) {}

KORMapX::~KORMapX() = default;

void KORMapX::SetLimits(const KORCurve*, const KORCrvLimits&) {}

void KORMapX::GetLimits(const KORCurve* iCurve, KORCrvParam& oLow, KORCrvParam& oHigh) const
{
  KORCrvLimits limits;
  GetLimits(iCurve, limits);
  limits.GetExtremities(oLow, oHigh);
}

void KORMapX::GetLimits(const KORCurve* iCurve, KORCrvLimits& oLimits) const
{
  if (iCurve != _refCurve)
    KORGeoThrowInputError(0x20019);
  _refCurve->GetMaxLimits(oLimits);
}

void KORMapX::GetMappingLimits(const KORCurve*, double& oLow, double& oHigh) const
{
  oLow = -KORMathInfinite;
  oHigh = KORMathInfinite;
}

KORMathFunctionX* KORMapX::CreateFunctionX(short) const { return new KORMathLinearX(0.0, 1.0); }

short KORMapX::GetOrientation() const { return 1; }

double KORMapX::GetMaxGap() const { return 0.0; }

double KORMapX::ComputeMaxGap() { return 0.0; }

int KORMapX::IsATypeOf(KORMapX::Type iType) const { return GetType() == iType ? 1 : 0; }

KORMapX::Type KORMapX::GetType() const { return KORMapXUndefined; }

void KORMapX::Stream(KORTOVStream&) const {}

void KORMapX::UnStream(KORTOVStream&) {}

void KORMapX::GetEquivalentParam(const KORCurve* iCurve, const KORCrvParam& iParam, KORCrvParam& oParam,
                                 short iOrientation) const
{
  const double value = GetEquivalentDouble(iCurve, iParam.GetParam(), iOrientation);
  oParam.SetParam(value, iCurve->GetParamReference());
}

const KORCurve* KORMapX::GetRefCurve() const { return _refCurve; }

const KORCurve* KORMapX::GetCurve() const { return nullptr; }

const KORCurve* KORMapX::OtherCurve(const KORCurve* iCurve) const
{
  if (iCurve == GetRefCurve())
    return GetCurve();
  if (iCurve == GetCurve())
    return GetRefCurve();
  KORGeoThrowInputError(0x20019);
}

KORMapX* KORMapX::SetCurve(const KORCurve* iOld, const KORCurve* iNew, const KORMathTransformation1D*)
{
  if (iOld != _refCurve)
    KORGeoThrowInputError(0x20019);
  _refCurve = iNew;
  return this;
}

void KORMapX::SetCurves(const KORCurve* iRefCurve, const KORCurve*)
{
  if (iRefCurve)
    _refCurve = iRefCurve;
}

void KORMapX::Invert() {}

KORMapX* KORMapX::Duplicate() const { return new KORMapX(this); }

KORMapX* KORMapX::Clone(KORCloneManager& ioManager) const
{
  KORMapX* copy = Duplicate();
  copy->_refCurve = KORMapXTools::ImageOf(ioManager, _refCurve);
  return copy;
}

KORMapX* KORMapX::CreateComposition(const KORMapX* iOther) const
{
  const bool otherIsHigher = iOther->GetType() > GetType();
  std::unique_ptr<KORMapX> duplicate(otherIsHigher ? iOther->Duplicate() : Duplicate());
  const KORMapX* partner = otherIsHigher ? this : iOther;

  const short onRef = duplicate->IsContaining(partner->GetRefCurve());
  const short onCurve = duplicate->IsContaining(partner->GetCurve());
  if (onRef + onCurve == 0)
    KORGeoThrowInputError(0x20019);

  if (onRef + onCurve == 3)
  {
    // Both curves shared: the two mappings relate the same curves.
    const KORCurve* refCurve = GetRefCurve();
    const KORCurve* curve = GetCurve();
    KORCrvLimits mine;
    KORCrvLimits others;
    KORCrvLimits refLimits;
    KORCrvLimits curveLimits;
    GetLimits(refCurve, mine);
    iOther->GetLimits(refCurve, others);
    refLimits.SetToIntersection(mine, others);
    GetLimits(curve, mine);
    iOther->GetLimits(curve, others);
    curveLimits.SetToIntersection(mine, others);
    return new KORIdentityMapX(refCurve, refLimits, curve, curveLimits, GetMaxGap() + iOther->GetMaxGap());
  }

  const KORCurve* shared = onCurve != 0 ? partner->GetCurve() : partner->GetRefCurve();
  if (onRef + onCurve == 1)
    duplicate->Invert();
  duplicate->Compose(partner, shared);
  if (otherIsHigher)
    duplicate->Invert();
  return duplicate.release();
}

short KORMapX::IsContaining(const KORCurve* iCurve) const { return iCurve == _refCurve ? 1 : 0; }

KORMapX* KORMapX::Simplify() { return this; }

void KORMapX::Dump(KORTOVOutput&) const {}

void KORMapX::AdjustLimits() {}

void KORMapX::Compose(const KORMapX* iOther, const KORCurve*)
{
  KORCrvLimits mine;
  KORCrvLimits others;
  KORCrvLimits common;
  GetLimits(_refCurve, mine);
  iOther->GetLimits(_refCurve, others);
  common.SetToIntersection(mine, others);
  SetLimits(_refCurve, common);
}

double KORMapX::GetEquivalentDouble(const KORCurve* iCurve, double iValue, short) const
{
  KORCrvLimits limits;
  GetLimits(iCurve, limits);
  double low = 0.0;
  double high = 0.0;
  limits.GetExtremities(low, high);
  return KORMapXTools::Clamp(iValue, low, high);
}

double KORMapX::EquivalentDoubleOf(const KORMapX* iMap, const KORCurve* iCurve, double iValue, short iOrientation)
{
  return iMap->GetEquivalentDouble(iCurve, iValue, iOrientation);
}

void KORMapX::ComposeOf(KORMapX* ioMap, const KORMapX* iOther, const KORCurve* iShared)
{
  ioMap->Compose(iOther, iShared);
}

KORMapX* KORMapX::SimplifyNew(KORMapX* iMap)
{
  KORMapX* simpler = iMap->Simplify();
  if (simpler != iMap)
    delete iMap;
  return simpler;
}
