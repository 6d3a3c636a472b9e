#include "KORSurParam.h"

#include "KORMathPoint2D.h"
#include "KORMathVector2D.h"
#include "KORSurLimits.h"

#include <cmath>

namespace
{
// One direction of a parameter at a ratio between two records. iLocate places a global value,
// iGlobal converts a record.
template <class Locate, class Global>
KORParamData KORSurParamAtRatio(double iRatio, const KORParamData& iData1, const KORParamData& iData2,
                                Locate iLocate, Global iGlobal)
{
  if (iRatio == 0.0)
    return iData1;
  if (iRatio == 1.0)
    return iData2;
  if (iData1.arcNumber == iData2.arcNumber && iRatio > 0.0 && iRatio < 1.0)
    return KORParamData{iRatio * iData2.localParam + (1.0 - iRatio) * iData1.localParam, iData1.arcNumber};
  KORParamData located;
  iLocate((1.0 - iRatio) * iGlobal(iData1) + iRatio * iGlobal(iData2), located);
  return located;
}
} // namespace

KORSurParam::KORSurParam(double iGlobalU, double iGlobalV, const KORSurParamReference* iReference)
{
  SetParam(iGlobalU, iGlobalV, iReference);
}

KORSurParam::KORSurParam(double iGlobalU, double iGlobalV, const KORSurParam& iOther)
  : KORSurParam(iGlobalU, iGlobalV, iOther._reference)
{
}

KORSurParam::KORSurParam(const KORMathPoint2D& iPoint, const KORSurParamReference* iReference)
  : _reference(iReference)
{
  _reference->ComputeLocalPositionU(iPoint.GetX(), _u);
  _reference->ComputeLocalPositionV(iPoint.GetY(), _v);
}

KORSurParam::KORSurParam(long iPatchU, const double& iLocalU, long iPatchV, const double& iLocalV,
                         const KORSurParam& iOther)
  : _u{iLocalU, iPatchU}, _v{iLocalV, iPatchV}, _reference(iOther._reference)
{
}

KORSurParam::KORSurParam(long iPatchU, double iLocalU, long iPatchV, double iLocalV,
                         const KORSurParamReference* iReference)
  : _u{iLocalU, iPatchU}, _v{iLocalV, iPatchV}, _reference(iReference)
{
}

KORSurParam::KORSurParam(const KORParamData& iDataU, const KORParamData& iDataV,
                         const KORSurParamReference* iReference)
  : _u(iDataU), _v(iDataV), _reference(iReference)
{
}

KORSurParam::KORSurParam(const KORParamData& iDataU, const KORParamData& iDataV, void*,
                         const KORSurParamReference* iReference)
  : _u(iDataU), _v(iDataV), _reference(iReference)
{
}

KORSurParam::KORSurParam(double iRatioU, double iRatioV, const KORSurParam& iParam1, const KORSurParam& iParam2)
{
  SetParam(iRatioU, iRatioV, iParam1, iParam2);
}

KORSurParam::KORSurParam(double iRatioU, double iRatioV, const KORSurLimits& iLimits)
{
  SetParam(iRatioU, iRatioV, iLimits);
}

void KORSurParam::SetParam(const KORSurParam& iOther)
{
  *this = iOther;
}

void KORSurParam::SetParam(long iPatchU, double iLocalU, long iPatchV, double iLocalV,
                           const KORSurParamReference* iReference)
{
  _u = KORParamData{iLocalU, iPatchU};
  _v = KORParamData{iLocalV, iPatchV};
  _reference = iReference;
}

void KORSurParam::SetParam(const KORParamData& iDataU, const KORParamData& iDataV,
                           const KORSurParamReference* iReference)
{
  _u = iDataU;
  _v = iDataV;
  _reference = iReference;
}

void KORSurParam::SetParam(double iRatioU, double iRatioV, const KORSurParam& iParam1, const KORSurParam& iParam2)
{
  const KORSurParamReference* reference = iParam1._reference;
  const KORParamData u = KORSurParamAtRatio(
    iRatioU, iParam1._u, iParam2._u,
    [reference](double iGlobal, KORParamData& oData) { reference->ComputeLocalPositionU(iGlobal, oData); },
    [reference](const KORParamData& iData) { return reference->ComputeGlobalParamU(iData); });
  const KORParamData v = KORSurParamAtRatio(
    iRatioV, iParam1._v, iParam2._v,
    [reference](double iGlobal, KORParamData& oData) { reference->ComputeLocalPositionV(iGlobal, oData); },
    [reference](const KORParamData& iData) { return reference->ComputeGlobalParamV(iData); });
  SetParam(u, v, reference);
}

void KORSurParam::SetParam(double iRatioU, double iRatioV, const KORSurLimits& iLimits)
{
  KORSurParam low;
  KORSurParam high;
  iLimits.GetLow(low);
  iLimits.GetHigh(high);
  SetParam(iRatioU, iRatioV, low, high);
}

void KORSurParam::SetParam(double iGlobalU, double iGlobalV)
{
  _reference->ComputeLocalPositionU(iGlobalU, _u);
  _reference->ComputeLocalPositionV(iGlobalV, _v);
}

void KORSurParam::SetParam(double iGlobalU, double iGlobalV, const KORSurParamReference* iReference)
{
  _reference = iReference;
  _u.arcNumber = 1;
  _v.arcNumber = 1;
  SetParam(iGlobalU, iGlobalV);
}

void KORSurParam::SetParamU(double iGlobalU)
{
  _reference->ComputeLocalPositionU(iGlobalU, _u);
}

void KORSurParam::SetParamV(double iGlobalV)
{
  _reference->ComputeLocalPositionV(iGlobalV, _v);
}

double KORSurParam::GetParamU() const
{
  return _reference->ComputeGlobalParamU(_u);
}

double KORSurParam::GetParamV() const
{
  return _reference->ComputeGlobalParamV(_v);
}

void KORSurParam::GetParams(double& oGlobalU, double& oGlobalV) const
{
  oGlobalU = GetParamU();
  oGlobalV = GetParamV();
}

double KORSurParam::SquareDistanceTo(const KORSurParam& iOther) const
{
  const double deltaU = GetParamU() - iOther.GetParamU();
  const double deltaV = GetParamV() - iOther.GetParamV();
  return deltaU * deltaU + deltaV * deltaV;
}

double KORSurParam::DistanceTo(const KORSurParam& iOther) const
{
  return std::sqrt(SquareDistanceTo(iOther));
}

long KORSurParam::operator==(const KORSurParam& iOther) const
{
  return (_u.arcNumber == iOther._u.arcNumber && _v.arcNumber == iOther._v.arcNumber &&
          _u.localParam == iOther._u.localParam && _v.localParam == iOther._v.localParam)
           ? 1
           : 0;
}

long KORSurParam::operator!=(const KORSurParam& iOther) const
{
  return (*this == iOther) ? 0 : 1;
}

KORMathVector2D KORSurParam::operator-(const KORSurParam& iOther) const
{
  return KORMathVector2D(_reference->SubstractLocalParamU(_u, iOther._u),
                         _reference->SubstractLocalParamV(_v, iOther._v));
}

KORSurParam KORSurParam::operator+(const KORMathVector2D& iDelta) const
{
  double globalU = 0.0;
  double globalV = 0.0;
  _reference->ComputeGlobalParams(_u, globalU, _v, globalV);
  return KORSurParam(globalU + iDelta.GetX(), globalV + iDelta.GetY(), _reference);
}

KORSurParam& KORSurParam::operator+=(const KORMathVector2D& iDelta)
{
  KORParamData u;
  KORParamData v;
  _reference->AddGlobalToLocalU(_u, iDelta.GetX(), u);
  _reference->AddGlobalToLocalV(_v, iDelta.GetY(), v);
  _u = u;
  _v = v;
  return *this;
}

