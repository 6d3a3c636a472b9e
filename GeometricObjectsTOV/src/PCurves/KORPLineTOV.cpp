#include "KORPLineTOV.h"

#include "Curves/KORCurveServices.h"
#include "KORConeTOV.h"
#include "KORCrvEvalCommand.h"
#include "KORCylinderTOV.h"
#include "KORGeoFactory.h"
#include "KORGeoThrow.h"
#include "KORLine.h"
#include "KORMathCircle.h"
#include "KORMathConstants.h"
#include "KORMathLine.h"
#include "KORMathLinearX.h"
#include "KORMathPoint2D.h"
#include "KORMathTransformation1D.h"
#include "KORMathTransformation2D.h"
#include "KORMathVector2D.h"
#include "KORPlaneTOV.h"
#include "KORSetOfCrvParams.h"
#include "KORSurLimits.h"
#include "KORTOVClassTailImpl.h"
#include "KORTOVTypeRegistration.h"
#include "KORWriteUneSeuleFois.h"
#include "ObjectModel/KORDebugPassThrough.h"
#include "PCurves/KORPCurveSupport.h"
#include "PCurves/KORGeneralPLineTOVData.h"
#include "TIE_KORPLine.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>

KORImplementTOVClass(KORPLineTOV, KORCanonicalPCurveTOV)
KORImplementTIE(KORPLine, KORPLineTOV)
KORRegisterTOVType(KORPLineTOV)
KORImplementTOVPool(KORUnspecPLineTOVData)

KORPLineTOV::KORPLineTOV() { BindInterfaceInPlace<TIEKORPLine<KORPLineTOV>>(this); }

KORPLineTOV::~KORPLineTOV() = default;

int KORPLineTOV::GetType() const { return KORPLineTOVConstants.typeNumber; }

// --- Forms -------------------------------------------------------------------------------------

KORPLineTOV::Line KORPLineTOV::FromPoints(double iU1, double iV1, double iU2, double iV2, double& oLow,
                                          double& oHigh)
{
  const double du = iU2 - iU1;
  const double dv = iV2 - iV1;
  Line line;
  if (std::fabs(du) < (std::max(std::fabs(iU1), std::fabs(iU2)) + 1.0) * KOREpsg && dv > 0.0)
  {
    line.form = KORIsoParameterU;
    line.u = iU1;
    oLow = iV1;
    oHigh = iV2;
    return line;
  }
  if (std::fabs(dv) < (std::max(std::fabs(iV1), std::fabs(iV2)) + 1.0) * KOREpsg && du > 0.0)
  {
    line.form = KORIsoParameterV;
    line.v = iV1;
    line.du = 1.0;
    line.dv = 0.0;
    oLow = iU1;
    oHigh = iU2;
    return line;
  }
  const double length = std::sqrt(du * du + dv * dv);
  line.form = KORIsoParameterNone;
  line.u = (iU1 + iU2) / 2.0;
  line.v = (iV1 + iV2) / 2.0;
  line.du = length > KOREpsilon ? du / length : 1.0;
  line.dv = length > KOREpsilon ? dv / length : 0.0;
  oLow = -length / 2.0;
  oHigh = length / 2.0;
  return line;
}

KORPLineTOV::Line KORPLineTOV::FromDirection(double iU, double iV, double iDu, double iDv,
                                             KORMathTransformation1D* oParamMapping)
{
  const double tolerance = (std::fabs(iU) + std::fabs(iV) + 1.0) * KOREpsilon;
  const auto exact = [&](double iOne, double iZero)
  { return oParamMapping || (std::fabs(iOne - 1.0) < tolerance && std::fabs(iZero) < tolerance); };
  Line line{KORIsoParameterNone, iU, iV, iDu, iDv};
  if (std::fabs(iDu) < tolerance && exact(iDv, iV))
  {
    line = Line{KORIsoParameterU, iU, 0.0, 0.0, 1.0};
    if (oParamMapping)
      oParamMapping->SetCoef(iDv, iV);
    return line;
  }
  if (std::fabs(iDv) < tolerance && exact(iDu, iU))
  {
    line = Line{KORIsoParameterV, 0.0, iV, 1.0, 0.0};
    if (oParamMapping)
      oParamMapping->SetCoef(iDu, iU);
    return line;
  }
  if (oParamMapping)
    oParamMapping->SetCoef(1.0, 0.0);
  return line;
}

KORPLineTOV::Line KORPLineTOV::Current() const
{
  switch (_data.form)
  {
  case KORIsoParameterU:
    return Line{KORIsoParameterU, _data.origin, 0.0, 0.0, 1.0};
  case KORIsoParameterV:
    return Line{KORIsoParameterV, 0.0, _data.origin, 1.0, 0.0};
  default:
    return Line{KORIsoParameterNone, _data.origin, _general->v, _general->du, _general->dv};
  }
}

void KORPLineTOV::Reserve(const Line& iLine)
{
  if (iLine.form != KORIsoParameterNone || _general)
    return;
  _general.reset(new KORUnspecPLineTOVData);
  if (!_general)
    KORGeoThrowInternalError(0x20002, "KORUnspecPLineTOVData");
}

void KORPLineTOV::Store(const Line& iLine)
{
  _data.form = iLine.form;
  switch (iLine.form)
  {
  case KORIsoParameterU:
    _data.origin = iLine.u;
    _general.reset();
    return;
  case KORIsoParameterV:
    _data.origin = iLine.v;
    _general.reset();
    return;
  default:
    _data.origin = iLine.u;
    _general->v = iLine.v;
    _general->du = iLine.du;
    _general->dv = iLine.dv;
  }
}

// --- Setting -----------------------------------------------------------------------------------

void KORPLineTOV::Set(const KORSurParam& iStart, const KORSurParam& iEnd, KORSurface* iSupport, short iMode)
{
  KORSurface* support = KORDebugPassThrough(iSupport);
  RaiseCheckError(CheckSupport(support, iMode));
  double u[2];
  double v[2];
  iStart.GetParams(u[0], v[0]);
  iEnd.GetParams(u[1], v[1]);
  double low = 0.0;
  double high = 0.0;
  const Line line = FromPoints(u[0], v[0], u[1], v[1], low, high);
  Reserve(line);
  SubscribeTo(support, _data.support, KORFullSubscription);
  _data.support = support;
  Store(line);
  _data.low = low;
  _data.high = high;
  if (iMode)
    IsModified();
}

void KORPLineTOV::Rebuild(const KORSurParam& iStart, const KORSurParam& iEnd)
{
  double low = 0.0;
  double high = 0.0;
  const Line line = FromPoints(iStart.GetParamU(), iStart.GetParamV(), iEnd.GetParamU(), iEnd.GetParamV(), low, high);
  Reserve(line);
  Store(line);
  _data.low = low;
  _data.high = high;
  IsModified();
}

void KORPLineTOV::SetStart(const KORSurParam& iStart) { Rebuild(iStart, UVAt(_data.high)); }

void KORPLineTOV::SetEnd(const KORSurParam& iEnd) { Rebuild(UVAt(_data.low), iEnd); }

void KORPLineTOV::SetLimits(const KORCrvLimits& iLimits) { StoreLimitsOfArcOne(iLimits); }

void KORPLineTOV::SetSurface(KORSurface* iSupport) { KeepUVOnSupport(KORDebugPassThrough(iSupport)); }

// --- Reading -----------------------------------------------------------------------------------

KORIsoParameter KORPLineTOV::IsIsoParametric() const
{
  if (_data.form != KORIsoParameterNone)
    return _data.form;
  if (std::fabs(_general->du) < KOREpsg)
    return KORIsoParameterU;
  if (std::fabs(_general->dv) < KOREpsg)
    return KORIsoParameterV;
  return KORIsoParameterNone;
}

void KORPLineTOV::GetOrigin(double& oU, double& oV) const
{
  const Line line = Current();
  oU = line.u;
  oV = line.v;
}

void KORPLineTOV::GetDirection(double& oDu, double& oDv) const
{
  const Line line = Current();
  oDu = line.du;
  oDv = line.dv;
}

KORSurParam KORPLineTOV::UVAt(double iT) const
{
  const Line line = Current();
  return KORSurParam(line.u + iT * line.du, line.v + iT * line.dv, KORPCurveSupport::Reference(_data.support));
}

void KORPLineTOV::GetStart(KORSurParam& oStart) const { oStart = UVAt(_data.low); }

KORSurParam KORPLineTOV::GetStart() const { return UVAt(_data.low); }

void KORPLineTOV::GetEnd(KORSurParam& oEnd) const { oEnd = UVAt(_data.high); }

KORSurParam KORPLineTOV::GetEnd() const { return UVAt(_data.high); }

bool KORPLineTOV::RangeInSupport(double& oLow, double& oHigh) const
{
  if (!_data.support)
    return false;
  KORSurLimits limits;
  _data.support->GetMaxLimits(limits);
  if (limits.IsEmpty())
    return false;
  double umin = 0.0;
  double vmin = 0.0;
  double umax = 0.0;
  double vmax = 0.0;
  limits.GetExtremities(umin, vmin, umax, vmax);
  if (_data.form != KORIsoParameterNone)
  {
    oLow = _data.form == KORIsoParameterU ? vmin : umin;
    oHigh = _data.form == KORIsoParameterU ? vmax : umax;
    return true;
  }
  const Line line = Current();
  const double h = std::max((umax - umin) * (umax - umin) + (vmax - vmin) * (vmax - vmin), 1.0) * KORSquareEpsg;
  const bool alongU = line.du * line.du >= h;
  const bool alongV = line.dv * line.dv >= h;
  // A null direction (image of a singular map) crosses nothing.
  if (!alongU && !alongV)
    return false;
  const auto range = [](double iBound1, double iBound2, double iOrigin, double iDirection, double& oA, double& oB)
  {
    oA = (iBound1 - iOrigin) / iDirection;
    oB = (iBound2 - iOrigin) / iDirection;
    if (oA > oB)
      std::swap(oA, oB);
  };
  double a = 0.0;
  double b = 0.0;
  double c = 0.0;
  double d = 0.0;
  if (alongU)
    range(umin, umax, line.u, line.du, a, b);
  if (alongV)
    range(vmin, vmax, line.v, line.dv, c, d);
  oLow = !alongV ? a : (!alongU ? c : std::max(a, c));
  oHigh = !alongV ? b : (!alongU ? d : std::min(b, d));
  return oLow <= oHigh;
}

void KORPLineTOV::GetMaxLimits(KORCrvLimits& oLimits) const
{
  double low = _data.low;
  double high = _data.high;
  double rangeLow = 0.0;
  double rangeHigh = 0.0;
  if (RangeInSupport(rangeLow, rangeHigh))
  {
    low = std::min(low, rangeLow);
    high = std::max(high, rangeHigh);
  }
  oLimits = MakeLimits(low, high);
}

KORMathCurve* KORPLineTOV::GetMathCurve() const
{
  const KORSurface* representation = _data.support ? _data.support->GetGeometricRep() : nullptr;
  if (!representation)
    return nullptr;
  const KORIsoParameter iso = IsIsoParametric();
  const KORCrvParam origin = MakeParam(0.0);
  KORSurParam uv;
  KORMathVector2D uvDeriv;
  EvalUV(origin, KORCrvEvalCommand::EvalUpToFirstDerivative, &uv, &uvDeriv, nullptr, nullptr);
  KORMathPoint point;
  KORMathVector deriv;
  Eval(origin, KORCrvEvalCommand::EvalUpToFirstDerivative, &point, &deriv, nullptr, nullptr);
  const bool ruledAlongV = representation->IsATypeOf(KORCylinderTOVConstants.typeCode) ||
                           representation->IsATypeOf(KORConeTOVConstants.typeCode);
  if (representation->IsATypeOf(KORPlaneTOVConstants.typeCode) || (ruledAlongV && iso == KORIsoParameterU))
    return new KORMathLine(point, deriv);
  if (iso == KORIsoParameterNone)
    return nullptr;
  KORMathCurve* curve = representation->GetMathCurve(iso, uv);
  if (!curve || std::strcmp(curve->IsA(), "KORMathLine") == 0)
    return curve;
  const auto* circle = dynamic_cast<const KORMathCircle*>(curve);
  const double radius = circle ? circle->GetRadius() : 0.0;
  if (!circle || !(GetResolution() < KOR2PI * radius))
  {
    delete curve;
    return nullptr;
  }
  // The circle as the line's image: the same turning sense and the line's parameter.
  const double freeDeriv = iso == KORIsoParameterU ? uvDeriv.GetY() : uvDeriv.GetX();
  const KORMathVector first(circle->GetFirstDirection());
  const KORMathVector second = freeDeriv < 0.0 ? -KORMathVector(circle->GetSecondDirection())
                                                : KORMathVector(circle->GetSecondDirection());
  const KORMathPoint centre = circle->GetCenter();
  delete curve;
  const double x = (point - centre) * first;
  const double y = (point - centre) * second;
  const double scale = radius / 2.0 > std::fabs(x) ? -(deriv * first) / y : (deriv * second) / x;
  return new KORMathCircle(centre, first, second, radius, scale, std::atan2(y, x));
}

unsigned char KORPLineTOV::HasMathCurve() const
{
  const KORIsoParameter iso = IsIsoParametric();
  if (iso != KORIsoParameterNone && _data.support)
    return _data.support->HasMathCurve(iso, UVAt(_data.low));
  return KORPCurveSupport::IsPlanar(_data.support) ? 1 : 0;
}

// --- Evaluation --------------------------------------------------------------------------------

void KORPLineTOV::EvalUV(const KORCrvParam& iParam, const KORCrvEvalCommand& iCommand, KORSurParam* oPoint,
                         KORMathVector2D* oFirstDeriv, KORMathVector2D* oSecondDeriv,
                         KORMathVector2D* oThirdDeriv) const
{
  const Line line = Current();
  if (iCommand.IsSetToEvalPoint() && oPoint)
  {
    const double t = iParam.GetParam();
    oPoint->SetParam(line.u + t * line.du, line.v + t * line.dv, KORPCurveSupport::Reference(_data.support));
  }
  if (iCommand.IsSetToEvalFirstDeriv() && oFirstDeriv)
    *oFirstDeriv = KORMathVector2D(line.du, line.dv);
  if (iCommand.IsSetToEvalSecondDeriv() && oSecondDeriv)
    *oSecondDeriv = KORMathVector2D();
  if (iCommand.IsSetToEvalThirdDeriv() && oThirdDeriv)
    *oThirdDeriv = KORMathVector2D();
}

void KORPLineTOV::EvalUV(const KORCrvEvalCommand& iCommand, const int& iCount, const KORCrvParam* iParams,
                         KORSurParam* oPoints, KORMathVector2D* oVectors) const
{
  KORPCurveSupport::EvalEach(*this, iCommand, iCount, iParams, oPoints, oVectors);
}

KORSurParam KORPLineTOV::EvalPointUV(const KORCrvParam& iParam) const
{
  static std::atomic<bool> warned{false};
  KORWriteUneSeuleFois(warned, "Warning. Ne plus utiliser KORSurParam KORPLineTOV::EvalPointUV. Remplacer par void "
                               "KORPLineTOV::EvalUV(...).");
  KORSurParam point;
  EvalUV(iParam, KORCrvEvalCommand::EvalPoint, &point, nullptr, nullptr, nullptr);
  return point;
}

KORMathVector2D KORPLineTOV::EvalFirstDerivUV(const KORCrvParam& iParam) const
{
  static std::atomic<bool> warned{false};
  KORWriteUneSeuleFois(warned, "Warning. Ne plus utiliser KORMathVector2D KORPLineTOV::EvalFirstDerivUV. Remplacer "
                               "par void KORPLineTOV::EvalUV(...).");
  KORMathVector2D deriv;
  EvalUV(iParam, KORCrvEvalCommand::EvalFirstDerivative, nullptr, &deriv, nullptr, nullptr);
  return deriv;
}

KORMathVector2D KORPLineTOV::EvalSecondDerivUV(const KORCrvParam&) const
{
  static std::atomic<bool> warned{false};
  KORWriteUneSeuleFois(warned, "Warning. Ne plus utiliser KORMathVector2D KORPLineTOV::EvalSecondDerivUV. Remplacer "
                               "par void KORPLineTOV::EvalUV(...).");
  return KORMathVector2D();
}

KORMathVector2D KORPLineTOV::EvalThirdDerivUV(const KORCrvParam&) const
{
  static std::atomic<bool> warned{false};
  KORWriteUneSeuleFois(warned, "Warning. Ne plus utiliser KORMathVector2D KORPLineTOV::EvalThirdDerivUV. Remplacer "
                               "par void KORPLineTOV::EvalUV(...).");
  return KORMathVector2D();
}

void KORPLineTOV::CreateLocalPEquation(long, const KORMathFunctionX*& oU, const KORMathFunctionX*& oV) const
{
  const Line line = Current();
  oU = new KORMathLinearX(line.u, line.du);
  oV = new KORMathLinearX(line.v, line.dv);
}

double KORPLineTOV::GetPrecisionUV(const KORCrvLimits& iLimits) const
{
  const Line line = Current();
  const double reach = std::max(std::fabs(iLimits.GetLowParam()), std::fabs(iLimits.GetHighParam()));
  const double offset = std::fabs(line.u) + std::fabs(line.v);
  const double slope = std::fabs(line.du) + std::fabs(line.dv);
  return (offset + 2.0 * reach * slope) * KOREpsilon;
}

void KORPLineTOV::GetBoundingBoxUV(const KORCrvLimits& iLimits, KORSurLimits& oBox) const
{
  double u[2];
  double v[2];
  UVAt(iLimits.GetLowParam()).GetParams(u[0], v[0]);
  UVAt(iLimits.GetHighParam()).GetParams(u[1], v[1]);
  oBox.SetExtremities(std::min(u[0], u[1]), std::min(v[0], v[1]), std::max(u[0], u[1]), std::max(v[0], v[1]),
                      KORPCurveSupport::Reference(_data.support));
}

void KORPLineTOV::GetBoundingBoxUV(KORSurLimits& oBox) const { GetBoundingBoxUV(GetLimits(), oBox); }

KORSurLimits KORPLineTOV::GetBoundingBoxUV(const KORCrvLimits& iLimits) const
{
  static std::atomic<bool> warned{false};
  KORWriteUneSeuleFois(warned, "Warning. Ne plus utiliser KORSurLimits KORPLineTOV::GetBoundingBoxUV(... ) . Remplacer "
                               "par void KORPLineTOV::GetBoundingBoxUV(...) .");
  KORSurLimits box;
  GetBoundingBoxUV(iLimits, box);
  return box;
}

KORSurLimits KORPLineTOV::GetBoundingBoxUV() const
{
  static std::atomic<bool> warned{false};
  KORWriteUneSeuleFois(warned, "Warning. Ne plus utiliser KORSurLimits KORPlineTOV::GetBoundingBoxUV(... ) . Remplacer "
                               "par void KORPLineTOV::GetBoundingBoxUV(...) .");
  KORSurLimits box;
  GetBoundingBoxUV(box);
  return box;
}

// --- Inversion ---------------------------------------------------------------------------------

// A direction that is not unit (the image of a map that is no isometry) still gives the point's own
// parameter.
KORCurve::KORSolutionDiagnostic KORPLineTOV::GetParamFromUV(const KORSurParam& iUV, KORCrvParam& oParam) const
{
  const Line line = Current();
  const double squareNorm = line.du * line.du + line.dv * line.dv;
  const double along = (iUV.GetParamU() - line.u) * line.du + (iUV.GetParamV() - line.v) * line.dv;
  oParam = MakeParam(squareNorm > 0.0 ? along / squareNorm : 0.0);
  return KORCurve::KOROneSolution;
}

KORCurve::KORSolutionDiagnostic KORPLineTOV::GetParam(const KORMathPoint& iPoint, KORCrvParam& oParam,
                                                      const KORCrvLimits& iLimits) const
{
  const KORIsoParameter iso = IsIsoParametric();
  const KORSurface* support = _data.support;
  if (iso == KORIsoParameterNone || !support || support->IsATypeOf(KORPlaneTOVConstants.typeCode) ||
      support->IsATypeOf(KORCylinderTOVConstants.typeCode))
    return KORPCurveTOV::GetParam(iPoint, oParam, iLimits);
  try
  {
    const double low = iLimits.GetLowParam();
    const double high = iLimits.GetHighParam();
    double ratio = 0.0;
    const KORSurface::KORSolutionDiagnostic found =
      support->GetParamOnIsopar(iPoint, iso, UVAt(low), UVAt(high), ratio);
    oParam = MakeParam(low + ratio * (high - low));
    return static_cast<KORCurve::KORSolutionDiagnostic>(found);
  }
  catch (KORError&)
  {
  }
  return KORPCurveTOV::GetParam(iPoint, oParam, iLimits);
}

KORCurve::KORSolutionDiagnostic KORPLineTOV::GetParam(const KORMathPoint& iPoint, KORCrvParam& oParam) const
{
  return GetParam(iPoint, oParam, GetMaxLimits());
}

// --- Transformations ---------------------------------------------------------------------------

unsigned char KORPLineTOV::IsInvariant(const KORMathTransformation& iTransformation,
                                       KORMathTransformation1D* oParamMapping) const
{
  return IsInvariantOnSupport(iTransformation, oParamMapping);
}

// A direction that is not unit is measured by its own length, so that the parameter map holds for
// it too.
unsigned char KORPLineTOV::IsInvariantUV(const KORMathTransformation2D& iTransformation,
                                         KORMathTransformation1D* oParamMapping) const
{
  const Line line = Current();
  const KORMathVector2D direction(line.du, line.dv);
  const KORMathVector2D image = iTransformation.Apply(direction);
  if (!image.IsParallel(direction))
    return 0;
  const KORMathPoint2D origin(line.u, line.v);
  const KORMathPoint2D movedOrigin = iTransformation.Apply(origin);
  const KORMathVector2D shift(movedOrigin.GetX() - line.u, movedOrigin.GetY() - line.v);
  const double squareNorm = direction.SquareNorm();
  const double tolerance = (line.u * line.u + line.v * line.v + movedOrigin.GetX() * movedOrigin.GetX() +
                            movedOrigin.GetY() * movedOrigin.GetY() + 1.0) *
                           KORSquareEpsg;
  const double across = shift ^ direction;
  if (shift.SquareNorm() > tolerance && across * across > tolerance * squareNorm)
    return 0;
  if (oParamMapping)
    oParamMapping->SetCoef((direction * image) / squareNorm, (direction * shift) / squareNorm);
  return 1;
}

void KORPLineTOV::ApplyTransformation2D(const KORMathTransformation2D& iTransformation,
                                        KORMathTransformation1D* oParamMapping)
{
  const Line current = Current();
  const KORMathPoint2D origin = iTransformation.Apply(KORMathPoint2D(current.u, current.v));
  const KORMathVector2D direction = iTransformation.Apply(KORMathVector2D(current.du, current.dv));
  const Line line = FromDirection(origin.GetX(), origin.GetY(), direction.GetX(), direction.GetY(), nullptr);
  Reserve(line);
  Store(line);
  if (oParamMapping)
    oParamMapping->SetCoef(1.0, 0.0);
  IsModified();
}

KORCurve* KORPLineTOV::Create3DCurve(KORGeoFactory* iFactory, KORSetOfCrvParams* iParams,
                                     KORSetOfCrvParams* oImageParams) const
{
  KORSurface* support = _data.support;
  KORGeoFactory* factory = iFactory ? iFactory : GetFactory();
  if (!support || !factory)
    return nullptr;
  KORCurve* curve = nullptr;
  bool backwards = false;
  const KORIsoParameter iso = IsIsoParametric();
  if (support->IsATypeOf(KORPlaneTOVConstants.typeCode))
    curve = factory->CreateLine(KORPointAt(*this, MakeParam(_data.low)), KORPointAt(*this, MakeParam(_data.high)));
  else if (iso != KORIsoParameterNone)
  {
    curve = support->ExtractIsoParametricCurve(iso, UVAt(_data.low), factory);
    if (!curve)
      return nullptr;
    KORSurLimits supportLimits;
    support->GetLimits(supportLimits);
    KORSurLimits segment;
    GetBoundingBoxUV(segment);
    KORCrvLimits curveLimits;
    curve->GetLimits(curveLimits);
    KORCrvLimits limits;
    curveLimits.GetEquivalentLimits(supportLimits, segment, iso, limits);
    curve->SetLimits(limits);
    const Line line = Current();
    backwards = (iso == KORIsoParameterU ? line.dv : line.du) < 0.0;
  }
  if (!curve || !iParams || !oImageParams)
    return curve;
  KORCrvLimits limits;
  curve->GetLimits(limits);
  const long count = iParams->GetNumberOfPoints();
  oImageParams->SetNumberOfPoints(count);
  oImageParams->SetReference(curve->GetParamReference());
  for (long i = 0; i < count; ++i)
  {
    const double ratio = (iParams->GetPoint(i) - _data.low) / (_data.high - _data.low);
    oImageParams->SetPoint(i, KORCrvParam(backwards ? 1.0 - ratio : ratio, limits));
  }
  return curve;
}
