#include "KORTorusTOV.h"

#include "KORCircle.h"
#include "KORGeoFactory.h"
#include "KORGeoThrow.h"
#include "KORMathBox.h"
#include "KORMathCircle.h"
#include "KORMathConstants.h"
#include "KORMathGridOfPoints.h"
#include "KORMathGridOfVectors.h"
#include "KORMathPlane.h"
#include "KORMathTorusForm.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "Surfaces/KORSurfaceLimitWarnings.h"
#include "KORTOVClassTailImpl.h"
#include "KORTOVTypeRegistration.h"
#include "KORWriteUneSeuleFois.h"
#include "Surfaces/KORQuadricServices.h"
#include "KORTorusEquation.h"
#include "KORTorusImplicitEquation.h"
#include "KORTorusTrigFunctions.h"
#include "TIE_KORTorus.h"

#include <atomic>
#include <cmath>
#include <memory>

// The torus: setting, limits, evaluation, equations and iso-parametric curves. Inversion, boxes,
// invariance, confusion and offsets are in KORTorusTOVQueries.cpp, copies and the record in
// KORTorusTOVStr.cpp.

KORImplementTOVClass(KORTorusTOV, KORCanonicalSurfaceTOV)
KORImplementTIE(KORTorus, KORTorusTOV)
KORRegisterTOVType(KORTorusTOV)

KORTorusTOV::KORTorusTOV()
  : _trig(std::make_unique<KORTorusTrigFunctions>())
{
  BindInterfaceInPlace<TIEKORTorus<KORTorusTOV>>(this);
}

// The cached patch equations refer to the trigonometric object but never read it when destroyed.
KORTorusTOV::~KORTorusTOV() = default;

// --- Setting -----------------------------------------------------------------------------------

void KORTorusTOV::StandardizePeriodicTrim(double& ioStart, double& ioEnd, double iPeriod, double iLow, double iHigh,
                                          short)
{
  if (ioStart >= ioEnd)
    KORGeoThrowInputError(0x2001e, "interval start", "less than", "interval end");
  double length = ioEnd - ioStart;
  if (std::fabs(length - iPeriod) < KOREpsg)
    length = iPeriod;
  double end = ioEnd;
  if (std::fabs(end - iHigh) < KOREpsg)
    end = iHigh;
  if (length > iPeriod + KOREpsg)
    KORGeoThrowInputError(0x2001f, "trim", "equal to or less");
  if (iHigh < iLow + length - KOREpsg)
    KORGeoThrowInputError(0x2001f, "bounding", "equal to or greater");
  if (end > iHigh + KOREpsg)
  {
    end -= std::ceil((end - iHigh) / iPeriod) * iPeriod;
    if (end < iLow + length)
      KORGeoThrowInputError(0x2001e, "shifted trim", "between", "bounds");
  }
  else if (end < iLow + length - KOREpsg)
  {
    end += std::ceil((iLow + length - end) / iPeriod) * iPeriod;
    if (end > iHigh)
      KORGeoThrowInputError(0x2001e, "shifted trim", "between", "bounds");
  }
  ioEnd = end;
  ioStart = end - length;
}

namespace
{
// The maximal range of an angular range: itself when it is a full turn, else the full turn centred
// on its middle.
void TorusMaximalRange(double iStart, double iEnd, double& oStart, double& oEnd)
{
  if (std::fabs(iEnd - iStart - KOR2PI) >= KOR2PI * KOREpsilon)
  {
    const double middle = 0.5 * (iStart + iEnd);
    oStart = middle - KORPI;
    oEnd = middle + KORPI;
    return;
  }
  oStart = iStart;
  oEnd = iEnd;
}
} // namespace

void KORTorusTOV::Set(const KORMathAxis& iAxis, double iMajorRadius, double iMajorStart, double iMajorEnd,
                      double iMinorRadius, double iMinorStart, double iMinorEnd, short iMode)
{
  CheckFrame(iAxis);
  CheckRadius(iMajorRadius, "Major Radius");
  CheckRadius(iMinorRadius, "Minor Radius");
  CheckRadius(iMajorRadius + iMinorRadius, "Major Radius");
  // Built aside, so that a refused value leaves the torus as it was.
  KORTorusTOVData data;
  data.axis = iAxis;
  data.majorRadius = iMajorRadius;
  data.minorRadius = iMinorRadius;
  if (std::fabs(iMajorRadius) < KOREpsg)
    KORGeoThrowInputError(0x20008, "Major Radius", GetResolution(KORResolutionC0));
  if (std::fabs(iMinorRadius) < KOREpsg)
    KORGeoThrowInputError(0x20008, "Minor Radius", GetResolution(KORResolutionC0));

  double start = iMajorStart;
  double end = iMajorEnd;
  StandardizePeriodicTrim(start, end, KOR2PI, -KOR2PI, KOR2PI, iMode);
  data.majorStart = start;
  data.majorEnd = end;
  TorusMaximalRange(start, end, data.maxMajorStart, data.maxMajorEnd);

  // A horn torus is not a spindle torus.
  if (std::fabs(data.majorRadius - data.minorRadius) < (data.majorRadius + 1.0) * KOREpsg)
    data.minorRadius = data.majorRadius;
  const double R = data.majorRadius;
  const double r = data.minorRadius;
  start = iMinorStart;
  end = iMinorEnd;
  if (R - r > -(r + 1.0) * KOREpsg)
  {
    StandardizePeriodicTrim(start, end, KOR2PI, -KOR2PI, KOR2PI, iMode);
    data.shift = 0.0;
    TorusMaximalRange(start, end, data.maxMinorStart, data.maxMinorEnd);
  }
  else
  {
    // The minor angle at which the tube meets the axis. Only negative radii put -R / r outside
    // [-1, 1]; such a torus has no outer part to keep.
    if (std::fabs(R / r) > 1.0)
      KORGeoThrowInputError(0x20008, "Major Radius", GetResolution(KORResolutionC0));
    const double alpha = std::acos(-R / r);
    StandardizePeriodicTrim(start, end, KOR2PI, -KORPI, KORPI, iMode);
    // The whole turns by which the range moved, so that v keeps the caller's angles.
    data.shift = end - iMinorEnd;
    data.maxMinorStart = -alpha;
    data.maxMinorEnd = alpha;
    const double tolerance = std::sqrt(KOREpsg);
    if (start < -alpha - tolerance || end > alpha + tolerance)
      KORGeoThrowInError(0, "GeoObInTorusSelfIntersecting_ERR_1150");
  }
  data.minorStart = start;
  data.minorEnd = end;
  data.uScale = R;
  data.inverseUScale = 1.0 / R;
  data.vScale = r;
  data.inverseVScale = 1.0 / r;
  _data = data;
  DropBox();
  if (iMode)
    IsModified();
}

void KORTorusTOV::SetLimits(const KORSurLimits& iLimits)
{
  double uLow = 0.0;
  double vLow = 0.0;
  double uHigh = 0.0;
  double vHigh = 0.0;
  iLimits.GetExtremities(uLow, vLow, uHigh, vHigh);
  _data.majorStart = uLow / _data.uScale;
  _data.majorEnd = uHigh / _data.uScale;
  _data.minorStart = vLow / _data.vScale + _data.shift;
  _data.minorEnd = vHigh / _data.vScale + _data.shift;
  DropBox();
  IsTrimmed();
}

void KORTorusTOV::SetOrigin(const KORMathPoint& iOrigin)
{
  _data.axis = KORMathAxis(iOrigin, _data.axis.GetFirstDirection(), _data.axis.GetSecondDirection(),
                           _data.axis.GetThirdDirection());
  IsModified();
}

void KORTorusTOV::SetUScale(double iScale)
{
  if (iScale > KOREpsg)
  {
    _data.uScale = iScale;
    _data.inverseUScale = 1.0 / iScale;
  }
  IsModified();
}

void KORTorusTOV::SetVScale(double iScale)
{
  if (iScale > KOREpsg)
  {
    _data.vScale = iScale;
    _data.inverseVScale = 1.0 / iScale;
  }
  IsModified();
}

void KORTorusTOV::SetPhiShift(long iTurns)
{
  _data.shift = static_cast<double>(iTurns) * KOR2PI;
  IsModified();
}

namespace
{
// The maximal minor range of a torus closed in v becomes [iLow, iLow + 2 pi] when it holds the
// current range; both do when the current range is a full turn.
void TorusMoveMinorTurn(KORTorusTOVData& ioData, double iLow)
{
  const double high = iLow + KOR2PI;
  if (ioData.minorStart >= iLow && ioData.minorEnd <= high)
  {
    ioData.maxMinorStart = iLow;
    ioData.maxMinorEnd = high;
    return;
  }
  if (ioData.minorEnd - ioData.minorStart > KOR2PI - KOREpsilon)
  {
    ioData.maxMinorStart = iLow;
    ioData.maxMinorEnd = high;
    ioData.minorStart = iLow;
    ioData.minorEnd = high;
  }
}
} // namespace

void KORTorusTOV::SetMinMinorAngle(double iAngle)
{
  if (_data.minorRadius >= _data.majorRadius || iAngle < -KOR2PI || iAngle > 0.0)
    return;
  TorusMoveMinorTurn(_data, iAngle);
}

void KORTorusTOV::SetMaxMinorAngle(double iAngle)
{
  if (_data.minorRadius >= _data.majorRadius || iAngle < 0.0 || iAngle > KOR2PI)
    return;
  TorusMoveMinorTurn(_data, iAngle - KOR2PI);
}

void KORTorusTOV::IsModified()
{
  DropBox();
  KORCanonicalSurfaceTOV::IsModified();
}

void KORTorusTOV::DropBox() const { _box.reset(); }

// --- Reading -----------------------------------------------------------------------------------

void KORTorusTOV::GetAxis(KORMathAxis& oAxis) const { oAxis = _data.axis; }

void KORTorusTOV::GetAxis(KORMathPoint& oOrigin, KORMathVector& oI, KORMathVector& oJ, KORMathVector& oK) const
{
  oOrigin = _data.axis.GetOrigin();
  oI = _data.axis.GetFirstDirection();
  oJ = _data.axis.GetSecondDirection();
  oK = _data.axis.GetThirdDirection();
}

KORMathAxis KORTorusTOV::GetAxis() const
{
  static std::atomic<bool> warned{false};
  KORWriteUneSeuleFois(warned, "Warning.  ne plus utiliser KORMathAxis KORTorusTOV::GetAxis(). Remplacer par void "
                               "KORTorusTOV::GetAxis(KORMathAxis &oMathAxis) const. Merci.");
  return _data.axis;
}

double KORTorusTOV::Handedness() const
{
  const KORMathVector normal = _data.axis.GetFirstDirection() ^ _data.axis.GetSecondDirection();
  return normal * _data.axis.GetThirdDirection() < 0.0 ? -1.0 : 1.0;
}

bool KORTorusTOV::IsSpindle() const
{
  return _data.majorRadius - _data.minorRadius <= -(_data.minorRadius + 1.0) * KOREpsg;
}

// --- Limits ------------------------------------------------------------------------------------

void KORTorusTOV::GetStartLimit(KORSurParam& oParam) const
{
  oParam = MakeParam(_data.majorStart * _data.uScale, (_data.minorStart - _data.shift) * _data.vScale);
}

void KORTorusTOV::GetEndLimit(KORSurParam& oParam) const
{
  oParam = MakeParam(_data.majorEnd * _data.uScale, (_data.minorEnd - _data.shift) * _data.vScale);
}

void KORTorusTOV::GetMaxLimits(KORSurLimits& oLimits) const
{
  oLimits = MakeLimits(_data.maxMajorStart * _data.uScale, (_data.maxMinorStart - _data.shift) * _data.vScale,
                       _data.maxMajorEnd * _data.uScale, (_data.maxMinorEnd - _data.shift) * _data.vScale);
}

unsigned char KORTorusTOV::IsClosedU() const { return 1; }

unsigned char KORTorusTOV::IsClosedV() const { return _data.majorRadius > _data.minorRadius ? 1 : 0; }

KORIsoParameter KORTorusTOV::IsCircular() const { return KORIsoParameterUV; }

// --- Evaluation --------------------------------------------------------------------------------

KORMathTorusForm KORTorusTOV::Form() const
{
  return KORMathTorusForm(_data.axis, _data.majorRadius, _data.minorRadius, _data.inverseUScale, _data.inverseVScale);
}

void KORTorusTOV::EvalPoint(const KORSurParam& iParam, KORMathPoint& oPoint) const
{
  oPoint = Form().EvalPoint(iParam.GetParamU(), iParam.GetParamV());
}

KORMathPoint KORTorusTOV::EvalPoint(const KORSurParam& iParam) const
{
  static std::atomic<bool> warned{false};
  KORWriteUneSeuleFois(warned, "Warning. Ne plus utiliser KORMathPoint KORTorusTOV::EvalPoint(...). Remplacer par void "
                               "KORTorusTOV::EvalPoint(...).");
  KORMathPoint point;
  EvalPoint(iParam, point);
  return point;
}

void KORTorusTOV::EvalFirstDeriv(const KORSurParam& iParam, KORMathVector& oDu, KORMathVector& oDv) const
{
  Form().EvalFirstDeriv(iParam.GetParamU(), iParam.GetParamV(), oDu, oDv);
}

void KORTorusTOV::EvalSecondDeriv(const KORSurParam& iParam, KORMathVector& oDuu, KORMathVector& oDuv,
                                  KORMathVector& oDvv) const
{
  Form().EvalSecondDeriv(iParam.GetParamU(), iParam.GetParamV(), oDuu, oDuv, oDvv);
}

void KORTorusTOV::EvalThirdDeriv(const KORSurParam& iParam, KORMathVector& oDuuu, KORMathVector& oDuuv,
                                 KORMathVector& oDuvv, KORMathVector& oDvvv) const
{
  Form().EvalThirdDeriv(iParam.GetParamU(), iParam.GetParamV(), oDuuu, oDuuv, oDuvv, oDvvv);
}

void KORTorusTOV::EvalNormal(const KORSurParam& iParam, KORMathDirection& oNormal) const
{
  oNormal = KORMathDirection(Handedness() * Form().EvalNormal(iParam.GetParamU(), iParam.GetParamV()));
}

KORMathDirection KORTorusTOV::EvalNormal(const KORSurParam& iParam) const
{
  static std::atomic<bool> warned{false};
  KORWriteUneSeuleFois(warned, "Warning. Ne plus utiliser KORMathDirection KORTorusTOV::EvalNormal(...) . Remplacer "
                               "par void KORTorusTOV::EvalNormal(...) .");
  KORMathDirection normal;
  EvalNormal(iParam, normal);
  return normal;
}

// --- Equations ---------------------------------------------------------------------------------

void KORTorusTOV::CreateLocalEquation(long, long, const KORMathFunctionXY*& oX, const KORMathFunctionXY*& oY,
                                      const KORMathFunctionXY*& oZ) const
{
  _trig->Init(_data.majorRadius, _data.minorRadius, _data.uScale, _data.vScale);
  const KORMathTorusForm form = Form();
  std::unique_ptr<KORTorusEquation> functions[3];
  for (int m = 0; m < 3; ++m)
  {
    const KORMathTorusTerms<double> t = form.GetTerms().Coordinate(m);
    functions[m] = std::make_unique<KORTorusEquation>(_trig.get(), t.i, t.j, t.k, t.o);
  }
  oX = functions[0].release();
  oY = functions[1].release();
  oZ = functions[2].release();
}

KORMathFunctionRN* KORTorusTOV::CreateImplicitEquation() const
{
  return new KORTorusImplicitEquation(Form().GetImplicit());
}

// --- Iso-parametric curves ---------------------------------------------------------------------

KORMathCurve* KORTorusTOV::GetMathCurve(KORIsoParameter iIso, const KORSurParam& iParam) const
{
  const KORMathTorusForm::Frame f = Form().FrameAt(iParam.GetParamU(), iParam.GetParamV());
  const KORMathVector& k = _data.axis.GetThirdDirection();
  const KORMathPoint& O = _data.axis.GetOrigin();
  if (iIso == KORIsoParameterU)
    return new KORMathCircle(O + _data.majorRadius * f.d, f.d, k, _data.minorRadius, _data.inverseVScale,
                             _data.shift);
  return new KORMathCircle(O + f.rSinPhi * k, _data.axis.GetFirstDirection(),
                           _data.axis.GetSecondDirection(), f.rho, _data.inverseUScale, 0.0);
}

KORCurve* KORTorusTOV::ExtractIsoParametricCurve(KORIsoParameter iIso, const KORSurParam& iParam,
                                                 KORGeoFactory* iFactory) const
{
  const KORMathTorusForm::Frame f = Form().FrameAt(iParam.GetParamU(), iParam.GetParamV());
  const KORMathVector& k = _data.axis.GetThirdDirection();
  const KORMathPoint& O = _data.axis.GetOrigin();
  if (iIso == KORIsoParameterU)
  {
    double start = _data.minorStart;
    double end = _data.minorEnd;
    if (start < 0.0)
    {
      start += KOR2PI;
      end += KOR2PI;
    }
    return iFactory->CreateCircle(_data.minorRadius, KORMathPlane(O + _data.majorRadius * f.d, f.d, k), start, end);
  }
  return iFactory->CreateCircle(
    f.rho,
    KORMathPlane(O + f.rSinPhi * k, _data.axis.GetFirstDirection(),
                 _data.axis.GetSecondDirection()),
    _data.majorStart, _data.majorEnd);
}

KORSurfaceLimitWarnings* KORTorusTOV::GetLimitWarnings() const
{
  static KORSurfaceLimitWarnings warnings("KORTorusTOV");
  return &warnings;
}
