#include "KORTabulatedCylinderTOV.h"

#include "KORCrvEvalCommand.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORCurve.h"
#include "KORError.h"
#include "KORGeoThrow.h"
#include "KORKnotVector.h"
#include "KORMathDirection.h"
#include "KORMathPoint.h"
#include "KORMathSetOfLongs.h"
#include "KORMathTransformation1D.h"
#include "KORMathVector.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "ObjectModel/KORDebugPassThrough.h"
#include "Surfaces/KORSurfaceLimitWarnings.h"
#include "KORTOVClassTailImpl.h"
#include "KORTOVOutput.h"
#include "KORTOVTypeRegistration.h"
#include "KORTabulatedCylinder.h"
#include "KORWriteUneSeuleFois.h"
#include "TIE_KORTabulatedCylinder.h"

#include <atomic>
#include <cmath>
#include <memory>

// The tabulated cylinder: setting, parameterisation, limits and evaluation. Equations, boxes, the
// grid and the validity check are in KORTabulatedCylinderTOVEquations.cpp; iso-curves, confusion,
// copies, moves and the record in KORTabulatedCylinderTOVStr.cpp.

KORImplementTOVClass(KORTabulatedCylinderTOV, KORExtrudedSurfaceTOV)
KORImplementTIE(KORTabulatedCylinder, KORTabulatedCylinderTOV)
KORRegisterTOVType(KORTabulatedCylinderTOV)

KORTabulatedCylinderTOV::KORTabulatedCylinderTOV()
  : _profileHeld(false)
{
  BindInterfaceInPlace<TIEKORTabulatedCylinder<KORTabulatedCylinderTOV>>(this);
}

KORTabulatedCylinderTOV::~KORTabulatedCylinderTOV() = default;

namespace
{
// Raises the error a check returned (and frees it).
void TabulatedCylinderRaise(KORError* iError)
{
  std::unique_ptr<KORError> error(iError);
  if (error)
    error->Rethrow();
}
} // namespace

// --- Profile -----------------------------------------------------------------------------------------

void KORTabulatedCylinderTOV::AttachProfile(KORCurve* iProfile)
{
  if (iProfile == _data.profile && _profileHeld)
    return;
  // A subscription given back by Clear is not given back twice.
  SubscribeTo(iProfile, _profileHeld ? _data.profile : nullptr, KORFullSubscription);
  _data.profile = iProfile;
  _profileHeld = iProfile != nullptr;
}

const KORCurve& KORTabulatedCylinderTOV::Profile(const char* iOperation) const
{
  if (!_data.profile)
    KORGeoThrowInternalError(0x20008, iOperation);
  return *_data.profile;
}

double KORTabulatedCylinderTOV::DirectionLength() const { return _data.direction.Norm(); }


void KORTabulatedCylinderTOV::Clear()
{
  if (_profileHeld)
    SubscribeTo(nullptr, _data.profile, KORFullSubscription);
  _profileHeld = false;
  KORSurfaceTOV::Clear();
}

// --- Setting -----------------------------------------------------------------------------------------

void KORTabulatedCylinderTOV::Set(KORCurve* iProfile, const KORCrvLimits& iLimits, const KORMathDirection& iDirection,
                                  double iStart, double iEnd, short iMode)
{
  KORCurve* profile = KORDebugPassThrough(iProfile);
  // Every later evaluation goes through the profile.
  if (!profile)
    KORGeoThrowInputError(0x20001, "Curve pointer");
  CheckDirection(iDirection);
  if (iMode == 0)
    TabulatedCylinderRaise(CheckCurveLength(iEnd - iStart, 0));
  else
    CheckCurveLength(iEnd - iStart, 1);
  AttachProfile(profile);
  _data.direction = KORMathVector(iDirection);
  _data.start = iStart;
  _data.end = iEnd;
  iLimits.GetLocalExtremities(_data.uLow, _data.uHigh, _data.uLowArc, _data.uHighArc);
  _data.uScale = 1.0;
  _data.uShift = 0.0;
  if (iMode)
    IsModified();
}

void KORTabulatedCylinderTOV::SetProfile(KORCurve* iProfile)
{
  KORCurve* profile = KORDebugPassThrough(iProfile);
  if (!profile)
    KORGeoThrowInputError(0x20001, "Curve pointer");
  if (profile == _data.profile)
    return;
  AttachProfile(profile);
  KORCrvLimits limits;
  profile->GetLimits(limits);
  limits.GetLocalExtremities(_data.uLow, _data.uHigh, _data.uLowArc, _data.uHighArc);
  _data.uScale = 1.0;
  _data.uShift = 0.0;
  IsModified();
}

void KORTabulatedCylinderTOV::SetDirection(const KORMathDirection& iDirection)
{
  // The whole previous vector comes back on a refusal, its length included.
  const KORMathVector previous = _data.direction;
  _data.direction = DirectionLength() * KORMathVector(iDirection);
  try
  {
    IsModified();
    TabulatedCylinderRaise(CheckGeometry());
  }
  catch (...)
  {
    _data.direction = previous;
    IsModified();
    throw;
  }
}

void KORTabulatedCylinderTOV::SetStart(double iLength)
{
  const double v = iLength / DirectionLength();
  CheckCurveLength(_data.end - v, 1);
  _data.start = v;
  IsTrimmed();
}

void KORTabulatedCylinderTOV::SetEnd(double iLength)
{
  const double v = iLength / DirectionLength();
  CheckCurveLength(v - _data.start, 1);
  _data.end = v;
  IsTrimmed();
}

void KORTabulatedCylinderTOV::SetLimits(const KORSurLimits& iLimits)
{
  double uLow = 0.0;
  double vLow = 0.0;
  double uHigh = 0.0;
  double vHigh = 0.0;
  long uLowArc = 1;
  long vLowPatch = 1;
  long uHighArc = 1;
  long vHighPatch = 1;
  iLimits.GetLocalExtremities(uLow, vLow, uHigh, vHigh, uLowArc, vLowPatch, uHighArc, vHighPatch);
  CheckCurveLength(vHigh - vLow, 1);
  _data.uLow = uLow;
  _data.uHigh = uHigh;
  _data.uLowArc = uLowArc;
  _data.uHighArc = uHighArc;
  _data.start = vLow;
  _data.end = vHigh;
  IsTrimmed();
}

// --- Reading -----------------------------------------------------------------------------------------

void KORTabulatedCylinderTOV::GetProfileLimits(KORCrvLimits& oLimits) const
{
  oLimits.SetExtremities(KORParamData{_data.uLow, _data.uLowArc}, KORParamData{_data.uHigh, _data.uHighArc},
                         Profile("KORTabulatedCylinderTOV::GetProfileLimits").GetParamReference());
}

void KORTabulatedCylinderTOV::GetDirection(KORMathDirection& oDirection) const
{
  oDirection = KORMathDirection(_data.direction);
}

KORMathDirection KORTabulatedCylinderTOV::GetDirection() const
{
  static std::atomic<bool> warned{false};
  KORWriteUneSeuleFois(warned, "Warning. Ne plus utiliser KORMathDirection KORTabulatedCylinderTOV::GetDirection(). "
                               "Remplacer par void KORTabulatedCylinderTOV::GetDirection(KORMathDirection & "
                               "oDirection).");
  KORMathDirection direction;
  GetDirection(direction);
  return direction;
}

double KORTabulatedCylinderTOV::GetStart() const { return DirectionLength() * _data.start; }

double KORTabulatedCylinderTOV::GetEnd() const { return DirectionLength() * _data.end; }

// --- Parameterisation --------------------------------------------------------------------------------

unsigned char KORTabulatedCylinderTOV::IsClosedV() const { return 0; }

void KORTabulatedCylinderTOV::ProfileParam(const KORSurParam& iParam, KORCrvParam& oParam) const
{
  GetCrvParams(1, &iParam, &oParam);
  if (!HasUnitMapping())
    oParam.SetParam(_data.uScale * oParam.GetParam() + _data.uShift);
}

void KORTabulatedCylinderTOV::EvalProfile(const KORSurParam& iParam, const KORCrvEvalCommand& iCommand,
                                          KORMathPoint* oPoint, KORMathVector* oFirst, KORMathVector* oSecond,
                                          KORMathVector* oThird) const
{
  KORCrvParam param;
  ProfileParam(iParam, param);
  Profile("KORTabulatedCylinderTOV::Eval").Eval(param, iCommand, oPoint, oFirst, oSecond, oThird);
}

// --- Limits ------------------------------------------------------------------------------------------

void KORTabulatedCylinderTOV::GetStartLimit(KORSurParam& oParam) const
{
  const double infinite = GetInfinite();
  const double length = DirectionLength();
  double u = _data.uLow;
  if (_data.uScale * u < -infinite - _data.uShift)
    u = (-infinite - _data.uShift) / _data.uScale;
  const double v = _data.start * length < -infinite ? -infinite / length : _data.start;
  oParam.SetParam(KORParamData{u, _data.uLowArc}, KORParamData{v, 1}, GetParamReference());
}

void KORTabulatedCylinderTOV::GetEndLimit(KORSurParam& oParam) const
{
  const double infinite = GetInfinite();
  const double length = DirectionLength();
  double u = _data.uHigh;
  if (_data.uScale * u > infinite - _data.uShift)
    u = (infinite - _data.uShift) / _data.uScale;
  const double v = _data.end * length > infinite ? infinite / length : _data.end;
  oParam.SetParam(KORParamData{u, _data.uHighArc}, KORParamData{v, 1}, GetParamReference());
}

void KORTabulatedCylinderTOV::SurfaceLimitsOf(const KORCrvLimits& iProfileLimits, KORSurLimits& oLimits) const
{
  const double v = GetInfinite() / DirectionLength();
  if (HasUnitMapping())
  {
    oLimits.SetExtremities(KORParamData{iProfileLimits.GetLowLocalParam(), iProfileLimits.GetLowArcNumber()},
                           KORParamData{-v, 1},
                           KORParamData{iProfileLimits.GetHighLocalParam(), iProfileLimits.GetHighArcNumber()},
                           KORParamData{v, 1}, GetParamReference());
    return;
  }
  double low = (iProfileLimits.GetLowParam() - _data.uShift) / _data.uScale;
  double high = (iProfileLimits.GetHighParam() - _data.uShift) / _data.uScale;
  if (low > high)
    std::swap(low, high);
  oLimits.SetExtremities(low, -v, high, v, GetParamReference());
}

void KORTabulatedCylinderTOV::GetMaxLimits(KORSurLimits& oLimits) const
{
  KORCrvLimits limits;
  Profile("KORTabulatedCylinderTOV::GetMaxLimits").GetMaxLimits(limits);
  SurfaceLimitsOf(limits, oLimits);
}

void KORTabulatedCylinderTOV::GetInternalMaxLimits(long iPatchU, long iPatchV, KORSurLimits& oLimits) const
{
  CheckArcNumberBetween(iPatchV, 1, 1);
  KORCrvLimits limits;
  Profile("KORTabulatedCylinderTOV::GetInternalMaxLimits").GetInternalMaxLimits(iPatchU, limits);
  SurfaceLimitsOf(limits, oLimits);
}

void KORTabulatedCylinderTOV::GetNumberOfComponent(long& oNbPatchesU, long& oNbPatchesV) const
{
  oNbPatchesU = Profile("KORTabulatedCylinderTOV::GetNumberOfComponent").GetNumberOfComponent();
  oNbPatchesV = 1;
}

KORMathSetOfLongs* KORTabulatedCylinderTOV::GetNumberOfComponent() const
{
  KORTOVOutput::_std_out << "Warning.  ne plus utiliser KORSurface::GetNumberOfComponent(). Remplacer par void "
                            "KORSurface::GetNumberOfComponent (long oUCount, long oVCount) const. Merci."
                         << KORTOVOutput::endl;
  long counts[2] = {0, 0};
  GetNumberOfComponent(counts[0], counts[1]);
  return new KORMathSetOfLongs(2, counts);
}

// --- Evaluation --------------------------------------------------------------------------------------

void KORTabulatedCylinderTOV::EvalPoint(const KORSurParam& iParam, KORMathPoint& oPoint) const
{
  KORMathPoint point;
  EvalProfile(iParam, KORCrvEvalCommand::EvalPoint, &point, nullptr, nullptr, nullptr);
  oPoint = point + iParam.GetLocalParamV() * _data.direction;
}

KORMathPoint KORTabulatedCylinderTOV::EvalPoint(const KORSurParam& iParam) const
{
  static std::atomic<bool> warned{false};
  KORWriteUneSeuleFois(warned, "Warning. Ne plus utiliser KORMathPoint KORTabulatedCylinderTOV::EvalPoint(...). "
                               "Remplacer par void KORTabulatedCylinderTOV::EvalPoint(...).");
  KORMathPoint point;
  EvalPoint(iParam, point);
  return point;
}

void KORTabulatedCylinderTOV::EvalFirstDeriv(const KORSurParam& iParam, KORMathVector& oDu, KORMathVector& oDv) const
{
  KORMathVector first;
  EvalProfile(iParam, KORCrvEvalCommand::EvalFirstDerivative, nullptr, &first, nullptr, nullptr);
  oDu = _data.uScale * first;
  oDv = _data.direction;
}

void KORTabulatedCylinderTOV::EvalSecondDeriv(const KORSurParam& iParam, KORMathVector& oDuu, KORMathVector& oDuv,
                                              KORMathVector& oDvv) const
{
  KORMathVector second;
  EvalProfile(iParam, KORCrvEvalCommand::EvalSecondDerivative, nullptr, nullptr, &second, nullptr);
  oDuu = (_data.uScale * _data.uScale) * second;
  oDuv = KORMathVector(0.0, 0.0, 0.0);
  oDvv = KORMathVector(0.0, 0.0, 0.0);
}

void KORTabulatedCylinderTOV::EvalThirdDeriv(const KORSurParam& iParam, KORMathVector& oDuuu, KORMathVector& oDuuv,
                                             KORMathVector& oDuvv, KORMathVector& oDvvv) const
{
  KORMathVector third;
  EvalProfile(iParam, KORCrvEvalCommand::EvalThirdDerivative, nullptr, nullptr, nullptr, &third);
  oDuuu = (_data.uScale * _data.uScale * _data.uScale) * third;
  oDuuv = KORMathVector(0.0, 0.0, 0.0);
  oDuvv = KORMathVector(0.0, 0.0, 0.0);
  oDvvv = KORMathVector(0.0, 0.0, 0.0);
}

// --- Shape queries -----------------------------------------------------------------------------------

KORIsoParameter KORTabulatedCylinderTOV::IsLinear() const { return KORIsoParameterU; }

void KORTabulatedCylinderTOV::GetMappingU(KORMathTransformation1D& oMapping) const
{
  oMapping.SetCoef(_data.uScale, _data.uShift);
}

void KORTabulatedCylinderTOV::GetMappingV(KORMathTransformation1D& oMapping) const
{
  oMapping.SetCoef(DirectionLength(), 0.0);
}

KORMathCurve* KORTabulatedCylinderTOV::GetMathCurve(KORIsoParameter, const KORSurParam&) const { return nullptr; }

unsigned char KORTabulatedCylinderTOV::HasMathCurve(KORIsoParameter, const KORSurParam&) const { return 0; }

KORSurfaceLimitWarnings* KORTabulatedCylinderTOV::GetLimitWarnings() const
{
  static KORSurfaceLimitWarnings warnings("KORTabulatedCylinderTOV");
  return &warnings;
}
