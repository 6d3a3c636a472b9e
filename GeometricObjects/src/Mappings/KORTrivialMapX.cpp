#include "KORTrivialMapX.h"

#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORCurve.h"
#include "KORCurvePointAt.h"
#include "KORGeoThrow.h"
#include "KORLinearMapX.h"
#include "KORMathPoint.h"
#include "KORMathTransformation1D.h"
#include "KORTOVOutput.h"
#include "KORTOVRecordValues.h"
#include "KORTOVStream.h"
#include "Mappings/KORMapXTools.h"

#include <algorithm>
#include <utility>

KORTrivialMapX::KORTrivialMapX(const KORCurve* iRefCurve, const KORCrvLimits& iLimits, const KORCurve* iCurve,
                               double iMaxGap)
  : KORMapX(iRefCurve), _curve(iCurve), _maxGap(iMaxGap), _low(0.0), _high(0.0)
{
  iLimits.GetExtremities(_low, _high);
  if (_low > _high)
    std::swap(_low, _high);
}

KORTrivialMapX::KORTrivialMapX(const KORCurve* iRefCurve, double iLow, double iHigh, const KORCurve* iCurve,
                               double iMaxGap)
  : KORMapX(iRefCurve), _curve(iCurve), _maxGap(iMaxGap), _low(std::min(iLow, iHigh)), _high(std::max(iLow, iHigh))
{
}

KORTrivialMapX::KORTrivialMapX(const KORTrivialMapX* iOther)
  : KORMapX(iOther), _curve(iOther->_curve), _maxGap(iOther->_maxGap), _low(iOther->_low), _high(iOther->_high)
{
}

KORTrivialMapX::~KORTrivialMapX() = default;

void KORTrivialMapX::SetLimits(const KORCurve* iCurve, const KORCrvLimits& iLimits)
{
  double low = 0.0;
  double high = 0.0;
  GetRange(iCurve, low, high);
  iLimits.GetExtremities(low, high);
  SetRange(iCurve, low, high);
}

void KORTrivialMapX::GetLimits(const KORCurve* iCurve, KORCrvParam& oLow, KORCrvParam& oHigh) const
{
  double low = 0.0;
  double high = 0.0;
  GetRange(iCurve, low, high);
  oLow.SetParam(low, iCurve->GetParamReference());
  oHigh.SetParam(high, iCurve->GetParamReference());
}

void KORTrivialMapX::GetLimits(const KORCurve* iCurve, KORCrvLimits& oLimits) const
{
  double low = 0.0;
  double high = 0.0;
  GetRange(iCurve, low, high);
  oLimits = KORCrvLimits(low, high, iCurve->GetParamReference());
}

double KORTrivialMapX::GetMaxGap() const { return _maxGap; }

double KORTrivialMapX::ComputeMaxGap()
{
  double sampled = 0.0;
  if (_curve)
  {
    KORCrvParam low;
    KORCrvParam high;
    GetLimits(_refCurve, low, high);
    // Eleven samples: the ratio is accumulated, 0.1 at a time, while it does not pass 1.
    for (double ratio = 0.0; ratio <= 1.0; ratio += 0.1)
    {
      const KORCrvParam onRef(ratio, low, high);
      KORCrvParam onCurve;
      GetEquivalentParam(_refCurve, onRef, onCurve, 1);
      const double distance =
        KORPointAt(_refCurve, onRef).DistanceTo(KORPointAt(_curve, onCurve));
      sampled = std::max(sampled, distance);
    }
  }
  _maxGap = sampled + KORMapXTools::EdgeCurveGap(_refCurve) + KORMapXTools::EdgeCurveGap(_curve);
  return _maxGap;
}

KORMapX::Type KORTrivialMapX::GetType() const { return KORMapXTrivial; }

void KORTrivialMapX::Stream(KORTOVStream& ioStream) const
{
  ioStream.WriteDouble(_low);
  ioStream.WriteDouble(_high);
  ioStream.WriteDouble(_maxGap);
}

void KORTrivialMapX::UnStream(KORTOVStream& ioStream)
{
  const double low = KORTOVRecordValues::ReadFinite(ioStream);
  const double high = KORTOVRecordValues::ReadFinite(ioStream);
  const double maxGap = KORTOVRecordValues::ReadFinite(ioStream);
  _low = low;
  _high = high;
  _maxGap = maxGap;
}

void KORTrivialMapX::GetEquivalentParam(const KORCurve* iCurve, const KORCrvParam& iParam, KORCrvParam& oParam,
                                        short iOrientation) const
{
  const KORCurve* other = OtherCurve(iCurve);
  const double value = GetEquivalentDouble(iCurve, iParam.GetParam(), iOrientation);
  oParam.SetParam(value, other->GetParamReference());
}

const KORCurve* KORTrivialMapX::GetCurve() const { return _curve; }

KORMapX* KORTrivialMapX::SetCurve(const KORCurve* iOld, const KORCurve* iNew, const KORMathTransformation1D* iChange)
{
  if (!iChange)
  {
    ReplaceCurve(iOld, iNew);
    return this;
  }
  double refLow = 0.0;
  double refHigh = 0.0;
  double low = 0.0;
  double high = 0.0;
  GetRange(_refCurve, refLow, refHigh);
  GetRange(_curve, low, high);
  const double m = iChange->GetMatrix1D();
  const double v = iChange->GetVector1D();
  const KORMathTransformation1D& change = *iChange;
  KORMapX* linear = nullptr;
  if (iOld == _refCurve)
    linear = new KORLinearMapX(iNew, change * refLow, change * refHigh, _curve, low, high, _maxGap, m, v);
  else if (iOld == _curve)
    linear =
      new KORLinearMapX(_refCurve, refLow, refHigh, iNew, change * low, change * high, _maxGap, 1.0 / m, -v / m);
  else
    KORGeoThrowInputError(0x20019);
  return SimplifyNew(linear);
}

void KORTrivialMapX::SetCurves(const KORCurve* iRefCurve, const KORCurve* iCurve)
{
  if (iRefCurve)
    _refCurve = iRefCurve;
  if (iCurve)
    _curve = iCurve;
}

void KORTrivialMapX::Invert() { std::swap(_refCurve, _curve); }

KORMapX* KORTrivialMapX::Duplicate() const { return new KORTrivialMapX(this); }

KORMapX* KORTrivialMapX::Clone(KORCloneManager& ioManager) const
{
  KORMapX* copy = Duplicate();
  const KORCurve* refImage = KORMapXTools::ImageOf(ioManager, _refCurve);
  const KORCurve* curveImage = KORMapXTools::ImageOf(ioManager, _curve);
  copy->SetCurve(_refCurve, refImage, nullptr);
  copy->SetCurve(_curve, curveImage, nullptr);
  return copy;
}

short KORTrivialMapX::IsContaining(const KORCurve* iCurve) const
{
  if (iCurve == _refCurve)
    return 1;
  if (iCurve == _curve)
    return 2;
  return 0;
}

void KORTrivialMapX::Dump(KORTOVOutput& ioOutput) const
{
  ioOutput << "Trivial mapping (Identity, with same limits)" << KORTOVOutput::endl;
}

void KORTrivialMapX::Compose(const KORMapX* iOther, const KORCurve* iShared)
{
  const KORCurve* newCurve = iOther->OtherCurve(iShared);
  KORCrvLimits others;
  iOther->GetLimits(newCurve, others);
  const KORCrvLimits mine(_low, _high, newCurve->GetParamReference());
  KORCrvLimits common;
  common.SetToIntersection(mine, others);
  common.GetExtremities(_low, _high);
  _curve = newCurve;
  _maxGap += iOther->GetMaxGap();
}

double KORTrivialMapX::GetEquivalentDouble(const KORCurve*, double iValue, short) const
{
  return KORMapXTools::Clamp(iValue, _low, _high);
}

void KORTrivialMapX::GetRange(const KORCurve* iCurve, double& oLow, double& oHigh) const
{
  if (iCurve != _refCurve && iCurve != _curve)
    KORGeoThrowInputError(0x20019);
  oLow = _low;
  oHigh = _high;
}

void KORTrivialMapX::SetRange(const KORCurve* iCurve, double iLow, double iHigh)
{
  if (iCurve != _refCurve && iCurve != _curve)
    KORGeoThrowInputError(0x20019);
  _low = iLow;
  _high = iHigh;
}

void KORTrivialMapX::ReplaceCurve(const KORCurve* iOld, const KORCurve* iNew)
{
  if (iOld == _refCurve)
    _refCurve = iNew;
  else if (iOld == _curve)
    _curve = iNew;
  else
    KORGeoThrowInputError(0x20019);
}
