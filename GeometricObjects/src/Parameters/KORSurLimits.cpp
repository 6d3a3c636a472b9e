#include "KORSurLimits.h"

#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORGeoThrow.h"
#include "KORMathBox2D.h"
#include "KORMathPoint2D.h"
#include "KORParamSources.h"
#include "KORTOVOutput.h"

#include <algorithm>
#include <utility>

namespace
{
[[noreturn]] void KORSurLimitsRaiseEmpty(const char* iOperation, int iLine)
{
  KORGeoThrowAt(KORGeometricObjectsInternalError(0x2000a), KORParamSources::SurLimits, iLine, iOperation,
                "KORSurLimits");
}
} // namespace

KORSurLimits::KORSurLimits(const KORSurLimits& iSource) : _empty(iSource._empty), _reference(iSource._reference)
{
  if (_empty)
    return;
  _umin = iSource._umin;
  _umax = iSource._umax;
  _vmin = iSource._vmin;
  _vmax = iSource._vmax;
}

KORSurLimits::KORSurLimits(const KORSurParam& iLow, const KORSurParam& iHigh, KORVerificationMode iMode)
  : _umin(iLow.GetParamU()), _umax(iHigh.GetParamU()), _vmin(iLow.GetParamV()), _vmax(iHigh.GetParamV()),
    _empty(0), _reference(iLow.GetReference())
{
  if (iMode != KORNoVerification)
    OrderValues();
}

KORSurLimits::KORSurLimits(const KORParamData& iLowU, const KORParamData& iLowV, const KORParamData& iHighU,
                           const KORParamData& iHighV, const KORSurParamReference* iReference,
                           KORVerificationMode iMode)
{
  SetExtremities(iLowU, iLowV, iHighU, iHighV, iReference);
  if (iMode != KORNoVerification)
    OrderValues();
}

KORSurLimits::KORSurLimits(const KORMathPoint2D& iLow, const KORMathPoint2D& iHigh,
                           const KORSurParamReference* iReference, KORVerificationMode iMode)
  : _umin(iLow.GetX()), _umax(iHigh.GetX()), _vmin(iLow.GetY()), _vmax(iHigh.GetY()), _empty(0),
    _reference(iReference)
{
  if (iMode != KORNoVerification)
    OrderValues();
}

void KORSurLimits::OrderValues()
{
  if (_umin > _umax)
    std::swap(_umin, _umax);
  if (_vmin > _vmax)
    std::swap(_vmin, _vmax);
}

void KORSurLimits::SetExtremities(const KORParamData& iLowU, const KORParamData& iLowV, const KORParamData& iHighU,
                                  const KORParamData& iHighV, const KORSurParamReference* iReference)
{
  _reference = iReference;
  _umin = _reference->ComputeGlobalParamU(iLowU);
  _vmin = _reference->ComputeGlobalParamV(iLowV);
  _umax = _reference->ComputeGlobalParamU(iHighU);
  _vmax = _reference->ComputeGlobalParamV(iHighV);
  _empty = 0;
}

void KORSurLimits::SetExtremities(double iUMin, double iVMin, double iUMax, double iVMax,
                                  const KORSurParamReference* iReference)
{
  _umin = iUMin;
  _vmin = iVMin;
  _umax = iUMax;
  _vmax = iVMax;
  _reference = iReference;
  _empty = 0;
}

void KORSurLimits::SetLow(const KORSurParam& iParam)
{
  iParam.GetParams(_umin, _vmin);
  _reference = iParam.GetReference();
  if (!_empty)
    return;
  _umax = _umin;
  _vmax = _vmin;
  _empty = 0;
}

void KORSurLimits::SetHigh(const KORSurParam& iParam)
{
  iParam.GetParams(_umax, _vmax);
  _reference = iParam.GetReference();
  if (!_empty)
    return;
  _umin = _umax;
  _vmin = _vmax;
  _empty = 0;
}

void KORSurLimits::SetStartParam(const KORSurParam& iParam)
{
  SetLow(iParam);
}

void KORSurLimits::SetEndParam(const KORSurParam& iParam)
{
  SetHigh(iParam);
}

void KORSurLimits::GetLow(KORSurParam& oLow) const
{
  if (_empty)
    KORSurLimitsRaiseEmpty("GetLow", __LINE__);
  KORParamData lowU;
  KORParamData lowV;
  KORParamData highU;
  KORParamData highV;
  _reference->ComputeLocalPositionU(_umin, lowU, _umax, highU);
  _reference->ComputeLocalPositionV(_vmin, lowV, _vmax, highV);
  oLow.SetParam(lowU, lowV, _reference);
}

void KORSurLimits::GetHigh(KORSurParam& oHigh) const
{
  if (_empty)
    KORSurLimitsRaiseEmpty("GetHigh", __LINE__);
  KORParamData lowU;
  KORParamData lowV;
  KORParamData highU;
  KORParamData highV;
  _reference->ComputeLocalPositionU(_umin, lowU, _umax, highU);
  _reference->ComputeLocalPositionV(_vmin, lowV, _vmax, highV);
  oHigh.SetParam(highU, highV, _reference);
}

void KORSurLimits::GetExtremities(KORSurParam& oLow, KORSurParam& oHigh) const
{
  if (_empty)
    KORSurLimitsRaiseEmpty("GetExtremities", __LINE__);
  KORParamData lowU;
  KORParamData lowV;
  KORParamData highU;
  KORParamData highV;
  _reference->ComputeLocalPositionU(_umin, lowU, _umax, highU);
  _reference->ComputeLocalPositionV(_vmin, lowV, _vmax, highV);
  oLow.SetParam(lowU, lowV, _reference);
  oHigh.SetParam(highU, highV, _reference);
}

KORSurParam KORSurLimits::GetStartParam() const
{
  if (_empty)
    KORSurLimitsRaiseEmpty("GetStartParam", __LINE__);
  return KORSurParam(_umin, _vmin, _reference);
}

KORSurParam KORSurLimits::GetEndParam() const
{
  if (_empty)
    KORSurLimitsRaiseEmpty("GetEndParam", __LINE__);
  return KORSurParam(_umax, _vmax, _reference);
}

void KORSurLimits::GetExtremities(double& oUMin, double& oVMin, double& oUMax, double& oVMax) const
{
  if (_empty)
    KORSurLimitsRaiseEmpty("GetExtremities", __LINE__);
  oUMin = _umin;
  oVMin = _vmin;
  oUMax = _umax;
  oVMax = _vmax;
  if (_umin > _umax || !(_vmax >= _vmin))
    KORTOVOutput::_std_err << "erreur dans KORSurLimits::GetExtremities(double ..,,,) " << "\n";
}

void KORSurLimits::GetLocalExtremities(double& oLowU, double& oLowV, double& oHighU, double& oHighV,
                                       long& oLowPatchU, long& oLowPatchV, long& oHighPatchU,
                                       long& oHighPatchV) const
{
  if (_empty)
    KORSurLimitsRaiseEmpty("GetLocalExtremities", __LINE__);
  KORSurParam low;
  KORSurParam high;
  GetExtremities(low, high);
  oLowU = low.GetLocalParamU();
  oLowV = low.GetLocalParamV();
  oHighU = high.GetLocalParamU();
  oHighV = high.GetLocalParamV();
  oLowPatchU = low.GetPatchNumberU();
  oLowPatchV = low.GetPatchNumberV();
  oHighPatchU = high.GetPatchNumberU();
  oHighPatchV = high.GetPatchNumberV();
}

void KORSurLimits::GetMiddle(double& oU, double& oV) const
{
  if (_empty)
    KORSurLimitsRaiseEmpty("GetMiddle", __LINE__);
  oU = (_umin + _umax) * 0.5;
  oV = (_vmin + _vmax) * 0.5;
}

void KORSurLimits::Get2DBox(KORMathBox2D& oBox) const
{
  if (_empty)
  {
    oBox.SetToEmpty();
    return;
  }
  oBox.SetExtremities(_umin, _vmin, _umax, _vmax);
}

void KORSurLimits::SetToIntersection(const KORSurLimits& iLimits1, const KORSurLimits& iLimits2)
{
  const KORSurParamReference* reference = iLimits1._reference;
  if (iLimits1._empty || iLimits2._empty || iLimits1._umin > iLimits2._umax || iLimits1._umax < iLimits2._umin ||
      iLimits1._vmin > iLimits2._vmax || iLimits1._vmax < iLimits2._vmin)
  {
    _reference = reference;
    _empty = 1;
    return;
  }
  const double umin = std::max(iLimits1._umin, iLimits2._umin);
  const double vmin = std::max(iLimits1._vmin, iLimits2._vmin);
  const double umax = std::min(iLimits1._umax, iLimits2._umax);
  const double vmax = std::min(iLimits1._vmax, iLimits2._vmax);
  SetExtremities(umin, vmin, umax, vmax, reference);
}

void KORSurLimits::SetToUnion(const KORSurLimits& iLimits1, const KORSurLimits& iLimits2)
{
  if (iLimits1._empty)
  {
    *this = iLimits2;
    return;
  }
  if (iLimits2._empty)
  {
    *this = iLimits1;
    return;
  }
  const double umin = std::min(iLimits1._umin, iLimits2._umin);
  const double vmin = std::min(iLimits1._vmin, iLimits2._vmin);
  const double umax = std::max(iLimits1._umax, iLimits2._umax);
  const double vmax = std::max(iLimits1._vmax, iLimits2._vmax);
  SetExtremities(umin, vmin, umax, vmax, _reference);
}

void KORSurLimits::AddInside(const KORSurParam& iParam)
{
  double u = 0.0;
  double v = 0.0;
  iParam.GetParams(u, v);
  if (_empty)
  {
    SetExtremities(u, v, u, v, iParam.GetReference());
    return;
  }
  if (u < _umin)
    _umin = u;
  else if (u > _umax)
    _umax = u;
  if (v < _vmin)
    _vmin = v;
  else if (v > _vmax)
    _vmax = v;
}

void KORSurLimits::AddInside(const KORMathPoint2D& iPoint)
{
  AddInside(KORSurParam(iPoint, _reference));
}

void KORSurLimits::AddInside(const KORSurLimits& iOther)
{
  if (iOther._empty)
  {
    _reference = iOther._reference;
    return;
  }
  if (_empty)
  {
    *this = iOther;
    return;
  }
  _umin = std::min(_umin, iOther._umin);
  _vmin = std::min(_vmin, iOther._vmin);
  _umax = std::max(_umax, iOther._umax);
  _vmax = std::max(_vmax, iOther._vmax);
}

long KORSurLimits::IsIntersecting(const KORSurLimits& iOther) const
{
  if (_empty || iOther._empty)
    return 0;
  if (_umin > iOther._umax || iOther._umin > _umax || _vmin > iOther._vmax || iOther._vmin > _vmax)
    return 0;
  return 1;
}

long KORSurLimits::IsIntersecting(const KORSurLimits& iOther, double iTolerance) const
{
  if (_empty || iOther._empty)
    return 0;
  return (iOther._umax + iTolerance >= _umin - iTolerance && _umax + iTolerance >= iOther._umin - iTolerance &&
          iOther._vmax + iTolerance >= _vmin - iTolerance && _vmax + iTolerance >= iOther._vmin - iTolerance)
           ? 1
           : 0;
}

long KORSurLimits::IsContaining(const KORSurParam& iParam) const
{
  return IsContaining(iParam, 0.0);
}

long KORSurLimits::Contains(const KORSurParam& iParam) const
{
  return IsContaining(iParam, 0.0);
}

long KORSurLimits::IsContaining(const KORSurParam& iParam, double iTolerance) const
{
  if (_empty)
    return 0;
  double u = 0.0;
  double v = 0.0;
  iParam.GetParams(u, v);
  return (_umin - iTolerance <= u && u <= _umax + iTolerance && _vmin - iTolerance <= v && v <= _vmax + iTolerance)
           ? 1
           : 0;
}

long KORSurLimits::IsContaining(const KORSurLimits& iOther) const
{
  return IsContaining(iOther, 0.0);
}

long KORSurLimits::IsContaining(const KORSurLimits& iOther, double iTolerance) const
{
  if (_empty || iOther._empty)
    return 0;
  return (_umin - iTolerance <= iOther._umin && iOther._umax <= _umax + iTolerance &&
          _vmin - iTolerance <= iOther._vmin && iOther._vmax <= _vmax + iTolerance)
           ? 1
           : 0;
}

unsigned char KORSurLimits::IsEqualU(const KORSurLimits& iOther) const
{
  if (_empty || iOther._empty)
    return (_empty && iOther._empty) ? 1 : 0;
  return (_umin == iOther._umin && _umax == iOther._umax) ? 1 : 0;
}

unsigned char KORSurLimits::IsEqualV(const KORSurLimits& iOther) const
{
  if (_empty || iOther._empty)
    return (_empty && iOther._empty) ? 1 : 0;
  return (_vmin == iOther._vmin && _vmax == iOther._vmax) ? 1 : 0;
}

long KORSurLimits::operator==(const KORSurLimits& iOther) const
{
  if (_empty || iOther._empty)
    return (_empty && iOther._empty) ? 1 : 0;
  return (_umin == iOther._umin && _umax == iOther._umax && _vmin == iOther._vmin && _vmax == iOther._vmax) ? 1 : 0;
}

long KORSurLimits::operator!=(const KORSurLimits& iOther) const
{
  return (*this == iOther) ? 0 : 1;
}

void KORSurLimits::GetEquivalentParam(const KORSurLimits& iLimits, const KORSurParam& iParam,
                                      KORSurParam& oParam) const
{
  if (_empty || iLimits._empty)
    return;
  KORSurParam low;
  KORSurParam high;
  iLimits.GetLow(low);
  iLimits.GetHigh(high);
  double lowU = 0.0;
  double lowV = 0.0;
  double highU = 0.0;
  double highV = 0.0;
  low.GetParams(lowU, lowV);
  high.GetParams(highU, highV);
  double u = 0.0;
  double v = 0.0;
  iParam.GetParams(u, v);
  oParam.SetParam((u - lowU) / (highU - lowU), (v - lowV) / (highV - lowV), *this);
}

void KORSurLimits::GetEquivalentParam(const KORCrvLimits& iCrvLimits, const KORCrvParam& iCrvParam,
                                      KORIsoParameter iIso, const KORSurParam& iBase, KORSurParam& oParam) const
{
  KORCrvParam low;
  KORCrvParam high;
  iCrvLimits.GetLow(low);
  iCrvLimits.GetHigh(high);
  const double curveLow = low.GetParam();
  const double curveHigh = high.GetParam();
  const double value = iCrvParam.GetParam();
  const double ratio = (value - curveLow) / (curveHigh - curveLow);
  oParam = iBase;
  KORSurParam lowCorner;
  KORSurParam highCorner;
  GetLow(lowCorner);
  GetHigh(highCorner);
  if (iIso != KORIsoParameterU && iIso != KORIsoParameterV)
    return;
  const bool alongV = iIso == KORIsoParameterU;
  const double start = alongV ? lowCorner.GetParamV() : lowCorner.GetParamU();
  const double end = alongV ? highCorner.GetParamV() : highCorner.GetParamU();
  const double surfaceValue = (start != curveLow || end != curveHigh) ? start + (end - start) * ratio : value;
  if (alongV)
    oParam.SetParamV(surfaceValue);
  else
    oParam.SetParamU(surfaceValue);
}
