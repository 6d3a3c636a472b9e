#include "KORSphereTOV.h"

#include "KORAngleWindow.h"
#include "KORCircle.h"
#include "KORGeoFactory.h"
#include "KORLine.h"
#include "KORGeoThrow.h"
#include "KORMathAxis.h"
#include "KORMathCircle.h"
#include "KORMathConstants.h"
#include "KORMathGridOfPoints.h"
#include "KORMathGridOfVectors.h"
#include "KORMathPlane.h"
#include "KORMathSphereForm.h"
#include "KORMathTransformation1D.h"
#include "KORPolarSphereEquation.h"
#include "Surfaces/KORQuadricServices.h"
#include "KORSphereImplicitEquation.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "Surfaces/KORSurfaceGrid.h"
#include "Surfaces/KORSurfaceLimitWarnings.h"
#include "KORTOVClassTailImpl.h"
#include "KORTOVTypeRegistration.h"
#include "KORWriteUneSeuleFois.h"
#include "TIE_KORSphere.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>
#include <vector>

// The sphere: setting, limits, evaluation, equations, inversion. Invariance, confusion, offsets,
// copies and the record are in KORSphereTOVStr.cpp.

KORImplementTOVClass(KORSphereTOV, KORCanonicalSurfaceTOV)
KORImplementTIE(KORSphere, KORSphereTOV)
KORRegisterTOVType(KORSphereTOV)

KORSphereTOV::KORSphereTOV() { BindInterfaceInPlace<TIEKORSphere<KORSphereTOV>>(this); }

KORSphereTOV::~KORSphereTOV() = default;

// --- Setting -----------------------------------------------------------------------------------

void KORSphereTOV::Set(const KORMathAxis& iAxis, double iRadius, double iMeridianStart, double iMeridianEnd,
                       double iParallelStart, double iParallelEnd, short iMode)
{
  // Everything is checked before anything changes: a refused modification leaves the sphere as it
  // was, and the factory discards a refused creation.
  CheckPoint(iAxis.GetOrigin(), 1);
  CheckFrame(iAxis);
  if (iParallelStart < -KORPIBY2 - KOREpsg || iParallelStart >= KORPIBY2)
    KORGeoThrowInputError(0x20009, "Start parallel angle (radians)", -KORPIBY2, KORPIBY2);
  if (iParallelEnd <= iParallelStart || iParallelEnd > KORPIBY2 + KOREpsg)
    KORGeoThrowInputError(0x20009, "End parallel angle (radians)", iParallelStart, KORPIBY2);
  CheckCurveLength((iParallelEnd - iParallelStart) * iRadius, 1);
  CheckCurveLength(iRadius * (iMeridianEnd - iMeridianStart), 1);
  _data.centre = iAxis.GetOrigin();
  _data.A = iRadius * KORMathVector(iAxis.GetFirstDirection());
  _data.B = iRadius * KORMathVector(iAxis.GetSecondDirection());
  _data.W = iRadius * KORMathVector(iAxis.GetThirdDirection());
  _data.radius = iRadius;
  _data.meridianStart = iMeridianStart;
  _data.meridianEnd = iMeridianEnd;
  _data.parallelStart = iParallelStart;
  _data.parallelEnd = iParallelEnd;
  if (_data.unit == 0.0)
    _data.unit = iRadius;
  if (iMode)
    IsModified();
}

void KORSphereTOV::SetRadius(double iRadius)
{
  CheckCurveLength((_data.meridianEnd - _data.meridianStart) * iRadius, 1);
  CheckCurveLength((_data.parallelEnd - _data.parallelStart) * iRadius, 1);
  _data.radius = iRadius;
  for (KORMathVector* axis : {&_data.A, &_data.B, &_data.W})
    *axis = (iRadius / axis->Norm()) * *axis;
  IsModified();
}

void KORSphereTOV::SetOrigin(const KORMathPoint& iCentre)
{
  CheckPoint(iCentre, 1);
  _data.centre = iCentre;
  IsModified();
}

void KORSphereTOV::SetLimits(const KORSurLimits& iLimits)
{
  double uMin = 0.0;
  double vMin = 0.0;
  double uMax = 0.0;
  double vMax = 0.0;
  iLimits.GetExtremities(uMin, vMin, uMax, vMax);
  const double theta1 = uMin / _data.unit;
  const double theta2 = uMax / _data.unit;
  const double phi1 = vMin / _data.unit;
  const double phi2 = vMax / _data.unit;
  const double bound = KORPIBY2 + KOREpsg;
  if (phi1 < -bound || phi1 > bound)
    KORGeoThrowInputError(0x20009, "Parallel Start angle (radians)", -KORPIBY2, KORPIBY2);
  if (phi2 <= phi1 || phi2 > bound)
    KORGeoThrowInputError(0x20009, "Parallel End angle (radians)", phi1, KORPIBY2);
  CheckCurveLength((theta2 - theta1) * _data.radius, 1);
  CheckCurveLength((phi2 - phi1) * _data.radius, 1);
  _data.meridianStart = theta1;
  _data.meridianEnd = theta2;
  _data.parallelStart = phi1;
  _data.parallelEnd = phi2;
  IsTrimmed();
}

// --- Reading -----------------------------------------------------------------------------------

double KORSphereTOV::GetRadius() const { return _data.radius; }

double KORSphereTOV::GetMeridianStartAngle() const { return _data.meridianStart; }

double KORSphereTOV::GetMeridianEndAngle() const { return _data.meridianEnd; }

double KORSphereTOV::GetParallelStartAngle() const { return _data.parallelStart; }

double KORSphereTOV::GetParallelEndAngle() const { return _data.parallelEnd; }

void KORSphereTOV::GetAxis(KORMathAxis& oAxis) const
{
  oAxis = KORMathAxis(_data.centre, _data.A / _data.radius, _data.B / _data.radius, _data.W / _data.radius);
}

void KORSphereTOV::GetAxis(KORMathPoint& oOrigin, KORMathVector& oFirst, KORMathVector& oSecond,
                           KORMathVector& oThird) const
{
  oOrigin = _data.centre;
  oFirst = _data.A / _data.radius;
  oSecond = _data.B / _data.radius;
  oThird = _data.W / _data.radius;
}

KORMathAxis KORSphereTOV::GetAxis() const
{
  static std::atomic<bool> warned{false};
  KORWriteUneSeuleFois(warned, "Warning.  ne plus utiliser KORMathAxis KORSphereTOV::GetAxis(). Remplacer par void "
                               "KORSphereTOV::GetAxis(KORMathAxis &oMathAxis) const. Merci.");
  KORMathAxis axis;
  GetAxis(axis);
  return axis;
}

double KORSphereTOV::Handedness() const { return ((_data.A ^ _data.B) * _data.W) >= 0.0 ? 1.0 : -1.0; }

// --- Limits ------------------------------------------------------------------------------------

void KORSphereTOV::GetStartLimit(KORSurParam& oParam) const
{
  oParam = MakeParam(_data.unit * _data.meridianStart, _data.unit * _data.parallelStart);
}

void KORSphereTOV::GetEndLimit(KORSurParam& oParam) const
{
  oParam = MakeParam(_data.unit * _data.meridianEnd, _data.unit * _data.parallelEnd);
}

void KORSphereTOV::GetInternalMaxLimits(long, long, KORSurLimits& oLimits) const
{
  double start = 0.0;
  double end = 0.0;
  ComputeMaxAngles(_data.meridianStart, _data.meridianEnd, KOR2PI, start, end);
  const double s = _data.unit;
  oLimits = MakeLimits(s * start, -s * KORPIBY2, s * end, s * KORPIBY2);
}

void KORSphereTOV::GetMaxLimits(KORSurLimits& oLimits) const { GetInternalMaxLimits(1, 1, oLimits); }

KORSurLimits KORSphereTOV::GetMaxLimits() const
{
  // Through the value form of GetInternalMaxLimits, which warns too.
  GetLimitWarnings()->Warn(KORSurfaceLimitForm::Max);
  return GetInternalMaxLimits(1, 1);
}

unsigned char KORSphereTOV::IsClosedU() const { return 1; }

unsigned char KORSphereTOV::IsClosedV() const { return 0; }

// --- Equations ---------------------------------------------------------------------------------

void KORSphereTOV::CreateLocalEquation(long, long, const KORMathFunctionXY*& oX, const KORMathFunctionXY*& oY,
                                       const KORMathFunctionXY*& oZ) const
{
  const KORMathSphereForm form = Form();
  std::unique_ptr<KORPolarSphereEquation> functions[3];
  for (int m = 0; m < 3; ++m)
  {
    const KORMathSphereTerms<double> t = form.GetTerms().Coordinate(m);
    functions[m] = std::make_unique<KORPolarSphereEquation>(t.c, t.a, t.b, t.k, t.w);
  }
  oX = functions[0].release();
  oY = functions[1].release();
  oZ = functions[2].release();
}

KORMathFunctionRN* KORSphereTOV::CreateImplicitEquation() const
{
  return new KORSphereImplicitEquation(Form().GetImplicit());
}

// --- Evaluation --------------------------------------------------------------------------------

KORMathSphereForm KORSphereTOV::Form() const
{
  return KORMathSphereForm(_data.centre, _data.A, _data.B, _data.W, _data.radius, _data.unit);
}

KORMathPoint KORSphereTOV::PointAt(double iU, double iV) const
{
  return Form().EvalPoint(iU, iV);
}

void KORSphereTOV::EvalPoint(const KORSurParam& iParam, KORMathPoint& oPoint) const
{
  oPoint = PointAt(iParam.GetParamU(), iParam.GetParamV());
}

KORMathPoint KORSphereTOV::EvalPoint(const KORSurParam& iParam) const
{
  static std::atomic<bool> warned{false};
  KORWriteUneSeuleFois(warned, "Warning. Ne plus utiliser KORMathPoint KORSphereTOV::EvalPoint(...). Remplacer par "
                               "void KORSphereTOV::EvalPoint(...).");
  KORMathPoint point;
  EvalPoint(iParam, point);
  return point;
}

void KORSphereTOV::EvalFirstDeriv(const KORSurParam& iParam, KORMathVector& oDu, KORMathVector& oDv) const
{
  Form().EvalFirstDeriv(iParam.GetParamU(), iParam.GetParamV(), oDu, oDv);
}

void KORSphereTOV::EvalSecondDeriv(const KORSurParam& iParam, KORMathVector& oDuu, KORMathVector& oDuv,
                                   KORMathVector& oDvv) const
{
  Form().EvalSecondDeriv(iParam.GetParamU(), iParam.GetParamV(), oDuu, oDuv, oDvv);
}

void KORSphereTOV::EvalThirdDeriv(const KORSurParam& iParam, KORMathVector& oDuuu, KORMathVector& oDuuv,
                                  KORMathVector& oDuvv, KORMathVector& oDvvv) const
{
  Form().EvalThirdDeriv(iParam.GetParamU(), iParam.GetParamV(), oDuuu, oDuuv, oDuvv, oDvvv);
}

void KORSphereTOV::EvalNormal(const KORSurParam& iParam, KORMathDirection& oNormal) const
{
  oNormal = KORMathDirection(Handedness() * Form().EvalNormal(iParam.GetParamU(), iParam.GetParamV()));
}

KORMathDirection KORSphereTOV::EvalNormal(const KORSurParam& iParam) const
{
  static std::atomic<bool> warned{false};
  KORWriteUneSeuleFois(warned, "Warning. Ne plus utiliser KORMathDirection KORSphereTOV::EvalNormal(...) . Remplacer "
                               "par void KORSphereTOV::EvalNormal(...) .");
  KORMathDirection normal;
  EvalNormal(iParam, normal);
  return normal;
}

void KORSphereTOV::Eval(const KORSurLimits& iLimits, long iOptions, KORMathGridOfPoints* oPoints,
                        KORMathGridOfVectors* oFirst, KORMathGridOfVectors* oSecond) const
{
  long nbU = 0;
  long nbV = 0;
  CheckEvalPointsCount(iOptions, oPoints, oFirst, oSecond, nbU, nbV);
  if (nbU <= 0 || nbV <= 0 || !(iOptions & 7))
    return;
  double uMin = 0.0;
  double vMin = 0.0;
  double uMax = 0.0;
  double vMax = 0.0;
  iLimits.GetExtremities(uMin, vMin, uMax, vMax);
  // The cosines and sines once per row and once per column, the formulas those of the closed form.
  const KORMathSphereForm form = Form();
  const KORMathSphereTerms<KORMathVector>& terms = form.GetTerms();
  std::vector<double> cosPhi(static_cast<std::size_t>(nbV));
  std::vector<double> sinPhi(static_cast<std::size_t>(nbV));
  for (long j = 0; j < nbV; ++j)
  {
    const double phi = terms.w * KORSurfaceGridValue(vMin, vMax, nbV, j);
    cosPhi[static_cast<std::size_t>(j)] = std::cos(phi);
    sinPhi[static_cast<std::size_t>(j)] = std::sin(phi);
  }
  const KORMathPoint origin;
  for (long i = 0; i < nbU; ++i)
  {
    const auto row = terms.ValuesAt(KORSurfaceGridValue(uMin, uMax, nbU, i), 0.0);
    for (long j = 0; j < nbV; ++j)
    {
      const KORMathSphereTerms<KORMathVector>::At at{cosPhi[static_cast<std::size_t>(j)],
                                                     sinPhi[static_cast<std::size_t>(j)], row.g, row.h};
      const long k = i + j * nbU;
      if ((iOptions & 1) && oPoints)
        oPoints->SetPoint(origin + terms.Point(at), i, j);
      if (iOptions & 2)
      {
        KORSetGridVector(oFirst, 2 * k, terms.DerivU(at));
        KORSetGridVector(oFirst, 2 * k + 1, terms.DerivV(at));
      }
      if (iOptions & 4)
      {
        KORSetGridVector(oSecond, 3 * k, terms.DerivUU(at));
        KORSetGridVector(oSecond, 3 * k + 1, terms.DerivUV(at));
        KORSetGridVector(oSecond, 3 * k + 2, terms.DerivVV(at));
      }
    }
  }
}

// --- Shape queries -----------------------------------------------------------------------------

KORIsoParameter KORSphereTOV::IsCircular() const { return KORIsoParameterUV; }

void KORSphereTOV::GetMappingU(KORMathTransformation1D& oMapping) const { oMapping.SetCoef(1.0 / _data.unit, 0.0); }

void KORSphereTOV::GetMappingV(KORMathTransformation1D& oMapping) const { oMapping.SetCoef(1.0 / _data.unit, 0.0); }

KORMathCurve* KORSphereTOV::GetMathCurve(KORIsoParameter iIso, const KORSurParam& iParam) const
{
  const double r = _data.radius;
  if (iIso == KORIsoParameterU)
  {
    const double theta = iParam.GetParamU() / _data.unit;
    return new KORMathCircle(_data.centre, (std::cos(theta) / r) * _data.A + (std::sin(theta) / r) * _data.B,
                             _data.W / r, r, 1.0 / _data.unit, 0.0);
  }
  if (iIso != KORIsoParameterV)
    return nullptr;
  const double phi = iParam.GetParamV() / _data.unit;
  if (GetResolution(KORResolutionC0) >= 2.0 * KORPI * r * std::cos(phi))
    return nullptr;
  return new KORMathCircle(_data.centre + std::sin(phi) * _data.W, _data.A / r, _data.B / r, r * std::cos(phi),
                           1.0 / _data.unit, 0.0);
}

unsigned char KORSphereTOV::HasMathCurve(KORIsoParameter iIso, const KORSurParam& iParam) const
{
  if (iIso == KORIsoParameterU)
    return 1;
  if (iIso != KORIsoParameterV)
    return 0;
  const double phi = iParam.GetParamV() / _data.unit;
  return GetResolution(KORResolutionC0) < 2.0 * KORPI * _data.radius * std::cos(phi) ? 1 : 0;
}

KORCurve* KORSphereTOV::ExtractIsoParametricCurve(KORIsoParameter iIso, const KORSurParam& iParam,
                                                  KORGeoFactory* iFactory) const
{
  if (iIso == KORIsoParameterU)
  {
    const double theta = iParam.GetParamU() / _data.unit;
    const KORMathPlane plane(_data.centre, std::cos(theta) * _data.A + std::sin(theta) * _data.B, _data.W);
    return iFactory->CreateCircle(_data.radius, plane, _data.parallelStart, _data.parallelEnd);
  }
  if (iIso != KORIsoParameterV)
    return nullptr;
  const double phi = iParam.GetParamV() / _data.unit;
  const KORMathPlane plane(_data.centre + std::sin(phi) * _data.W, _data.A, _data.B);
  return iFactory->CreateCircle(_data.radius * std::cos(phi), plane, _data.meridianStart, _data.meridianEnd);
}

KORSurParam KORSphereTOV::GetParam(const KORMathPoint& iPoint) const
{
  KORSurParam param;
  GetParam(iPoint, param);
  return param;
}

KORSurface::KORSolutionDiagnostic KORSphereTOV::GetParam(const KORMathPoint& iPoint, KORSurParam& oParam) const
{
  const KORMathVector d = iPoint - _data.centre;
  const double distance = d.Norm();
  if (distance == 0.0)
    KORGeoThrowInputError(0x20011, iPoint.GetX(), iPoint.GetY(), iPoint.GetZ());
  double phi = 0.0;
  double theta = 0.0;
  Form().Invert(iPoint, theta, phi);
  double start = 0.0;
  double end = 0.0;
  ComputeMaxAngles(_data.meridianStart, _data.meridianEnd, KOR2PI, start, end);
  ComputeAngle(theta, start, KOR2PI, theta);
  oParam = MakeParam(_data.unit * theta, _data.unit * phi);
  if (std::fabs(phi - KORPIBY2) < KOREpsilon || std::fabs(phi + KORPIBY2) < KOREpsilon)
    return KORSurface::KORInfiniteSolutions;
  if (std::fabs(theta) < KOREpsilon || std::fabs(theta - KOR2PI) < KOREpsilon)
    return KORSurface::KORSolutionOnSeam;
  return KORSurface::KOROneSolution;
}

KORSurface::KORSolutionDiagnostic KORSphereTOV::GetParam(const KORMathPoint& iPoint, KORSurParam& oParam,
                                                         const KORSurLimits& iLimits) const
{
  const KORSurface::KORSolutionDiagnostic result = GetParam(iPoint, oParam);
  if (result != KORSurface::KORInfiniteSolutions)
    return iLimits.IsContaining(oParam) ? result : KORSurface::KORNoSolution;
  double uMin = 0.0;
  double vMin = 0.0;
  double uMax = 0.0;
  double vMax = 0.0;
  iLimits.GetExtremities(uMin, vMin, uMax, vMax);
  const double v = oParam.GetParamV();
  if (v >= vMax + KOREpsg || v <= vMin - KOREpsg)
    return KORSurface::KORNoSolution;
  oParam = MakeParam((uMin + uMax) / 2.0, v);
  return KORSurface::KORInfiniteSolutions;
}

KORSurface::KORSolutionDiagnostic KORSphereTOV::GetParamOnIsopar(const KORMathPoint& iPoint,
                                                                 const KORIsoParameter& iIso,
                                                                 const KORSurParam& iStart, const KORSurParam& iEnd,
                                                                 double& oParam) const
{
  std::unique_ptr<KORMathCurve> curve(
    iIso == KORIsoParameterU || iIso == KORIsoParameterV ? GetMathCurve(iIso, iStart) : nullptr);
  if (!curve)
    KORGeoThrowInternalError(0x20008, "KORSphereTOV::GetParam");
  double param = 0.0;
  if (!curve->Project(iPoint, param))
    return KORSurface::KORInfiniteSolutions;
  double t = param / _data.unit;
  const bool alongMeridian = iIso == KORIsoParameterU;
  const double e = (alongMeridian ? iStart.GetParamV() : iStart.GetParamU()) / _data.unit;
  const double d = (alongMeridian ? iEnd.GetParamV() : iEnd.GetParamU()) / _data.unit;
  const double low = std::min(e, d);
  const double high = std::max(e, d);
  if (t < low)
    t += KOR2PI;
  if (t > high)
    t -= KOR2PI;
  if (t < low - KOREpsg || t > high + KOREpsg)
    return KORSurface::KORNoSolution;
  oParam = d != e ? (t - e) / (d - e) : t;
  return KORSurface::KOROneSolution;
}

KORSurfaceLimitWarnings* KORSphereTOV::GetLimitWarnings() const
{
  static KORSurfaceLimitWarnings warnings("KORSphereTOV");
  return &warnings;
}
