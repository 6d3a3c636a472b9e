#include "KORIdentityMapX.h"

#include "KORCrvLimits.h"
#include "KORCurve.h"
#include "KORGeoThrow.h"
#include "KORMathConstants.h"
#include "KORMathTransformation1D.h"
#include "KORTOVOutput.h"
#include "KORTOVRecordValues.h"
#include "KORTOVStream.h"
#include "Mappings/KORMapXTools.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace
{
void IdentityMapXOrder(double& ioLow, double& ioHigh)
{
  if (ioLow > ioHigh)
    std::swap(ioLow, ioHigh);
}
} // namespace

KORIdentityMapX::KORIdentityMapX(const KORCurve* iRefCurve, const KORCrvLimits& iRefLimits, const KORCurve* iCurve,
                                 const KORCrvLimits& iCurveLimits, double iMaxGap)
  : KORTrivialMapX(iRefCurve, iRefLimits, iCurve, iMaxGap), _curveLow(0.0), _curveHigh(0.0)
{
  iCurveLimits.GetExtremities(_curveLow, _curveHigh);
  IdentityMapXOrder(_curveLow, _curveHigh);
}

KORIdentityMapX::KORIdentityMapX(const KORCurve* iRefCurve, double iRefLow, double iRefHigh, const KORCurve* iCurve,
                                 double iLow, double iHigh, double iMaxGap)
  : KORTrivialMapX(iRefCurve, iRefLow, iRefHigh, iCurve, iMaxGap), _curveLow(iLow), _curveHigh(iHigh)
{
  IdentityMapXOrder(_curveLow, _curveHigh);
}

KORIdentityMapX::KORIdentityMapX(const KORIdentityMapX* iOther)
  : KORTrivialMapX(iOther), _curveLow(iOther->_curveLow), _curveHigh(iOther->_curveHigh)
{
}

KORIdentityMapX::~KORIdentityMapX() = default;

KORMapX::Type KORIdentityMapX::GetType() const { return KORMapXIdentity; }

void KORIdentityMapX::Stream(KORTOVStream& ioStream) const
{
  KORTrivialMapX::Stream(ioStream);
  ioStream.WriteDouble(_curveLow);
  ioStream.WriteDouble(_curveHigh);
}

void KORIdentityMapX::UnStream(KORTOVStream& ioStream) { SetIdentityRecord(ReadIdentityRecord(ioStream)); }

KORIdentityMapX::IdentityRecord KORIdentityMapX::ReadIdentityRecord(KORTOVStream& ioStream)
{
  IdentityRecord record;
  for (double* value : {&record.low, &record.high, &record.maxGap, &record.curveLow, &record.curveHigh})
    *value = KORTOVRecordValues::ReadFinite(ioStream);
  return record;
}

void KORIdentityMapX::SetIdentityRecord(const IdentityRecord& iRecord)
{
  _low = iRecord.low;
  _high = iRecord.high;
  _maxGap = iRecord.maxGap;
  _curveLow = iRecord.curveLow;
  _curveHigh = iRecord.curveHigh;
}

KORMapX* KORIdentityMapX::SetCurve(const KORCurve* iOld, const KORCurve* iNew, const KORMathTransformation1D* iChange)
{
  if (!iChange || GetType() <= KORMapXIdentity)
    return KORTrivialMapX::SetCurve(iOld, iNew, iChange);
  return SetCurveInPlace(iOld, iNew, *iChange);
}

KORMapX* KORIdentityMapX::SetCurveInPlace(const KORCurve* iOld, const KORCurve* iNew,
                                          const KORMathTransformation1D& iChange)
{
  if (iOld == _refCurve)
  {
    _low = iChange * _low;
    _high = iChange * _high;
    IdentityMapXOrder(_low, _high);
  }
  else if (iOld == _curve)
  {
    _curveLow = iChange * _curveLow;
    _curveHigh = iChange * _curveHigh;
    IdentityMapXOrder(_curveLow, _curveHigh);
  }
  else
    KORGeoThrowInputError(0x20019);
  ReplaceCurve(iOld, iNew);
  return Simplify();
}

void KORIdentityMapX::Invert() { InvertIdentity(); }

void KORIdentityMapX::InvertIdentity()
{
  std::swap(_refCurve, _curve);
  std::swap(_low, _curveLow);
  std::swap(_high, _curveHigh);
}

KORMapX* KORIdentityMapX::Duplicate() const { return new KORIdentityMapX(this); }

KORMapX* KORIdentityMapX::Simplify()
{
  if (std::fabs(_curveLow - _low) < KOREpsg && std::fabs(_curveHigh - _high) < KOREpsg)
    return new KORTrivialMapX(_refCurve, _low, _high, _curve, _maxGap);
  return this;
}

void KORIdentityMapX::Dump(KORTOVOutput& ioOutput) const
{
  ioOutput << "Identity mapping (Identity, with different limits)" << KORTOVOutput::endl;
}

void KORIdentityMapX::AdjustLimits()
{
  const double low = std::max(_low, _curveLow);
  const double high = std::min(_high, _curveHigh);
  _low = _curveLow = low;
  _high = _curveHigh = high;
}

void KORIdentityMapX::Compose(const KORMapX* iOther, const KORCurve* iShared)
{
  const KORCurve* newCurve = iOther->OtherCurve(iShared);
  KORCrvLimits others;
  iOther->GetLimits(newCurve, others);
  others.GetExtremities(_curveLow, _curveHigh);
  _curve = newCurve;
  _maxGap += iOther->GetMaxGap();
}

double KORIdentityMapX::GetEquivalentDouble(const KORCurve* iCurve, double iValue, short iOrientation) const
{
  if (iCurve == _refCurve)
    return KORMapXTools::Clamp(GetEquivalentParamOnCurve(iValue, iOrientation), _curveLow, _curveHigh);
  if (iCurve == _curve)
    return KORMapXTools::Clamp(GetEquivalentParamOnRefCurve(iValue, iOrientation), _low, _high);
  KORGeoThrowInputError(0x20019);
}

void KORIdentityMapX::GetRange(const KORCurve* iCurve, double& oLow, double& oHigh) const
{
  if (iCurve == _refCurve)
  {
    oLow = _low;
    oHigh = _high;
  }
  else if (iCurve == _curve)
  {
    oLow = _curveLow;
    oHigh = _curveHigh;
  }
  else
    KORGeoThrowInputError(0x20019);
}

void KORIdentityMapX::SetRange(const KORCurve* iCurve, double iLow, double iHigh)
{
  if (iCurve == _refCurve)
  {
    _low = iLow;
    _high = iHigh;
  }
  else if (iCurve == _curve)
  {
    _curveLow = iLow;
    _curveHigh = iHigh;
  }
  else
    KORGeoThrowInputError(0x20019);
}

double KORIdentityMapX::GetEquivalentParamOnRefCurve(double iValue, short) const { return iValue; }

double KORIdentityMapX::GetEquivalentParamOnCurve(double iValue, short) const { return iValue; }
