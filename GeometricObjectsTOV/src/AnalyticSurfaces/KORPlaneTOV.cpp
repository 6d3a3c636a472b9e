#include "KORPlaneTOV.h"

#include "KORGeoFactory.h"
#include "KORGeoThrow.h"
#include "KORLine.h"
#include "KORMathBox.h"
#include "KORMathConstants.h"
#include "KORMathDirBox.h"
#include "KORMathGridOfPoints.h"
#include "KORMathGridOfVectors.h"
#include "KORMathLine.h"
#include "KORMathLinearRN.h"
#include "KORMathLinearXY.h"
#include "KORMathPlane.h"
#include "KORMathPlaneForm.h"
#include "KORMathTransformation1D.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORTOVRecordValues.h"
#include "Surfaces/KORSurfaceLimitWarnings.h"
#include "KORTOVClassTailImpl.h"
#include "KORTOVTypeRegistration.h"
#include "KORWriteUneSeuleFois.h"
#include "Surfaces/KORQuadricServices.h"
#include "TIE_KORPlane.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>

// The plane: setting, limits, evaluation, boxes, inversion. Invariance, confusion, copies and the
// record are in KORPlaneTOVStr.cpp.

KORImplementTOVClass(KORPlaneTOV, KORCanonicalSurfaceTOV)
KORImplementTIE(KORPlane, KORPlaneTOV)
KORRegisterTOVType(KORPlaneTOV)

KORPlaneTOV::KORPlaneTOV() { BindInterfaceInPlace<TIEKORPlane<KORPlaneTOV>>(this); }

KORPlaneTOV::~KORPlaneTOV() = default;

// --- Setting -----------------------------------------------------------------------------------

namespace
{
// Input error 0x20014 for a plane its record could not carry back: a direction without length, or
// two along one line.
void CheckPlaneDirections(const KORMathPlane& iPlane)
{
  const KORMathVector first = iPlane.GetFirstDirection();
  const KORMathVector second = iPlane.GetSecondDirection();
  if (!KORTOVRecordValues::HasLength(first) || !KORTOVRecordValues::HasLength(second) ||
      !((first ^ second).Norm() > KOREpsg))
    KORGeoThrowInputError(0x20014);
}
} // namespace

void KORPlaneTOV::Set(const KORMathPlane& iPlane, short iMode)
{
  CheckPlaneDirections(iPlane);
  const double infinite = GetInfinite();
  _data.origin = iPlane.GetOrigin();
  _data.first = iPlane.GetFirstDirection();
  _data.second = iPlane.GetSecondDirection();
  _data.scaleU = 1.0;
  _data.scaleV = 1.0;
  _data.uMin = -infinite;
  _data.vMin = -infinite;
  _data.uMax = infinite;
  _data.vMax = infinite;
  if (iMode)
    IsModified();
}

void KORPlaneTOV::SetAxis(const KORMathPlane& iPlane)
{
  CheckPlaneDirections(iPlane);
  _data.origin = iPlane.GetOrigin();
  _data.first = iPlane.GetFirstDirection();
  _data.second = iPlane.GetSecondDirection();
  IsModified();
}

void KORPlaneTOV::SetLimits(const KORSurLimits& iLimits)
{
  iLimits.GetExtremities(_data.uMin, _data.vMin, _data.uMax, _data.vMax);
  IsTrimmed();
}

// --- Reading -----------------------------------------------------------------------------------

void KORPlaneTOV::GetAxis(KORMathPlane& oPlane) const
{
  oPlane = KORMathPlane(_data.origin, _data.first, _data.second);
}

void KORPlaneTOV::GetAxis(KORMathPoint& oOrigin, KORMathDirection& oFirst, KORMathDirection& oSecond) const
{
  oOrigin = _data.origin;
  oFirst = _data.first;
  oSecond = _data.second;
}

KORMathPlane KORPlaneTOV::GetAxis() const
{
  static std::atomic<bool> warned{false};
  KORWriteUneSeuleFois(warned, "Warning.  ne plus utiliser KORMathPlane KORPlaneTOV::GetAxis(). Remplacer par void "
                               "KORPlaneTOV::GetAxis(KORMathPlane &oMathPlane) const. Merci.");
  KORMathPlane plane;
  GetAxis(plane);
  return plane;
}

void KORPlaneTOV::GetNormal(KORMathPoint& oOrigin, KORMathVector& oNormal) const
{
  oOrigin = _data.origin;
  oNormal = NormalVector();
}

KORMathVector KORPlaneTOV::NormalVector() const { return _data.first ^ _data.second; }

KORMathVector KORPlaneTOV::Su() const { return Form().GetDerivU(); }

KORMathVector KORPlaneTOV::Sv() const { return Form().GetDerivV(); }

KORMathPlaneForm KORPlaneTOV::Form() const
{
  return KORMathPlaneForm(_data.origin, _data.first, _data.second, _data.scaleU, _data.scaleV);
}

// --- Limits ------------------------------------------------------------------------------------

void KORPlaneTOV::MaxValues(double& oU, double& oV) const
{
  const double infinite = GetInfinite();
  oU = infinite / _data.scaleU;
  oV = infinite / _data.scaleV;
}

void KORPlaneTOV::GetMaxLimits(KORSurLimits& oLimits) const
{
  double u = 0.0;
  double v = 0.0;
  MaxValues(u, v);
  oLimits = MakeLimits(-u, -v, u, v);
}

void KORPlaneTOV::GetStartLimit(KORSurParam& oParam) const
{
  const double infinite = GetInfinite();
  const double u = _data.uMin * _data.scaleU >= -infinite ? _data.uMin : -infinite / _data.scaleU;
  const double v = _data.vMin * _data.scaleV >= -infinite ? _data.vMin : -infinite / _data.scaleV;
  oParam = MakeParam(u, v);
}

void KORPlaneTOV::GetEndLimit(KORSurParam& oParam) const
{
  const double infinite = GetInfinite();
  const double u = _data.uMax * _data.scaleU > infinite ? infinite / _data.scaleU : _data.uMax;
  const double v = _data.vMax * _data.scaleV > infinite ? infinite / _data.scaleV : _data.vMax;
  oParam = MakeParam(u, v);
}

unsigned char KORPlaneTOV::IsClosedU() const { return 0; }

unsigned char KORPlaneTOV::IsClosedV() const { return 0; }

// --- Evaluation --------------------------------------------------------------------------------

KORMathPoint KORPlaneTOV::PointAt(double iU, double iV) const
{
  return Form().EvalPoint(iU, iV);
}

void KORPlaneTOV::EvalPoint(const KORSurParam& iParam, KORMathPoint& oPoint) const
{
  oPoint = PointAt(iParam.GetParamU(), iParam.GetParamV());
}

KORMathPoint KORPlaneTOV::EvalPoint(const KORSurParam& iParam) const
{
  static std::atomic<bool> warned{false};
  KORWriteUneSeuleFois(warned, "Warning. Ne plus utiliser KORMathPoint KORPlaneTOV::EvalPoint(...). Remplacer par void "
                               "KORPlaneTOV::EvalPoint(...).");
  KORMathPoint point;
  EvalPoint(iParam, point);
  return point;
}

void KORPlaneTOV::EvalFirstDeriv(const KORSurParam&, KORMathVector& oDu, KORMathVector& oDv) const
{
  oDu = Su();
  oDv = Sv();
}

void KORPlaneTOV::EvalSecondDeriv(const KORSurParam&, KORMathVector& oDuu, KORMathVector& oDuv,
                                  KORMathVector& oDvv) const
{
  oDuu = KORMathVector();
  oDuv = KORMathVector();
  oDvv = KORMathVector();
}

void KORPlaneTOV::EvalThirdDeriv(const KORSurParam&, KORMathVector& oDuuu, KORMathVector& oDuuv,
                                 KORMathVector& oDuvv, KORMathVector& oDvvv) const
{
  oDuuu = KORMathVector();
  oDuuv = KORMathVector();
  oDuvv = KORMathVector();
  oDvvv = KORMathVector();
}

void KORPlaneTOV::EvalNormal(const KORSurParam&, KORMathDirection& oNormal) const
{
  oNormal = KORMathDirection(NormalVector());
}

KORMathDirection KORPlaneTOV::EvalNormal(const KORSurParam& iParam) const
{
  static std::atomic<bool> warned{false};
  KORWriteUneSeuleFois(warned, "Warning. Ne plus utiliser KORMathDirection KORPlaneTOV::EvalNormal(...) . Remplacer "
                               "par void KORPlaneTOV::EvalNormal(...) .");
  KORMathDirection normal;
  EvalNormal(iParam, normal);
  return normal;
}

void KORPlaneTOV::CreateLocalEquation(long, long, const KORMathFunctionXY*& oX, const KORMathFunctionXY*& oY,
                                      const KORMathFunctionXY*& oZ) const
{
  const KORMathPlaneForm form = Form();
  std::unique_ptr<KORMathLinearXY> functions[3];
  for (int m = 0; m < 3; ++m)
  {
    const KORMathPlaneForm::Coordinate c = form.GetCoordinate(m);
    functions[m] = std::make_unique<KORMathLinearXY>(c.du, c.dv, c.constant);
  }
  oX = functions[0].release();
  oY = functions[1].release();
  oZ = functions[2].release();
}

KORMathFunctionRN* KORPlaneTOV::CreateImplicitEquation() const
{
  const KORMathPlaneForm::Implicit implicit = Form().GetImplicit();
  double coefficients[3];
  implicit.normal.GetCoord(coefficients);
  return new KORMathLinearRN(3, coefficients, implicit.constant);
}

// --- Boxes -------------------------------------------------------------------------------------

void KORPlaneTOV::GetBox(const KORSurLimits& iLimits, KORMathBox& oBox) const
{
  double uLow = 0.0;
  double vLow = 0.0;
  double uHigh = 0.0;
  double vHigh = 0.0;
  iLimits.GetExtremities(uLow, vLow, uHigh, vHigh);
  const double a0 = std::min(_data.scaleU * uLow, _data.scaleU * uHigh);
  const double a1 = std::max(_data.scaleU * uLow, _data.scaleU * uHigh);
  const double b0 = std::min(_data.scaleV * vLow, _data.scaleV * vHigh);
  const double b1 = std::max(_data.scaleV * vLow, _data.scaleV * vHigh);
  const double origin[3] = {_data.origin.GetX(), _data.origin.GetY(), _data.origin.GetZ()};
  const double first[3] = {_data.first.GetX(), _data.first.GetY(), _data.first.GetZ()};
  const double second[3] = {_data.second.GetX(), _data.second.GetY(), _data.second.GetZ()};
  double low[3];
  double high[3];
  for (int k = 0; k < 3; ++k)
  {
    low[k] = origin[k] + std::min(a0 * first[k], a1 * first[k]) + std::min(b0 * second[k], b1 * second[k]);
    high[k] = origin[k] + std::max(a0 * first[k], a1 * first[k]) + std::max(b0 * second[k], b1 * second[k]);
    const double margin = 10.0 * KOREpsg * (1.0 + std::max(-low[k], high[k]));
    low[k] -= margin;
    high[k] += margin;
  }
  oBox = KORMathBox(low[0], low[1], low[2], high[0], high[1], high[2]);
}

void KORPlaneTOV::GetBoundingBox(KORMathBox& oBox) const
{
  oBox.SetToEmpty();
  oBox.AddInside(PointAt(_data.uMin, _data.vMin));
  oBox.AddInside(PointAt(_data.uMax, _data.vMax));
  oBox.AddInside(PointAt(_data.uMax, _data.vMin));
  oBox.AddInside(PointAt(_data.uMin, _data.vMax));
  oBox.LocalScale(1.0 + 2.0 * KOREpsilon);
}

KORMathBox KORPlaneTOV::GetBoundingBox() const
{
  static std::atomic<bool> warned{false};
  KORWriteUneSeuleFois(warned, "Warning. Ne plus utiliser KORMathBox KORPlaneTOV::GetBoundingBox(...). Remplacer par "
                               "void KORPlaneTOV::GetBoundingBox(...).");
  KORMathBox box;
  GetBoundingBox(box);
  return box;
}

void KORPlaneTOV::GetInternalMaxBoundingBox(long, long, KORMathBox& oBox) const
{
  KORSurLimits limits;
  GetMaxLimits(limits);
  GetBox(limits, oBox);
}

KORMathBox KORPlaneTOV::GetInternalMaxBoundingBox(long, long) const
{
  static std::atomic<bool> warned{false};
  KORWriteUneSeuleFois(warned, "Warning. Ne plus utiliser KORMathBox KORPlaneTOV::GetInternalMaxBoundingBox(...). "
                               "Remplacer par void KORPlaneTOV::GetInternalMaxBoundingBox(...).");
  const double infinite = GetInfinite();
  const double a = 1.0 + 3.0 * KOREpsilon;
  const KORMathVector normal = NormalVector();
  const KORMathVector extent(a - normal.GetX(), a - normal.GetY(), a - normal.GetZ());
  return KORMathBox(_data.origin - infinite * extent, _data.origin + infinite * extent);
}

void KORPlaneTOV::GetDirBox(KORMathDirBox& oBox) const { oBox = KORMathDirBox(NormalVector(), 0.0); }

void KORPlaneTOV::GetInternalDirBox(long iPatchU, long iPatchV, KORMathDirBox& oBox) const
{
  CheckArcNumberBetween(iPatchU, 1, 1);
  CheckArcNumberBetween(iPatchV, 1, 1);
  GetDirBox(oBox);
}

// --- Shape queries -----------------------------------------------------------------------------

KORIsoParameter KORPlaneTOV::IsLinear() const { return KORIsoParameterUV; }

void KORPlaneTOV::GetMappingU(KORMathTransformation1D& oMapping) const { oMapping.SetCoef(_data.scaleU, 0.0); }

void KORPlaneTOV::GetMappingV(KORMathTransformation1D& oMapping) const { oMapping.SetCoef(_data.scaleV, 0.0); }

KORMathCurve* KORPlaneTOV::GetMathCurve(KORIsoParameter iIso, const KORSurParam& iParam) const
{
  if (iIso == KORIsoParameterV)
    return new KORMathLine(_data.origin + (_data.scaleV * iParam.GetParamV()) * KORMathVector(_data.second), Su());
  return new KORMathLine(_data.origin + (_data.scaleU * iParam.GetParamU()) * KORMathVector(_data.first), Sv());
}

KORCurve* KORPlaneTOV::ExtractIsoParametricCurve(KORIsoParameter iIso, const KORSurParam& iParam,
                                                 KORGeoFactory* iFactory) const
{
  KORSurParam low;
  KORSurParam high;
  GetStartLimit(low);
  GetEndLimit(high);
  double u = 0.0;
  double v = 0.0;
  iParam.GetParams(u, v);
  const bool alongU = iIso == KORIsoParameterV;
  const KORMathPoint start =
    alongU ? PointAt(low.GetParamU(), v) : PointAt(u, low.GetParamV());
  const KORMathPoint end = alongU ? PointAt(high.GetParamU(), v) : PointAt(u, high.GetParamV());
  return iFactory->CreateLine(start, end);
}

KORSurParam KORPlaneTOV::GetParam(const KORMathPoint& iPoint) const
{
  double u = 0.0;
  double v = 0.0;
  Form().Invert(iPoint, u, v);
  return MakeParam(u, v);
}

KORSurface::KORSolutionDiagnostic KORPlaneTOV::GetParam(const KORMathPoint& iPoint, KORSurParam& oParam) const
{
  oParam = GetParam(iPoint);
  return KORSurface::KOROneSolution;
}

KORSurface::KORSolutionDiagnostic KORPlaneTOV::GetParam(const KORMathPoint& iPoint, KORSurParam& oParam,
                                                        const KORSurLimits& iLimits) const
{
  const KORMathVector w = iPoint - _data.origin;
  double u = 0.0;
  double v = 0.0;
  Form().Invert(iPoint, u, v);
  double uLow = 0.0;
  double vLow = 0.0;
  double uHigh = 0.0;
  double vHigh = 0.0;
  iLimits.GetExtremities(uLow, vLow, uHigh, vHigh);
  const double tolerance = (std::max(w.Norm(), (iPoint - KORMathO).Norm()) + 1.0) * KOREpsilon;
  const auto snap = [tolerance](double& ioValue, double iLow, double iHigh)
  {
    if (std::fabs(ioValue - iLow) < tolerance)
      ioValue = iLow;
    else if (std::fabs(ioValue - iHigh) < tolerance)
      ioValue = iHigh;
  };
  snap(u, uLow, uHigh);
  snap(v, vLow, vHigh);
  if (u < uLow || u > uHigh || v < vLow || v > vHigh)
    return KORSurface::KORNoSolution;
  oParam = MakeParam(u, v);
  return KORSurface::KOROneSolution;
}

KORSurfaceLimitWarnings* KORPlaneTOV::GetLimitWarnings() const
{
  static KORSurfaceLimitWarnings warnings("KORPlaneTOV");
  return &warnings;
}
