#include "KORLinearMapX.h"

#include "KORCrvLimits.h"
#include "KORCurve.h"
#include "KORGeoThrow.h"
#include "KORMathConstants.h"
#include "KORMathLinearX.h"
#include "KORMathTransformation1D.h"
#include "KORTOVOutput.h"
#include "KORTOVRecordValues.h"
#include "KORTOVStream.h"

#include <cmath>

namespace
{
// A value as dumps print it: to the nearest multiple of KOREpsg, and 0 when not above it.
double LinearMapXDumpValue(double iValue)
{
  if (std::fabs(iValue) <= KOREpsg)
    return 0.0;
  return std::round(iValue / KOREpsg) * KOREpsg;
}
} // namespace

KORLinearMapX::KORLinearMapX(const KORCurve* iRefCurve, const KORCrvLimits& iRefLimits, const KORCurve* iCurve,
                             const KORCrvLimits& iCurveLimits, double iMaxGap, double iScale, double iShift)
  : KORIdentityMapX(iRefCurve, iRefLimits, iCurve, iCurveLimits, iMaxGap), _scale(iScale), _shift(iShift)
{
}

KORLinearMapX::KORLinearMapX(const KORCurve* iRefCurve, double iRefLow, double iRefHigh, const KORCurve* iCurve,
                             double iLow, double iHigh, double iMaxGap, double iScale, double iShift)
  : KORIdentityMapX(iRefCurve, iRefLow, iRefHigh, iCurve, iLow, iHigh, iMaxGap), _scale(iScale), _shift(iShift)
{
}

KORLinearMapX::KORLinearMapX(const KORCurve* iRefCurve, const KORCrvLimits& iRefLimits, const KORCurve* iCurve,
                             const KORCrvLimits& iCurveLimits, double iMaxGap, double iR1, double iC1, double iR2,
                             double iC2)
  : KORIdentityMapX(iRefCurve, iRefLimits, iCurve, iCurveLimits, iMaxGap), _scale(1.0), _shift(0.0)
{
  Set(iR1, iC1, iR2, iC2);
}

KORLinearMapX::KORLinearMapX(const KORCurve* iRefCurve, const KORCrvLimits& iRefLimits, const KORCurve* iCurve,
                             const KORCrvLimits& iCurveLimits, double iMaxGap, short iOrientation)
  : KORIdentityMapX(iRefCurve, iRefLimits, iCurve, iCurveLimits, iMaxGap), _scale(1.0), _shift(0.0)
{
  if (iOrientation >= 0)
    Set(_low, _curveLow, _high, _curveHigh);
  else
    Set(_low, _curveHigh, _high, _curveLow);
}

KORLinearMapX::KORLinearMapX(const KORLinearMapX* iOther)
  : KORIdentityMapX(iOther), _scale(iOther->_scale), _shift(iOther->_shift)
{
}

KORLinearMapX::~KORLinearMapX() = default;

void KORLinearMapX::Set(double iScale, double iShift)
{
  _scale = iScale;
  _shift = iShift;
}

void KORLinearMapX::Set(double iR1, double iC1, double iR2, double iC2)
{
  if (iC1 == iC2)
    KORGeoThrowInputError(0x20019);
  _scale = (iR2 - iR1) / (iC2 - iC1);
  _shift = iR1 - iC1 * _scale;
}

double KORLinearMapX::GetScale(short iInverse) const { return iInverse ? 1.0 / _scale : _scale; }

double KORLinearMapX::GetShift(short iInverse) const { return iInverse ? -(_shift / _scale) : _shift; }

KORMathFunctionX* KORLinearMapX::CreateFunctionX(short iOrientation) const
{
  return new KORMathLinearX(GetShift(iOrientation), GetScale(iOrientation));
}

short KORLinearMapX::GetOrientation() const { return _scale >= 0.0 ? 1 : -1; }

KORMapX::Type KORLinearMapX::GetType() const { return KORMapXLinear; }

void KORLinearMapX::Stream(KORTOVStream& ioStream) const
{
  KORIdentityMapX::Stream(ioStream);
  ioStream.WriteDouble(_scale);
  ioStream.WriteDouble(_shift);
}

void KORLinearMapX::UnStream(KORTOVStream& ioStream)
{
  const IdentityRecord record = ReadIdentityRecord(ioStream);
  const double scale = KORTOVRecordValues::ReadFinite(ioStream);
  const double shift = KORTOVRecordValues::ReadFinite(ioStream);
  SetIdentityRecord(record);
  Set(scale, shift);
}

KORMapX* KORLinearMapX::SetCurve(const KORCurve* iOld, const KORCurve* iNew, const KORMathTransformation1D* iChange)
{
  if (!iChange)
    return KORIdentityMapX::SetCurve(iOld, iNew, iChange);
  const double m = iChange->GetMatrix1D();
  const double v = iChange->GetVector1D();
  if (iOld == _refCurve)
    Set(_scale * m, v + m * _shift);
  else if (iOld == _curve)
    Set(_scale / m, _shift - v * _scale / m);
  else
    KORGeoThrowInputError(0x20019);
  return SetCurveInPlace(iOld, iNew, *iChange);
}

void KORLinearMapX::Invert()
{
  Set(GetScale(1), GetShift(1));
  InvertIdentity();
}

KORMapX* KORLinearMapX::Duplicate() const { return new KORLinearMapX(this); }

KORMapX* KORLinearMapX::Simplify()
{
  if (std::fabs(_scale - 1.0) >= KOREpsg || std::fabs(_shift) >= KOREpsg)
    return this;
  if (std::fabs(_curveLow - _low) < KOREpsg && std::fabs(_curveHigh - _high) < KOREpsg)
    return new KORTrivialMapX(_refCurve, _low, _high, _curve, _maxGap);
  return new KORIdentityMapX(_refCurve, _low, _high, _curve, _curveLow, _curveHigh, _maxGap);
}

void KORLinearMapX::Dump(KORTOVOutput& ioOutput) const
{
  ioOutput << "Linear mapping (scale : " << LinearMapXDumpValue(_scale)
           << ", shift : " << LinearMapXDumpValue(_shift) << ")" << KORTOVOutput::endl;
}

void KORLinearMapX::AdjustLimits()
{
  // The curve's ends in the order in which they map to the reference curve's low and high.
  double& first = _scale >= 0.0 ? _curveLow : _curveHigh;
  double& last = _scale >= 0.0 ? _curveHigh : _curveLow;
  const double begin = GetEquivalentParamOnRefCurve(first, 0);
  const double end = GetEquivalentParamOnRefCurve(last, 0);
  if (begin >= _low)
    _low = begin;
  else
    first = GetEquivalentParamOnCurve(_low, 0);
  if (end > _high)
    last = GetEquivalentParamOnCurve(_high, 0);
  else
    _high = end;
}

void KORLinearMapX::Compose(const KORMapX* iOther, const KORCurve* iShared)
{
  KORIdentityMapX::Compose(iOther, iShared);
  if (iOther->GetType() != KORMapXLinear)
    return;
  const KORLinearMapX* other = static_cast<const KORLinearMapX*>(iOther);
  const double scale = other->_scale;
  const double shift = other->_shift;
  if (iShared == other->_refCurve)
    Set(_scale * scale, _scale * shift + _shift);
  else
    Set(_scale / scale, _shift - _scale * shift / scale);
}

double KORLinearMapX::GetEquivalentParamOnRefCurve(double iValue, short) const { return _scale * iValue + _shift; }

double KORLinearMapX::GetEquivalentParamOnCurve(double iValue, short) const { return (iValue - _shift) / _scale; }
