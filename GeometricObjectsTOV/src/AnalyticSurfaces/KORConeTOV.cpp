#include "KORConeTOV.h"

#include "KORAngleWindow.h"
#include "KORConeEquation.h"
#include "KORConeImplicitEquation.h"
#include "KORCircle.h"
#include "KORGeoFactory.h"
#include "KORLine.h"
#include "KORGeoThrow.h"
#include "KORMathBox.h"
#include "KORMathCircle.h"
#include "KORMathConeForm.h"
#include "KORMathConstants.h"
#include "KORMathDirBox.h"
#include "KORMathGridOfPoints.h"
#include "KORMathGridOfVectors.h"
#include "KORMathLine.h"
#include "KORMathPlane.h"
#include "KORMathTransformation1D.h"
#include "Surfaces/KORQuadricServices.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "Surfaces/KORSurfaceLimitWarnings.h"
#include "KORTOVClassTailImpl.h"
#include "KORTOVMutexLock.h"
#include "KORTOVTypeRegistration.h"
#include "KORWriteUneSeuleFois.h"
#include "TIE_KORCone.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>

// The cone: setting, limits, evaluation, equations, boxes, inversion. Invariance, confusion,
// offsets, copies and the record are in KORConeTOVStr.cpp.

KORImplementTOVClass(KORConeTOV, KORCanonicalSurfaceTOV)
KORImplementTIE(KORCone, KORConeTOV)
KORRegisterTOVType(KORConeTOV)

KORConeTOV::KORConeTOV() { BindInterfaceInPlace<TIEKORCone<KORConeTOV>>(this); }

KORConeTOV::~KORConeTOV() = default;

// --- Setting -----------------------------------------------------------------------------------

void KORConeTOV::ComputeTrigonometry(KORConeTOVData& ioData) const
{
  const double infinite = GetInfinite();
  ioData.cosAlpha = std::cos(ioData.alpha);
  ioData.sinAlpha = std::sin(ioData.alpha);
  ioData.inverseCosAlpha = std::fabs(ioData.cosAlpha) < KOREpsilon ? infinite : 1.0 / ioData.cosAlpha;
  ioData.inverseSinAlpha = std::fabs(ioData.sinAlpha) < KOREpsilon ? infinite : 1.0 / ioData.sinAlpha;
}

void KORConeTOV::Set(const KORMathAxis& iAxis, const double& iStartRadius, const double& iConeAngle,
                     const double& iStartAngle, const double& iEndAngle, const double& iStartRuleLength,
                     const double& iEndRuleLength, short iMode)
{
  // Everything is checked on a copy: a refused modification leaves the cone as it was, and the
  // factory discards a refused creation.
  CheckFrame(iAxis);
  CheckRadius(iStartRadius, "Radius");
  KORConeTOVData data = _data;
  data.axis = iAxis;
  data.startRadius = iStartRadius;
  data.alpha = iConeAngle;
  data.angleStart = iStartAngle;
  data.angleEnd = iEndAngle;
  data.ruleStart = iStartRuleLength;
  data.ruleEnd = iEndRuleLength;
  StandardizePeriodicTrim(data.angleStart, data.angleEnd, KOR2PI, 0.0, 2.0 * KOR2PI, iMode);
  if (!(data.startRadius >= 0.0))
    KORGeoThrowInputError(0x20008, "Start Radius", 0.0);
  if (std::fabs(data.ruleEnd) < KOREpsg)
    KORGeoThrowInputError(0x20008, "Ruled Length", GetResolution(KORResolutionC0));
  if (!(std::cos(data.alpha) >= KOREpsg) || !(std::sin(data.alpha) >= KOREpsg))
    KORGeoThrowInputError(0x20009, "Cone Angle", 0.0, KORPIBY2);
  ComputeTrigonometry(data);
  CheckConeTipOf(data);
  if (std::fabs(data.angleEnd - data.angleStart - KOR2PI) < KOREpsilon)
  {
    data.angleEnd = data.angleStart + KOR2PI;
    data.maxAngleStart = data.angleStart;
    data.maxAngleEnd = data.angleStart + KOR2PI;
  }
  else
  {
    const double middle = (data.angleStart + data.angleEnd) / 2.0;
    data.maxAngleStart = middle - KORPI;
    data.maxAngleEnd = middle + KORPI;
  }
  data.scaleU = 100000.0 * GetResolution(KORResolutionC0);
  data.inverseScaleU = 1.0 / data.scaleU;
  data.scaleV = 1.0;
  data.inverseScaleV = 1.0;
  data.shiftV = 0.0;
  _data = data;
  DiscardBox();
  SetTrigValues(0.0);
  if (iMode)
    IsModified();
}

void KORConeTOV::StandardizePeriodicTrim(double& ioStart, double& ioEnd, double iPeriod, double iLow, double iHigh,
                                         short) const
{
  if (ioStart >= ioEnd)
    KORGeoThrowInputError(0x2001e, "interval start", "less than", "interval end");
  const double length = ioEnd - ioStart;
  if (length > GetResolution(KORResolutionC0) + iPeriod)
    KORGeoThrowInputError(0x2001f, "trim", "equal to or less");
  if (iPeriod > iHigh - iLow)
    KORGeoThrowInputError(0x2001f, "bounding", "equal to or greater");
  if (ioEnd > iHigh)
  {
    if (ioEnd - iHigh > 6.0 * iPeriod)
      ioEnd -= std::ceil((ioEnd - iHigh) / iPeriod) * iPeriod;
    while (ioEnd > iHigh)
      ioEnd -= iPeriod;
    ioStart = ioEnd - length;
  }
  else if (ioStart < iLow)
  {
    if (iLow - ioStart > 6.0 * iPeriod)
      ioStart += std::ceil((iLow - ioStart) / iPeriod) * iPeriod;
    while (ioStart < iLow)
      ioStart += iPeriod;
    ioEnd = length + ioStart;
  }
  if (std::fabs(length - iPeriod) < iPeriod * KOREpsilon)
    ioEnd = ioStart + iPeriod;
  if (!(iLow <= ioStart && ioEnd <= iHigh))
    KORGeoThrowInputError(0x2001e, "shifted trim", "between", "bounding");
}

void KORConeTOV::CheckConeTipOf(KORConeTOVData& ioData) const
{
  const double resolution = GetResolution(KORResolutionC0);
  const double a = ioData.startRadius / ioData.cosAlpha;
  const double e = ioData.ruleStart + a;
  if (-resolution < e && e < 0.0)
  {
    ioData.ruleStart = -a;
    return;
  }
  if (e + std::fabs(ioData.ruleStart - a) * 0.5 * KOREpsilon >= 0.0)
    return;
  KORGeoThrowInError(0, "GeoObInConeSelfIntersecting_ERR_1100");
}

void KORConeTOV::CheckConeTip(short) { CheckConeTipOf(_data); }

void KORConeTOV::SetTrigValues(double iAngle) const
{
  _trig[0] = iAngle;
  _trig[1] = std::cos(iAngle);
  _trig[2] = std::sin(iAngle);
}

void KORConeTOV::DiscardBox()
{
  KORTOVMutexLock guard(EquationMutex());
  _box.reset();
}

void KORConeTOV::SetLimits(const KORSurLimits& iLimits)
{
  double uMin = 0.0;
  double vMin = 0.0;
  double uMax = 0.0;
  double vMax = 0.0;
  iLimits.GetExtremities(uMin, vMin, uMax, vMax);
  KORConeTOVData data = _data;
  data.angleStart = uMin * data.inverseScaleU;
  data.angleEnd = uMax * data.inverseScaleU;
  data.ruleStart = (vMin - data.shiftV) * data.inverseScaleV;
  data.ruleEnd = (vMax - data.shiftV) * data.inverseScaleV;
  CheckConeTipOf(data);
  ComputeMaxAngles(data.angleStart, data.angleEnd, KOR2PI, data.maxAngleStart, data.maxAngleEnd);
  _data = data;
  DiscardBox();
  IsTrimmed();
}

void KORConeTOV::SetOrigin(const KORMathPoint& iOrigin)
{
  _data.axis.SetOrigin(iOrigin);
  DiscardBox();
  IsModified();
}

void KORConeTOV::SetUScale(double iScale)
{
  if (iScale > KOREpsg)
  {
    _data.scaleU = iScale;
    _data.inverseScaleU = 1.0 / iScale;
  }
  IsModified();
}

void KORConeTOV::SetVScale(double iScale)
{
  if (iScale > KOREpsg)
  {
    _data.scaleV = iScale;
    _data.inverseScaleV = 1.0 / iScale;
  }
  IsModified();
}

void KORConeTOV::SetVShift(double iShift)
{
  _data.shiftV = iShift;
  IsModified();
}

// --- Reading -----------------------------------------------------------------------------------

double KORConeTOV::GetConeAngle() const { return _data.alpha; }

double KORConeTOV::GetSemiAngle() const { return KORPIBY2 - _data.alpha; }

double KORConeTOV::GetStartRadius() const { return _data.startRadius; }

double KORConeTOV::GetStartAngle() const { return _data.angleStart; }

double KORConeTOV::GetEndAngle() const { return _data.angleEnd; }

double KORConeTOV::GetStartRuleLength() const { return _data.ruleStart; }

double KORConeTOV::GetEndRuleLength() const { return _data.ruleEnd; }

double KORConeTOV::GetUScale() const { return _data.scaleU; }

double KORConeTOV::GetVScale() const { return _data.scaleV; }

double KORConeTOV::GetVShift() const { return _data.shiftV; }

double KORConeTOV::GetRadiusAtV(double iV) const
{
  return (iV - _data.shiftV) * _data.inverseScaleV * _data.cosAlpha + _data.startRadius;
}

void KORConeTOV::GetApex(KORMathPoint& oApex) const
{
  oApex = _data.axis.GetOrigin();
  if (std::fabs(_data.startRadius) >= KOREpsilon)
    oApex -= (_data.startRadius * _data.sinAlpha * _data.inverseCosAlpha) * _data.axis.GetThirdDirection();
}

KORMathPoint KORConeTOV::GetApex() const
{
  static std::atomic<bool> warned{false};
  KORWriteUneSeuleFois(warned, "Warning.  ne plus utiliser KORMathPoint KORConeTOV::GetApex() const. Remplacer par "
                               "void KORConeTOV::GetApex(KORMathPoint & oPoint) const. Merci.");
  KORMathPoint apex;
  GetApex(apex);
  return apex;
}

void KORConeTOV::GetAxis(KORMathAxis& oAxis) const { oAxis = _data.axis; }

void KORConeTOV::GetAxis(KORMathPoint& oOrigin, KORMathVector& oFirst, KORMathVector& oSecond,
                         KORMathVector& oThird) const
{
  oOrigin = _data.axis.GetOrigin();
  oFirst = _data.axis.GetFirstDirection();
  oSecond = _data.axis.GetSecondDirection();
  oThird = _data.axis.GetThirdDirection();
}

KORMathAxis KORConeTOV::GetAxis() const
{
  static std::atomic<bool> warned{false};
  KORWriteUneSeuleFois(warned, "Warning.  ne plus utiliser KORMathAxis KORConeTOV::GetAxis(). Remplacer par void "
                               "KORConeTOV::GetAxis(KORMathAxis &oMathAxis) const. Merci.");
  return _data.axis;
}

void KORConeTOV::GetAngleIntervals(KORMathInterval& oLimits, KORMathInterval& oMax) const
{
  oLimits = KORMathInterval(_data.angleStart, _data.angleEnd);
  oMax = KORMathInterval(_data.maxAngleStart, _data.maxAngleEnd);
}

double KORConeTOV::Handedness() const
{
  const KORMathAxis& axis = _data.axis;
  return ((axis.GetFirstDirection() ^ axis.GetSecondDirection()) * axis.GetThirdDirection()) < 0.0 ? -1.0 : 1.0;
}

// --- Limits ------------------------------------------------------------------------------------

void KORConeTOV::GetStartLimit(KORSurParam& oParam) const
{
  oParam = MakeParam(_data.scaleU * _data.angleStart, _data.scaleV * _data.ruleStart + _data.shiftV);
}

void KORConeTOV::GetEndLimit(KORSurParam& oParam) const
{
  oParam = MakeParam(_data.scaleU * _data.angleEnd, _data.scaleV * _data.ruleEnd + _data.shiftV);
}

void KORConeTOV::GetMaxLimits(KORSurLimits& oLimits) const
{
  oLimits = MakeLimits(_data.scaleU * _data.maxAngleStart,
                       _data.shiftV - _data.inverseCosAlpha * _data.scaleV * _data.startRadius,
                       _data.scaleU * _data.maxAngleEnd, GetInfinite());
}

unsigned char KORConeTOV::IsClosedU() const { return 1; }

unsigned char KORConeTOV::IsClosedV() const { return 0; }

// --- Equations ---------------------------------------------------------------------------------

void KORConeTOV::CreateLocalEquation(long, long, const KORMathFunctionXY*& oX, const KORMathFunctionXY*& oY,
                                     const KORMathFunctionXY*& oZ) const
{
  double origin[3];
  double first[3];
  double second[3];
  double third[3];
  _data.axis.GetOrigin().GetCoord(origin);
  _data.axis.GetFirstDirection().GetCoord(first);
  _data.axis.GetSecondDirection().GetCoord(second);
  _data.axis.GetThirdDirection().GetCoord(third);
  std::unique_ptr<KORConeEquation> functions[3];
  for (int m = 0; m < 3; ++m)
    functions[m] = std::make_unique<KORConeEquation>(origin[m], _data.startRadius, _data.scaleU, _data.scaleV,
                                                     _data.shiftV, _data.cosAlpha, _data.sinAlpha, first[m],
                                                     second[m], third[m]);
  oX = functions[0].release();
  oY = functions[1].release();
  oZ = functions[2].release();
}

KORMathFunctionRN* KORConeTOV::CreateImplicitEquation() const
{
  return new KORConeImplicitEquation(_data.axis.GetOrigin(), _data.axis.GetThirdDirection(), _data.startRadius,
                                     _data.cosAlpha, _data.sinAlpha);
}

// --- Evaluation --------------------------------------------------------------------------------

KORMathConeForm KORConeTOV::Form() const
{
  return KORMathConeForm(_data.axis, _data.startRadius, _data.cosAlpha, _data.sinAlpha, _data.inverseScaleU,
                         _data.inverseScaleV, _data.shiftV);
}

void KORConeTOV::EvalPoint(const KORSurParam& iParam, KORMathPoint& oPoint) const
{
  oPoint = Form().EvalPoint(iParam.GetParamU(), iParam.GetParamV());
}

KORMathPoint KORConeTOV::EvalPoint(const KORSurParam& iParam) const
{
  static std::atomic<bool> warned{false};
  KORWriteUneSeuleFois(warned, "Warning. Ne plus utiliser KORMathPoint KORConeTOV::EvalPoint(...). Remplacer par void "
                               "KORConeTOV::EvalPoint(...).");
  KORMathPoint point;
  EvalPoint(iParam, point);
  return point;
}

void KORConeTOV::EvalFirstDeriv(const KORSurParam& iParam, KORMathVector& oDu, KORMathVector& oDv) const
{
  Form().EvalFirstDeriv(iParam.GetParamU(), iParam.GetParamV(), oDu, oDv);
}

void KORConeTOV::EvalSecondDeriv(const KORSurParam& iParam, KORMathVector& oDuu, KORMathVector& oDuv,
                                 KORMathVector& oDvv) const
{
  Form().EvalSecondDeriv(iParam.GetParamU(), iParam.GetParamV(), oDuu, oDuv, oDvv);
}

void KORConeTOV::EvalThirdDeriv(const KORSurParam& iParam, KORMathVector& oDuuu, KORMathVector& oDuuv,
                                KORMathVector& oDuvv, KORMathVector& oDvvv) const
{
  Form().EvalThirdDeriv(iParam.GetParamU(), iParam.GetParamV(), oDuuu, oDuuv, oDuvv, oDvvv);
}

void KORConeTOV::EvalNormal(const KORSurParam& iParam, KORMathDirection& oNormal) const
{
  oNormal = KORMathDirection(Handedness() * Form().EvalNormal(iParam.GetParamU()));
}

KORMathDirection KORConeTOV::EvalNormal(const KORSurParam& iParam) const
{
  static std::atomic<bool> warned{false};
  KORWriteUneSeuleFois(warned, "Warning. Ne plus utiliser KORMathDirection KORConeTOV::EvalNormal(...) . Remplacer "
                               "par void KORConeTOV::EvalNormal(...) .");
  KORMathDirection normal;
  EvalNormal(iParam, normal);
  return normal;
}

// --- Boxes -------------------------------------------------------------------------------------

void KORConeTOV::ComputeBoxes(const KORSurLimits& iLimits, KORMathBox& oBox) const
{
  double uMin = 0.0;
  double vMin = 0.0;
  double uMax = 0.0;
  double vMax = 0.0;
  iLimits.GetExtremities(uMin, vMin, uMax, vMax);
  const KORMathInterval angles(uMin * _data.inverseScaleU, uMax * _data.inverseScaleU);
  const KORMathInterval maxAngles(_data.maxAngleStart, _data.maxAngleEnd);
  const double l1 = (vMin - _data.shiftV) * _data.inverseScaleV;
  const double l2 = (vMax - _data.shiftV) * _data.inverseScaleV;
  const double h1 = l1 * _data.sinAlpha;
  const double h2 = l2 * _data.sinAlpha;
  const double r1 = _data.startRadius + l1 * _data.cosAlpha;
  const double r2 = _data.startRadius + l2 * _data.cosAlpha;
  // The largest value over the trimmed cone of r cos(theta - psi) w + g h (a world coordinate seen
  // from O, whose frame components are w cos(psi), w sin(psi) and g).
  const auto largest = [&](double iPsi, double iG, double iW)
  {
    const double psi = maxAngles.PeriodicResidue(iPsi, KOR2PI);
    if (angles.InPeriodicTrim(psi, KOR2PI, 0.0))
      return iG <= -_data.cosAlpha ? r1 * iW + iG * h1 : r2 * iW + iG * h2;
    const double delta = psi - angles.ClosestPeriodicEndpoint(psi, KOR2PI);
    const double q = std::cos(delta) * iW;
    return std::max(iG * h2 + q * r2, iG * h1 + q * r1);
  };
  double origin[3];
  double first[3];
  double second[3];
  double third[3];
  _data.axis.GetOrigin().GetCoord(origin);
  _data.axis.GetFirstDirection().GetCoord(first);
  _data.axis.GetSecondDirection().GetCoord(second);
  _data.axis.GetThirdDirection().GetCoord(third);
  double low[3];
  double high[3];
  for (int m = 0; m < 3; ++m)
  {
    const double a = first[m];
    const double b = second[m];
    const double g = third[m];
    double top = 0.0;
    double bottom = 0.0;
    if (std::fabs(g - 1.0) < KOREpsilon)
    {
      top = h2;
      bottom = h1;
    }
    else if (std::fabs(g + 1.0) < KOREpsilon)
    {
      top = -h1;
      bottom = -h2;
    }
    else
    {
      const double w = std::sqrt(std::max(0.0, 1.0 - g * g));
      const double psi = std::atan2(b, a);
      top = largest(psi, g, w);
      bottom = -largest(psi + KORPI, -g, w);
    }
    low[m] = origin[m] + bottom - KOREpsg;
    high[m] = origin[m] + top + KOREpsg;
  }
  oBox = KORMathBox(low[0], low[1], low[2], high[0], high[1], high[2]);
}

void KORConeTOV::ComputeBoxes() const
{
  KORSurLimits limits;
  GetLimits(limits);
  auto box = std::make_unique<KORMathBox>();
  ComputeBoxes(limits, *box);
  KORTOVMutexLock guard(EquationMutex());
  _box = std::move(box);
}

void KORConeTOV::GetBoundingBox(KORMathBox& oBox) const
{
  {
    KORTOVMutexLock guard(EquationMutex());
    if (_box)
    {
      oBox = *_box;
      return;
    }
  }
  ComputeBoxes();
  KORTOVMutexLock guard(EquationMutex());
  oBox = *_box;
}

KORMathBox KORConeTOV::GetBoundingBox() const
{
  static std::atomic<bool> warned{false};
  KORWriteUneSeuleFois(warned, "Warning. Ne plus utiliser KORMathBox KORConeTOV::GetBoundingBox(...). Remplacer par "
                               "void KORConeTOV::GetBoundingBox().");
  KORMathBox box;
  GetBoundingBox(box);
  return box;
}

void KORConeTOV::GetInternalBoundingBox(long, long, KORMathBox& oBox) const { GetBoundingBox(oBox); }

KORMathBox KORConeTOV::GetInternalBoundingBox(long iPatchU, long iPatchV) const
{
  static std::atomic<bool> warned{false};
  KORWriteUneSeuleFois(warned, "Warning. Ne plus utiliser KORMathBox KORConeTOV::GetInternalBoundingBox(...). "
                               "Remplacer par void KORConeTOV::GetInternalBoundingBox().");
  KORMathBox box;
  GetInternalBoundingBox(iPatchU, iPatchV, box);
  return box;
}

void KORConeTOV::GetInternalMaxBoundingBox(long iPatchU, long iPatchV, KORMathBox& oBox) const
{
  KORSurLimits limits;
  GetInternalMaxLimits(iPatchU, iPatchV, limits);
  ComputeBoxes(limits, oBox);
}

KORMathBox KORConeTOV::GetInternalMaxBoundingBox(long iPatchU, long iPatchV) const
{
  static std::atomic<bool> warned{false};
  KORWriteUneSeuleFois(warned, "Warning. Ne plus utiliser KORMathBox KORConeTOV::GetInternalMaxBoundingBox(...). "
                               "Remplacer par void KORConeTOV::GetInternalMaxBoundingBox().");
  KORMathBox box;
  GetInternalMaxBoundingBox(iPatchU, iPatchV, box);
  return box;
}

void KORConeTOV::GetBox(const KORSurLimits& iLimits, KORMathBox& oBox) const { ComputeBoxes(iLimits, oBox); }

void KORConeTOV::GetDirBox(KORMathDirBox& oBox) const
{
  const KORMathVector axis = _data.axis.GetThirdDirection();
  const double h = (_data.angleEnd - _data.angleStart) / 2.0;
  oBox.Reset();
  if (h > KORPIBY2 - KOREpsg)
  {
    oBox.Set(-axis, _data.alpha);
    return;
  }
  const double y = _data.inverseCosAlpha * std::cos(h) * _data.sinAlpha;
  const double psi = std::atan2(y, 1.0) + (y < 0.0 ? KORPI : 0.0);
  const double q = std::sin(psi) * std::cos(h) * _data.sinAlpha + std::cos(psi) * _data.cosAlpha;
  if (q <= _data.cosAlpha)
  {
    oBox.Set(-axis, _data.alpha);
    return;
  }
  const double middle = (_data.angleStart + _data.angleEnd) / 2.0;
  const KORMathVector radial =
    std::cos(middle) * _data.axis.GetFirstDirection() + std::sin(middle) * _data.axis.GetSecondDirection();
  oBox.Set(std::sin(psi) * radial - std::cos(psi) * axis, std::acos(std::min(1.0, q)));
}

void KORConeTOV::GetInternalDirBox(long iPatchU, long iPatchV, KORMathDirBox& oBox) const
{
  CheckArcNumberBetween(iPatchU, 1, 1);
  CheckArcNumberBetween(iPatchV, 1, 1);
  GetDirBox(oBox);
}

// --- Shape queries -----------------------------------------------------------------------------

KORIsoParameter KORConeTOV::IsLinear() const { return KORIsoParameterU; }

KORIsoParameter KORConeTOV::IsCircular() const { return KORIsoParameterV; }

void KORConeTOV::GetMappingU(KORMathTransformation1D& oMapping) const { oMapping.SetCoef(_data.inverseScaleU, 0.0); }

void KORConeTOV::GetMappingV(KORMathTransformation1D& oMapping) const
{
  oMapping.SetCoef(_data.inverseScaleV, -_data.shiftV * _data.inverseScaleV);
}

KORMathCurve* KORConeTOV::GetMathCurve(KORIsoParameter iIso, const KORSurParam& iParam) const
{
  const KORMathVector axis = _data.axis.GetThirdDirection();
  if (iIso == KORIsoParameterV)
  {
    const double l = (iParam.GetParamV() - _data.shiftV) * _data.inverseScaleV;
    const double r = _data.startRadius + l * _data.cosAlpha;
    if (GetResolution(KORResolutionC0) >= KOR2PI * r)
      return nullptr;
    return new KORMathCircle(_data.axis.GetOrigin() + (l * _data.sinAlpha) * axis, _data.axis.GetFirstDirection(),
                             _data.axis.GetSecondDirection(), r, _data.inverseScaleU, 0.0);
  }
  const KORMathVector x = Form().EvalRadial(iParam.GetParamU());
  const KORMathVector rule = _data.cosAlpha * x + _data.sinAlpha * axis;
  return new KORMathLine(_data.axis.GetOrigin() + _data.startRadius * x - (_data.shiftV * _data.inverseScaleV) * rule,
                         _data.inverseScaleV * rule);
}

unsigned char KORConeTOV::HasMathCurve(KORIsoParameter iIso, const KORSurParam& iParam) const
{
  if (iIso == KORIsoParameterV)
    return GetResolution(KORResolutionC0) < KOR2PI * GetRadiusAtV(iParam.GetParamV()) ? 1 : 0;
  return iIso == KORIsoParameterU ? 1 : 0;
}

KORCurve* KORConeTOV::ExtractIsoParametricCurve(KORIsoParameter iIso, const KORSurParam& iParam,
                                                KORGeoFactory* iFactory) const
{
  if (iIso == KORIsoParameterU)
  {
    const double u = iParam.GetParamU();
    KORMathPoint start;
    KORMathPoint end;
    EvalPoint(MakeParam(u, _data.scaleV * _data.ruleStart + _data.shiftV), start);
    EvalPoint(MakeParam(u, _data.scaleV * _data.ruleEnd + _data.shiftV), end);
    return iFactory->CreateLine(start, end);
  }
  const double l = (iParam.GetParamV() - _data.shiftV) * _data.inverseScaleV;
  const KORMathPlane plane(_data.axis.GetOrigin() + (l * _data.sinAlpha) * _data.axis.GetThirdDirection(),
                           _data.axis.GetFirstDirection(), _data.axis.GetSecondDirection());
  return iFactory->CreateCircle(_data.startRadius + l * _data.cosAlpha, plane, _data.angleStart, _data.angleEnd);
}

KORSurface::KORSolutionDiagnostic KORConeTOV::GetParam(const KORMathPoint& iPoint, KORSurParam& oParam) const
{
  const KORMathConeForm::Inverse inverse = Form().Invert(iPoint);
  const double x = inverse.x;
  const double y = inverse.y;
  const double z = inverse.z;
  const double sinA = _data.sinAlpha;
  double e = inverse.e;
  const double f = -_data.startRadius / _data.cosAlpha;
  if (z < f * sinA - KOREpsg || e < f - KOREpsg)
    return KORSurface::KORNoSolution;
  if (std::fabs(f - e) >= KOREpsg && std::fabs(x) + std::fabs(y) >= KOREpsilon)
  {
    double theta = inverse.theta;
    while (theta < _data.maxAngleStart)
      theta += KOR2PI;
    while (theta > _data.maxAngleEnd)
      theta -= KOR2PI;
    if (theta < _data.maxAngleStart)
      theta = _data.maxAngleStart;
    oParam = MakeParam(_data.scaleU * theta, _data.scaleV * e + _data.shiftV);
    if (std::fabs(theta - _data.maxAngleStart) < KOREpsilon || std::fabs(theta - _data.maxAngleEnd) < KOREpsilon)
      return KORSurface::KORSolutionOnSeam;
    return KORSurface::KOROneSolution;
  }
  e = std::max(e, f);
  oParam = MakeParam(_data.scaleU * (_data.angleStart + _data.angleEnd) / 2.0, _data.scaleV * e + _data.shiftV);
  return KORSurface::KORInfiniteSolutions;
}

KORSurface::KORSolutionDiagnostic KORConeTOV::GetParam(const KORMathPoint& iPoint, KORSurParam& oParam,
                                                       const KORSurLimits& iLimits) const
{
  KORSurParam param;
  const KORSurface::KORSolutionDiagnostic result = GetParam(iPoint, param);
  double uMin = 0.0;
  double vMin = 0.0;
  double uMax = 0.0;
  double vMax = 0.0;
  iLimits.GetExtremities(uMin, vMin, uMax, vMax);
  const auto contained = [&](KORSurface::KORSolutionDiagnostic iAnswer)
  {
    if (!iLimits.IsContaining(param, KOREpsg))
      return KORSurface::KORNoSolution;
    oParam = param;
    return iAnswer;
  };
  switch (result)
  {
  case KORSurface::KOROneSolution:
    return contained(KORSurface::KOROneSolution);
  case KORSurface::KORSolutionOnSeam:
  {
    const bool atStart = std::fabs(uMin - _data.scaleU * _data.maxAngleStart) < KOREpsilon;
    const bool atEnd = std::fabs(uMax - _data.scaleU * _data.maxAngleEnd) < KOREpsilon;
    if (atStart && atEnd)
      return contained(KORSurface::KORSolutionOnSeam);
    if (!atStart && !atEnd)
      return KORSurface::KORNoSolution;
    param.SetParamU(atStart ? uMin : uMax);
    return contained(KORSurface::KOROneSolution);
  }
  case KORSurface::KORInfiniteSolutions:
    if (param.GetParamV() < vMin)
      return KORSurface::KORNoSolution;
    param.SetParamU(std::fabs(uMin - uMax) < uMax * KOREpsilon ? uMin : (uMin + uMax) / 2.0);
    return contained(KORSurface::KORInfiniteSolutions);
  default:
    return KORSurface::KORNoSolution;
  }
}

KORSurfaceLimitWarnings* KORConeTOV::GetLimitWarnings() const
{
  static KORSurfaceLimitWarnings warnings("KORConeTOV");
  return &warnings;
}
