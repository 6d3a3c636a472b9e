#include "KORCylinderTOV.h"

#include "KORCylinderImplicitEquation.h"
#include "KORCircle.h"
#include "KORGeoFactory.h"
#include "KORLine.h"
#include "KORGeoThrow.h"
#include "KORMathAxis.h"
#include "KORMathBox.h"
#include "KORMathCircle.h"
#include "KORMathConstants.h"
#include "KORMathCylinderForm.h"
#include "KORMathDirBox.h"
#include "KORMathGridOfPoints.h"
#include "KORMathGridOfVectors.h"
#include "KORMathLine.h"
#include "KORMathLinearX.h"
#include "KORMathPlane.h"
#include "KORMathSumXYs.h"
#include "KORMathSumXYsDel.h"
#include "KORMathTransformation1D.h"
#include "KORMathTrigonometricX.h"
#include "KORAngleWindow.h"
#include "Surfaces/KORQuadricServices.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "Surfaces/KORSurfaceLimitWarnings.h"
#include "KORTOVClassTailImpl.h"
#include "KORTOVTypeRegistration.h"
#include "KORWriteUneSeuleFois.h"
#include "TIE_KORCylinder.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>

// The cylinder: setting, limits, evaluation, equations, boxes, inversion. Invariance, confusion,
// offsets, copies and the record are in KORCylinderTOVStr.cpp.

KORImplementTOVClass(KORCylinderTOV, KORCanonicalSurfaceTOV)
KORImplementTIE(KORCylinder, KORCylinderTOV)
KORRegisterTOVType(KORCylinderTOV)

KORCylinderTOV::KORCylinderTOV() { BindInterfaceInPlace<TIEKORCylinder<KORCylinderTOV>>(this); }

KORCylinderTOV::~KORCylinderTOV() = default;

// --- Setting -----------------------------------------------------------------------------------

void KORCylinderTOV::Set(const KORMathAxis& iAxis, const double& iRadius, const double& iAxisStart,
                         const double& iAxisEnd, const double& iStartAngle, const double& iEndAngle, short iMode)
{
  CheckFrame(iAxis);
  CheckRadius(iRadius, "Radius");
  _data.centre = iAxis.GetOrigin();
  _data.U = iAxis.GetFirstDirection();
  _data.V = iAxis.GetSecondDirection();
  _data.radius = iRadius;
  _data.start = iStartAngle * iRadius;
  _data.end = iEndAngle * iRadius;
  _data.axisStart = iAxisStart;
  _data.axisEnd = iAxisEnd;
  _data.unitU = 1.0;
  _data.unitV = 1.0;
  if (iMode)
    IsModified();
}

void KORCylinderTOV::SetRadius(double iRadius)
{
  const double unitU = iRadius * _data.unitU / _data.radius;
  CheckCurveLength((_data.end - _data.start) * unitU, 1);
  _data.unitU = unitU;
  _data.radius = iRadius;
  IsModified();
}

void KORCylinderTOV::SetLength(double iStartLength, double iEndLength)
{
  _data.axisStart = iStartLength / _data.unitV;
  _data.axisEnd = iEndLength / _data.unitV;
  IsTrimmed();
}

void KORCylinderTOV::SetAngle(double iStartAngle, double iEndAngle)
{
  _data.start = iStartAngle * _data.radius / _data.unitU;
  _data.end = iEndAngle * _data.radius / _data.unitU;
  IsTrimmed();
}

void KORCylinderTOV::SetOrigin(const KORMathPoint& iOrigin)
{
  _data.centre = iOrigin;
  IsModified();
}

void KORCylinderTOV::SetLimits(const KORSurLimits& iLimits)
{
  double uMin = 0.0;
  double vMin = 0.0;
  double uMax = 0.0;
  double vMax = 0.0;
  iLimits.GetExtremities(uMin, vMin, uMax, vMax);
  CheckCurveLength((uMax - uMin) * _data.unitU, 1);
  CheckCurveLength((vMax - vMin) * _data.unitV, 1);
  _data.start = uMin;
  _data.end = uMax;
  _data.axisStart = vMin;
  _data.axisEnd = vMax;
  IsTrimmed();
}

// --- Reading -----------------------------------------------------------------------------------

double KORCylinderTOV::GetRadius() const { return _data.radius; }

double KORCylinderTOV::GetStartLength() const { return _data.unitV * _data.axisStart; }

double KORCylinderTOV::GetEndLength() const { return _data.unitV * _data.axisEnd; }

double KORCylinderTOV::GetStartAngle() const { return _data.unitU * _data.start / _data.radius; }

double KORCylinderTOV::GetEndAngle() const { return _data.unitU * _data.end / _data.radius; }

KORMathVector KORCylinderTOV::Axis() const { return _data.U ^ _data.V; }

KORMathCylinderForm KORCylinderTOV::Form() const
{
  return KORMathCylinderForm(_data.centre, _data.U, _data.V, _data.radius, _data.unitU, _data.unitV);
}

double KORCylinderTOV::Period() const { return 2.0 * KORPI * _data.radius / _data.unitU; }

void KORCylinderTOV::GetAxis(KORMathAxis& oAxis) const { oAxis = KORMathAxis(_data.centre, _data.U, _data.V, Axis()); }

void KORCylinderTOV::GetAxis(KORMathPoint& oOrigin, KORMathVector& oFirst, KORMathVector& oSecond,
                             KORMathVector& oThird) const
{
  oOrigin = _data.centre;
  oFirst = _data.U;
  oSecond = _data.V;
  oThird = Axis();
}

KORMathAxis KORCylinderTOV::GetAxis() const
{
  static std::atomic<bool> warned{false};
  KORWriteUneSeuleFois(warned, "Warning.  ne plus utiliser KORMathAxis KORCylinderTOV::GetAxis(). Remplacer par void "
                               "KORCylinderTOV::GetAxis(KORMathAxis &oMathAxis) const. Merci.");
  KORMathAxis axis;
  GetAxis(axis);
  return axis;
}

// --- Limits ------------------------------------------------------------------------------------

void KORCylinderTOV::GetStartLimit(KORSurParam& oParam) const
{
  const double infinite = GetInfinite();
  const double v = _data.axisStart * _data.unitV < -infinite ? -infinite / _data.unitV : _data.axisStart;
  oParam = MakeParam(_data.start, v);
}

void KORCylinderTOV::GetEndLimit(KORSurParam& oParam) const
{
  const double infinite = GetInfinite();
  const double v = _data.axisEnd * _data.unitV > infinite ? infinite / _data.unitV : _data.axisEnd;
  oParam = MakeParam(_data.end, v);
}

void KORCylinderTOV::GetMaxLimits(KORSurLimits& oLimits) const
{
  double uMin = 0.0;
  double uMax = 0.0;
  ComputeMaxAngles(_data.start, _data.end, Period(), uMin, uMax);
  const double v = GetInfinite() / _data.unitV;
  oLimits = MakeLimits(uMin, -v, uMax, v);
}

unsigned char KORCylinderTOV::IsClosedU() const { return 1; }

unsigned char KORCylinderTOV::IsClosedV() const { return 0; }

// --- Equations ---------------------------------------------------------------------------------

void KORCylinderTOV::GetEquationsSize(long& oOffsetU, long& oNbU, long& oOffsetV, long& oNbV, long& oNbAux) const
{
  oOffsetU = 0;
  oNbU = 1;
  oOffsetV = 0;
  oNbV = 1;
  oNbAux = 6;
}

void KORCylinderTOV::CreateLocalEquation(long, long, const KORMathFunctionXY*& oX, const KORMathFunctionXY*& oY,
                                         const KORMathFunctionXY*& oZ) const
{
  const KORMathCylinderForm form = Form();
  KORMathFunctionX** auxiliary = GetAuxiliaryFunctions();
  const bool keepAuxiliary = auxiliary && GetAuxiliaryCount() >= 6;
  const KORMathFunctionXY* results[3] = {};
  for (int m = 0; m < 3; ++m)
  {
    const KORMathCylinderForm::Coordinate c = form.GetCoordinate(m);
    auto trigonometric = std::make_unique<KORMathTrigonometricX>(c.cosine, c.sine, c.constant, c.k);
    auto linear = std::make_unique<KORMathLinearX>(0.0, c.axial);
    if (keepAuxiliary)
    {
      // The auxiliary table owns the one-variable functions; the sum only refers to them.
      results[m] = new KORMathSumXYs(trigonometric.get(), linear.get());
      delete auxiliary[2 * m];
      delete auxiliary[2 * m + 1];
      auxiliary[2 * m] = trigonometric.release();
      auxiliary[2 * m + 1] = linear.release();
    }
    else
      results[m] = new KORMathSumXYsDel(trigonometric.release(), linear.release());
  }
  oX = results[0];
  oY = results[1];
  oZ = results[2];
}

KORMathFunctionRN* KORCylinderTOV::CreateImplicitEquation() const
{
  return new KORCylinderImplicitEquation(Form().GetImplicit());
}

// --- Evaluation --------------------------------------------------------------------------------

KORMathPoint KORCylinderTOV::PointAt(double iU, double iV) const
{
  return Form().EvalPoint(iU, iV);
}

void KORCylinderTOV::EvalPoint(const KORSurParam& iParam, KORMathPoint& oPoint) const
{
  oPoint = PointAt(iParam.GetParamU(), iParam.GetParamV());
}

KORMathPoint KORCylinderTOV::EvalPoint(const KORSurParam& iParam) const
{
  static std::atomic<bool> warned{false};
  KORWriteUneSeuleFois(warned, "Warning. Ne plus utiliser KORMathPoint KORCylinderTOV::EvalPoint(...). Remplacer par "
                               "void KORCylinderTOV::EvalPoint(...).");
  KORMathPoint point;
  EvalPoint(iParam, point);
  return point;
}

void KORCylinderTOV::EvalFirstDeriv(const KORSurParam& iParam, KORMathVector& oDu, KORMathVector& oDv) const
{
  Form().EvalFirstDeriv(iParam.GetParamU(), oDu, oDv);
}

void KORCylinderTOV::EvalSecondDeriv(const KORSurParam& iParam, KORMathVector& oDuu, KORMathVector& oDuv,
                                     KORMathVector& oDvv) const
{
  Form().EvalSecondDeriv(iParam.GetParamU(), oDuu, oDuv, oDvv);
}

void KORCylinderTOV::EvalThirdDeriv(const KORSurParam& iParam, KORMathVector& oDuuu, KORMathVector& oDuuv,
                                    KORMathVector& oDuvv, KORMathVector& oDvvv) const
{
  Form().EvalThirdDeriv(iParam.GetParamU(), oDuuu, oDuuv, oDuvv, oDvvv);
}

void KORCylinderTOV::EvalNormal(const KORSurParam& iParam, KORMathDirection& oNormal) const
{
  oNormal = KORMathDirection(Form().EvalNormal(iParam.GetParamU()));
}

KORMathDirection KORCylinderTOV::EvalNormal(const KORSurParam& iParam) const
{
  static std::atomic<bool> warned{false};
  KORWriteUneSeuleFois(warned, "Warning. Ne plus utiliser KORMathDirection KORCylinderTOV::EvalNormal(...) . "
                               "Remplacer par void KORCylinderTOV::EvalNormal(...) .");
  KORMathDirection normal;
  EvalNormal(iParam, normal);
  return normal;
}

void KORCylinderTOV::Eval(const KORSurLimits& iLimits, long iOptions, KORMathGridOfPoints* oPoints,
                          KORMathGridOfVectors* oFirst, KORMathGridOfVectors* oSecond) const
{
  const long nbU = oPoints ? oPoints->GetNumberOfRows() : 0;
  const long nbV = oPoints ? oPoints->GetNumberOfColumns() : 0;
  if (nbU < 2 || nbV < 2)
    KORGeoThrowInputError(0x20005, "Point table sizes", 1);
  EvalGrid(iLimits, iOptions, nbU, nbV, oPoints, oFirst, oSecond);
}

// --- Boxes -------------------------------------------------------------------------------------

void KORCylinderTOV::GetBox(const KORSurLimits& iLimits, KORMathBox& oBox) const
{
  double uMin = 0.0;
  double vMin = 0.0;
  double uMax = 0.0;
  double vMax = 0.0;
  iLimits.GetExtremities(uMin, vMin, uMax, vMax);
  const KORMathCylinderForm form = Form();
  const bool degenerate = uMax - uMin < KOREpsg * _data.radius;
  const double d = vMax - vMin;
  const bool axial = d > KOREpsg * std::max(vMax, -vMin);
  double low[3];
  double high[3];
  for (int m = 0; m < 3; ++m)
  {
    // The coordinate at vMin as a function of u, then its growth along v.
    const KORMathCylinderForm::Coordinate c = form.GetCoordinate(m);
    const double constant = vMin * c.axial + c.constant;
    if (degenerate)
    {
      low[m] = c.cosine * std::cos(c.k * uMin) + c.sine * std::sin(c.k * uMin) + constant;
      high[m] = low[m];
    }
    else
    {
      const KORMathTrigonometricX f(c.cosine, c.sine, constant, c.k);
      const KORMathInterval range = f.Eval(KORMathInterval(uMin, uMax));
      low[m] = range.GetLow();
      high[m] = range.GetHigh();
    }
    if (axial)
    {
      if (c.axial > 0.0)
        high[m] += d * c.axial;
      else
        low[m] += d * c.axial;
    }
    const double e = 10.0 * KOREpsg * (-low[m] > high[m] ? 1.0 - low[m] : high[m] + 1.0);
    low[m] -= e;
    high[m] += e;
  }
  oBox = KORMathBox(low[0], low[1], low[2], high[0], high[1], high[2]);
}

void KORCylinderTOV::GetBoundingBox(KORMathBox& oBox) const
{
  KORSurLimits limits;
  GetLimits(limits);
  GetBox(limits, oBox);
}

KORMathBox KORCylinderTOV::GetBoundingBox() const
{
  static std::atomic<bool> warned{false};
  KORWriteUneSeuleFois(warned, "Warning. Ne plus utiliser KORMathBox KORCylinderTOV::GetBoundingBox(...). remplacer "
                               "par void KORCylinderTOV::GetBoundingBox(...).");
  KORMathBox box;
  GetBoundingBox(box);
  return box;
}

void KORCylinderTOV::GetDirBox(KORMathDirBox& oBox) const
{
  const double k = _data.unitU / _data.radius;
  const double a1 = k * _data.start;
  const double h = (k * _data.end - a1) / 2.0;
  oBox.Reset();
  oBox.Set(std::cos(a1 + h) * _data.U + std::sin(a1 + h) * _data.V, h);
}

void KORCylinderTOV::GetInternalDirBox(long iPatchU, long iPatchV, KORMathDirBox& oBox) const
{
  CheckArcNumberBetween(iPatchU, 1, 1);
  CheckArcNumberBetween(iPatchV, 1, 1);
  GetDirBox(oBox);
}

// --- Shape queries -----------------------------------------------------------------------------

KORIsoParameter KORCylinderTOV::IsLinear() const { return KORIsoParameterU; }

KORIsoParameter KORCylinderTOV::IsCircular() const { return KORIsoParameterV; }

void KORCylinderTOV::GetMappingU(KORMathTransformation1D& oMapping) const
{
  oMapping.SetCoef(_data.unitU / _data.radius, 0.0);
}

void KORCylinderTOV::GetMappingV(KORMathTransformation1D& oMapping) const
{
  oMapping.SetCoef(_data.unitV, _data.axisStart);
}

KORMathCurve* KORCylinderTOV::GetMathCurve(KORIsoParameter iIso, const KORSurParam& iParam) const
{
  if (iIso == KORIsoParameterV)
    return new KORMathCircle(_data.centre + (iParam.GetParamV() * _data.unitV) * Axis(), _data.U, _data.V,
                             _data.radius, _data.unitU / _data.radius, 0.0);
  KORSurParam foot;
  CreateParam(iParam.GetParamU(), 0.0, foot);
  KORMathPoint origin;
  EvalPoint(foot, origin);
  return new KORMathLine(origin, _data.unitV * Axis());
}

KORCurve* KORCylinderTOV::ExtractIsoParametricCurve(KORIsoParameter iIso, const KORSurParam& iParam,
                                                    KORGeoFactory* iFactory) const
{
  if (iIso == KORIsoParameterV)
  {
    const KORMathPlane plane(_data.centre + (iParam.GetParamV() * _data.unitV) * Axis(), _data.U, _data.V);
    const double k = _data.unitU / _data.radius;
    return iFactory->CreateCircle(_data.radius, plane, _data.start * k, _data.end * k);
  }
  KORSurParam low;
  KORSurParam high;
  GetStartLimit(low);
  GetEndLimit(high);
  const double u = iParam.GetParamU();
  return iFactory->CreateLine(PointAt(u, low.GetParamV()), PointAt(u, high.GetParamV()));
}

KORSurParam KORCylinderTOV::GetParam(const KORMathPoint& iPoint) const
{
  KORSurParam param;
  GetParam(iPoint, param);
  return param;
}

KORSurface::KORSolutionDiagnostic KORCylinderTOV::GetParam(const KORMathPoint& iPoint, KORSurParam& oParam) const
{
  KORSurLimits limits;
  GetMaxLimits(limits);
  return GetParam(iPoint, oParam, limits);
}

KORSurface::KORSolutionDiagnostic KORCylinderTOV::GetParam(const KORMathPoint& iPoint, KORSurParam& oParam,
                                                           const KORSurLimits& iLimits) const
{
  const KORMathVector d = iPoint - _data.centre;
  double u = 0.0;
  double v = 0.0;
  Form().Invert(iPoint, u, v);
  double uMin = 0.0;
  double vMin = 0.0;
  double uMax = 0.0;
  double vMax = 0.0;
  iLimits.GetExtremities(uMin, vMin, uMax, vMax);
  const double period = Period();
  double maxStart = 0.0;
  double maxEnd = 0.0;
  ComputeMaxAngles(_data.start, _data.end, period, maxStart, maxEnd);
  ComputeAngle(u, maxStart, period, u);
  const double tolerance = KOREpsg * std::max(d.Norm() + 1.0, std::fabs(maxStart - u) + 1.0);
  for (const double shift : {-period, 0.0, period})
  {
    const double w = u + shift;
    if (uMin - tolerance < w && w < uMin + tolerance)
    {
      u = uMin;
      break;
    }
    if (uMax - tolerance < w && w < uMax + tolerance)
    {
      u = uMax;
      break;
    }
  }
  if (vMin - tolerance < v && v < vMin)
    v = vMin;
  else if (vMax < v && v < vMax + tolerance)
    v = vMax;
  if (u < uMin || u > uMax || v < vMin || v > vMax)
    return KORSurface::KORNoSolution;
  oParam = MakeParam(u, v);
  const bool fullTurn = std::fabs(uMax - uMin - period) < period * KOREpsg;
  if (fullTurn && (u == uMin || u == uMax))
    return KORSurface::KORSolutionOnSeam;
  return KORSurface::KOROneSolution;
}

KORSurfaceLimitWarnings* KORCylinderTOV::GetLimitWarnings() const
{
  static KORSurfaceLimitWarnings warnings("KORCylinderTOV");
  return &warnings;
}
