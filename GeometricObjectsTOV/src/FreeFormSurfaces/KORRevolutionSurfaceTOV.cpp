#include "KORRevolutionSurfaceTOV.h"

#include "Curves/KORCurveServices.h"
#include "KORAngleWindow.h"
#include "KORCircle.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORCurve.h"
#include "KORGeoFactory.h"
#include "KORGeoThrow.h"
#include "KORTOVRecordValues.h"
#include "KORGeometricObjectsInputError.h"
#include "KORKnotVector.h"
#include "KORMathConstants.h"
#include "KORMathCurve.h"
#include "KORMathLine.h"
#include "KORMathPlane.h"
#include "KORMathSetOfLongs.h"
#include "KORMathTransformation.h"
#include "KORMathTransformation1D.h"
#include "KORPLine.h"
#include "KORRevolutionSurface.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "ObjectModel/KORDebugPassThrough.h"
#include "Surfaces/KORSurfaceLimitWarnings.h"
#include "KORTOVClassTailImpl.h"
#include "KORTOVOutput.h"
#include "KORTOVTypeRegistration.h"
#include "KORTransfoManager.h"
#include "KORWriteUneSeuleFois.h"
#include "TIE_KORRevolutionSurface.h"

#include <atomic>
#include <cmath>
#include <cstring>
#include <memory>

// The surface of revolution: definition, limits, queries, iso-parametric curves and inversion.
// Evaluation and equations are in KORRevolutionSurfaceTOVEval.cpp, copies, moves and the record in
// KORRevolutionSurfaceTOVStr.cpp.

KORImplementTOVClass(KORRevolutionSurfaceTOV, KORExtrudedSurfaceTOV)
KORImplementTIE(KORRevolutionSurface, KORRevolutionSurfaceTOV)
KORRegisterTOVType(KORRevolutionSurfaceTOV)

namespace
{
// Distance of a point from the axis line (O, D3) and its height along D3; oRadial the component
// normal to the axis.
void KORRevolutionCylindrical(const KORMathAxis& iAxis, const KORMathPoint& iPoint, double& oDistance,
                              double& oHeight, KORMathVector& oRadial)
{
  const KORMathVector d = iPoint - iAxis.GetOrigin();
  const KORMathVector& axis = iAxis.GetThirdDirection();
  oHeight = d * axis;
  oRadial = d - oHeight * axis;
  oDistance = oRadial.Norm();
}

double KORRevolutionAngleOf(const KORMathAxis& iAxis, const KORMathVector& iRadial)
{
  const double x = iRadial * iAxis.GetFirstDirection();
  const double y = iRadial * iAxis.GetSecondDirection();
  return (x == 0.0 && y == 0.0) ? 0.0 : std::atan2(y, x);
}
} // namespace

KORRevolutionSurfaceTOV::KORRevolutionSurfaceTOV()
{
  BindInterfaceInPlace<TIEKORRevolutionSurface<KORRevolutionSurfaceTOV>>(this);
  ComputeMatrices();
  ComputeRMatrices();
}

KORRevolutionSurfaceTOV::~KORRevolutionSurfaceTOV() = default;

// --- Definition --------------------------------------------------------------------------------------

void KORRevolutionSurfaceTOV::Set(KORCurve* iProfile, const KORCrvLimits& iProfileLimits, const KORMathAxis& iAxis,
                                  const double& iStart, const double& iEnd, short iMode)
{
  KORCurve* profile = KORDebugPassThrough(iProfile);
  // Without a profile nothing could be evaluated, not even the radius.
  if (!profile)
    KORGeoThrowInputError(0x20001, "Curve");
  KORTOVRecordValues::RequireWithinModel({iStart, iEnd});
  CheckFrame(iAxis);
  SubscribeTo(profile, _data.profile, KORFullSubscription);
  _data.profile = profile;
  _data.uLow = iProfileLimits.GetLowLocalParam();
  _data.uHigh = iProfileLimits.GetHighLocalParam();
  _data.uLowArc = iProfileLimits.GetLowArcNumber();
  _data.uHighArc = iProfileLimits.GetHighArcNumber();
  _data.axis = iAxis;
  _data.unit = 1.0;
  _data.radius = CalculateRadius();
  _data.start = _data.radius * iStart;
  _data.end = _data.radius * iEnd;
  _data.uScale = 1.0;
  _data.uShift = 0.0;
  _data.uIndexOffset = ProfileIndexOffset();
  ComputeMatrices();
  ComputeRMatrices();
  if (iMode)
    IsModified();
}

void KORRevolutionSurfaceTOV::TakeProfile(KORCurve* iProfile)
{
  SubscribeTo(iProfile, _data.profile, KORFullSubscription);
  _data.profile = iProfile;
}

void KORRevolutionSurfaceTOV::SetProfile(KORCurve* iProfile)
{
  if (iProfile == _data.profile)
    return;
  if (!iProfile)
    KORGeoThrowInputError(0x20001, "Curve");
  const double oldRadius = _data.radius;
  const double oldUnit = _data.unit;
  TakeProfile(iProfile);
  KORCrvLimits limits;
  iProfile->GetLimits(limits);
  _data.uLow = limits.GetLowLocalParam();
  _data.uHigh = limits.GetHighLocalParam();
  _data.uLowArc = limits.GetLowArcNumber();
  _data.uHighArc = limits.GetHighArcNumber();
  _data.radius = CalculateRadius();
  _data.unit = _data.radius * oldUnit / oldRadius;
  _data.uScale = 1.0;
  _data.uShift = 0.0;
  _data.uIndexOffset = ProfileIndexOffset();
  ComputeRMatrices();
  IsModified();
}

void KORRevolutionSurfaceTOV::SetAxis(KORMathAxis iAxis)
{
  const KORMathAxis previous = _data.axis;
  _data.axis = iAxis;
  ComputeMatrices();
  ComputeRMatrices();
  try
  {
    // The check reads the patch equations: the cached ones of the previous axis go first.
    IsModified();
    const std::unique_ptr<KORError> error(CheckGeometry());
    if (error)
      KORGeoThrowInputError(0x20014);
  }
  catch (...)
  {
    _data.axis = previous;
    ComputeMatrices();
    ComputeRMatrices();
    IsModified();
    throw;
  }
}

// Angles within the model are what the record's reader accepts.
void KORRevolutionSurfaceTOV::SetStart(double iAngle)
{
  KORTOVRecordValues::RequireWithinModel({iAngle});
  _data.start = iAngle / _matrices.a;
  IsTrimmed();
}

void KORRevolutionSurfaceTOV::SetEnd(double iAngle)
{
  KORTOVRecordValues::RequireWithinModel({iAngle});
  _data.end = iAngle / _matrices.a;
  IsTrimmed();
}

void KORRevolutionSurfaceTOV::SetLimits(const KORSurLimits& iLimits)
{
  if (iLimits.IsEmpty())
    KORGeoThrowInternalError(0x2000a, "SetLimits", "KORSurLimits");
  double lowU = 0.0;
  double lowV = 0.0;
  double highU = 0.0;
  double highV = 0.0;
  long lowArc = 1;
  long lowPatchV = 1;
  long highArc = 1;
  long highPatchV = 1;
  iLimits.GetLocalExtremities(lowU, lowV, highU, highV, lowArc, lowPatchV, highArc, highPatchV);
  const KORCrvParamReference* reference = _data.profile->GetParamReference();
  const KORCrvParam low(KORParamData{lowU, lowArc}, reference);
  const KORCrvParam high(KORParamData{highU, highArc}, reference);
  const KORCrvParam middle(0.5, low, high);
  const double length = (high.GetParam() - low.GetParam()) * _data.profile->EvalFirstDeriv(middle).Norm();
  CheckCurveLength(length, 1);
  KORTOVRecordValues::RequireWithinModel({lowV * _matrices.a, highV * _matrices.a});
  _data.start = lowV;
  _data.end = highV;
  _data.uLow = lowU;
  _data.uHigh = highU;
  _data.uLowArc = lowArc;
  _data.uHighArc = highArc;
  IsTrimmed();
}

void KORRevolutionSurfaceTOV::Extrapolation(const long& iFirstCount, const long& iSecondCount)
{
  _data.uIndexOffset = ProfileIndexOffset();
  UpdateDataForExtrapol(iFirstCount, 1, iSecondCount, 0);
}

// --- Derived values ----------------------------------------------------------------------------------

double KORRevolutionSurfaceTOV::CalculateRadius() const
{
  KORCrvLimits limits;
  _data.profile->GetLimits(limits);
  const double t0 = limits.GetLowParam();
  const double h = (limits.GetHighParam() - t0) * 0.25;
  const KORCrvParamReference* reference = _data.profile->GetParamReference();
  double sum = 0.0;
  for (int i = 0; i <= 4; ++i)
  {
    double distance = 0.0;
    double height = 0.0;
    KORMathVector radial;
    KORRevolutionCylindrical(_data.axis, KORPointAt(*_data.profile, KORCrvParam(t0 + i * h, reference)), distance,
                             height, radial);
    sum += distance;
  }
  const double radius = 0.2 * sum;
  // A profile on the axis has no mean radius: V then counts radians, so that the angle factor
  // stays defined.
  return (radius > 0.0 && std::isfinite(radius)) ? radius : 1.0;
}

void KORRevolutionSurfaceTOV::ComputeMatrices()
{
  const KORMathVector& d1 = _data.axis.GetFirstDirection();
  const KORMathVector& d2 = _data.axis.GetSecondDirection();
  const KORMathVector& d3 = _data.axis.GetThirdDirection();
  const double e1[3] = {d1.GetX(), d1.GetY(), d1.GetZ()};
  const double e2[3] = {d2.GetX(), d2.GetY(), d2.GetZ()};
  const double e3[3] = {d3.GetX(), d3.GetY(), d3.GetZ()};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
    {
      _matrices.M[i][j] = e1[i] * e1[j] + e2[i] * e2[j];
      _matrices.A[i][j] = e2[i] * e1[j] - e1[i] * e2[j];
      _matrices.N[i][j] = e3[i] * e3[j];
    }
}

void KORRevolutionSurfaceTOV::ComputeRMatrices() { _matrices.a = _data.unit / _data.radius; }

long KORRevolutionSurfaceTOV::ProfileIndexOffset() const
{
  const KORKnotVector* knots = _data.profile ? _data.profile->GetKnotVector() : nullptr;
  return knots ? knots->GetIndexOffset() : 0;
}

KORCrvParam KORRevolutionSurfaceTOV::ProfileParam(double iGlobalU) const
{
  return KORCrvParam(_data.uScale * iGlobalU + _data.uShift, _data.profile->GetParamReference());
}

// --- Reading -----------------------------------------------------------------------------------------

void KORRevolutionSurfaceTOV::GetProfileLimits(KORCrvLimits& oLimits) const
{
  const KORCrvParamReference* reference = _data.profile ? _data.profile->GetParamReference() : nullptr;
  oLimits = KORCrvLimits(KORParamData{_data.uLow, _data.uLowArc}, KORParamData{_data.uHigh, _data.uHighArc},
                         reference, KORNoVerification);
}

KORMathAxis KORRevolutionSurfaceTOV::GetAxis() const
{
  KORWriteUneSeuleFoisCatchAllCalls();
  KORTOVOutput::_std_out << "Warning.  ne plus utiliser KORMathAxis KORRevolutionSurfaceTOV::GetAxis(). Remplacer par "
                            "void KORRevolutionSurfaceTOV::GetAxis(KORMathAxis &oMathAxis) const. Merci."
                         << KORTOVOutput::endl;
  return _data.axis;
}

void KORRevolutionSurfaceTOV::GetAxis(KORMathPoint& oOrigin, KORMathVector& oFirst, KORMathVector& oSecond,
                                      KORMathVector& oThird) const
{
  oOrigin = _data.axis.GetOrigin();
  oFirst = _data.axis.GetFirstDirection();
  oSecond = _data.axis.GetSecondDirection();
  oThird = _data.axis.GetThirdDirection();
}

void KORRevolutionSurfaceTOV::GetAxis(KORMathAxis& oAxis) const { oAxis = _data.axis; }

double KORRevolutionSurfaceTOV::GetStart() const { return _matrices.a * _data.start; }

double KORRevolutionSurfaceTOV::GetEnd() const { return _matrices.a * _data.end; }

// --- Limits ------------------------------------------------------------------------------------------

void KORRevolutionSurfaceTOV::MaxAngles(double& oLow, double& oHigh) const
{
  ComputeMaxAngles(_data.start, _data.end, KOR2PI / _matrices.a, oLow, oHigh);
}

void KORRevolutionSurfaceTOV::MapProfileLimits(const KORCrvLimits& iProfileLimits, KORParamData& oLow,
                                               KORParamData& oHigh) const
{
  if (_data.uShift == 0.0 && _data.uScale == 1.0)
  {
    oLow = KORParamData{iProfileLimits.GetLowLocalParam(), iProfileLimits.GetLowArcNumber()};
    oHigh = KORParamData{iProfileLimits.GetHighLocalParam(), iProfileLimits.GetHighArcNumber()};
    return;
  }
  double low = (iProfileLimits.GetLowParam() - _data.uShift) / _data.uScale;
  double high = (iProfileLimits.GetHighParam() - _data.uShift) / _data.uScale;
  if (low > high)
    std::swap(low, high);
  _reference.ComputeLocalPositionU(low, oLow, high, oHigh);
}

void KORRevolutionSurfaceTOV::GetMaxLimits(KORSurLimits& oLimits) const
{
  KORCrvLimits profileLimits;
  _data.profile->GetMaxLimits(profileLimits);
  KORParamData lowU;
  KORParamData highU;
  MapProfileLimits(profileLimits, lowU, highU);
  double lowV = 0.0;
  double highV = 0.0;
  MaxAngles(lowV, highV);
  oLimits.SetExtremities(lowU, KORParamData{lowV, 1}, highU, KORParamData{highV, 1}, &_reference);
}

void KORRevolutionSurfaceTOV::GetInternalMaxLimits(long iPatchU, long iPatchV, KORSurLimits& oLimits) const
{
  CheckArcNumberBetween(iPatchV, 1, 1);
  KORCrvLimits profileLimits;
  _data.profile->GetInternalMaxLimits(iPatchU, profileLimits);
  if (profileLimits.IsEmpty())
  {
    oLimits.SetToEmpty();
    return;
  }
  KORParamData lowU;
  KORParamData highU;
  MapProfileLimits(profileLimits, lowU, highU);
  double lowV = 0.0;
  double highV = 0.0;
  MaxAngles(lowV, highV);
  oLimits.SetExtremities(lowU, KORParamData{lowV, 1}, highU, KORParamData{highV, 1}, &_reference);
}

void KORRevolutionSurfaceTOV::GetStartLimit(KORSurParam& oParam) const
{
  double u = _data.uLow;
  const double infinite = GetInfinite();
  if (_data.uScale * u < -infinite - _data.uShift)
    u = (-infinite - _data.uShift) / _data.uScale;
  oParam.SetParam(KORParamData{u, _data.uLowArc}, KORParamData{_data.start, 1}, &_reference);
}

void KORRevolutionSurfaceTOV::GetEndLimit(KORSurParam& oParam) const
{
  double u = _data.uHigh;
  const double infinite = GetInfinite();
  if (_data.uScale * u > infinite - _data.uShift)
    u = (infinite - _data.uShift) / _data.uScale;
  oParam.SetParam(KORParamData{u, _data.uHighArc}, KORParamData{_data.end, 1}, &_reference);
}

void KORRevolutionSurfaceTOV::GetNumberOfComponent(long& oNbPatchesU, long& oNbPatchesV) const
{
  oNbPatchesU = _data.profile ? _data.profile->GetNumberOfComponent() : 1;
  oNbPatchesV = 1;
}

KORMathSetOfLongs* KORRevolutionSurfaceTOV::GetNumberOfComponent() const
{
  KORWriteUneSeuleFoisCatchAllCalls();
  KORTOVOutput::_std_out << "Warning.  ne plus utiliser KORSurface::GetNumberOfComponent. Remplacer par void "
                            "KORSurface::GetNumberOfComponent (long oUCount, long oVCount) const. Merci."
                         << KORTOVOutput::endl;
  long counts[2] = {1, 1};
  GetNumberOfComponent(counts[0], counts[1]);
  return new KORMathSetOfLongs(2, counts);
}

unsigned char KORRevolutionSurfaceTOV::IsClosedV() const { return 1; }

void KORRevolutionSurfaceTOV::GetIndexOffsets(long& oOffsetU, long& oOffsetV) const
{
  oOffsetU = _data.uIndexOffset;
  oOffsetV = 0;
}

// --- Shape queries -----------------------------------------------------------------------------------

KORIsoParameter KORRevolutionSurfaceTOV::IsCircular() const
{
  KORIsoParameter circular = static_cast<KORIsoParameter>(1);
  if (!_data.profile || !_data.profile->HasMathCurve())
    return circular;
  const std::unique_ptr<KORMathCurve> curve(_data.profile->GetMathCurve());
  if (curve && std::strcmp(curve->IsA(), "KORMathCircle") == 0)
    circular = static_cast<KORIsoParameter>(3);
  return circular;
}

void KORRevolutionSurfaceTOV::GetMappingU(KORMathTransformation1D& oMapping) const
{
  oMapping.SetCoef(_data.uScale, _data.uShift);
}

void KORRevolutionSurfaceTOV::GetMappingV(KORMathTransformation1D& oMapping) const
{
  oMapping.SetCoef(_matrices.a, 0.0);
}

KORMathCurve* KORRevolutionSurfaceTOV::GetMathCurve(KORIsoParameter, const KORSurParam&) const { return nullptr; }

unsigned char KORRevolutionSurfaceTOV::HasMathCurve(KORIsoParameter, const KORSurParam&) const { return 0; }

KORCurve* KORRevolutionSurfaceTOV::ExtractIsoParametricCurve(KORIsoParameter iIso, const KORSurParam& iParam,
                                                             KORGeoFactory* iFactory) const
{
  if (!iFactory)
    KORGeoThrowInputError(0x20001, "Factory pointer");
  if (iIso == 1)
    return ExtractIsoU(iParam, iFactory);
  if (iIso != 2)
    return nullptr;
  if (_data.uScale >= 0.0)
    return ExtractIsoV(iParam, iFactory);
  KORSurLimits limits;
  GetLimits(limits);
  KORSurParam low;
  KORSurParam high;
  limits.GetExtremities(low, high);
  low.SetParamV(iParam.GetParamV());
  high.SetParamV(iParam.GetParamV());
  return iFactory->CreatePLine(low, high, static_cast<KORSurface*>(GetInterface()));
}

KORCurve* KORRevolutionSurfaceTOV::ExtractIsoU(const KORSurParam& iParam, KORGeoFactory* iFactory) const
{
  const KORMathPoint point = KORPointAt(*_data.profile, ProfileParam(iParam.GetParamU()));
  double distance = 0.0;
  double height = 0.0;
  KORMathVector radial;
  KORRevolutionCylindrical(_data.axis, point, distance, height, radial);
  const KORMathPoint centre = _data.axis.GetOrigin() + height * _data.axis.GetThirdDirection();
  const KORMathPlane plane(centre, _data.axis.GetFirstDirection(), _data.axis.GetSecondDirection());
  const double phase = distance > 0.0 ? KORRevolutionAngleOf(_data.axis, radial) : 0.0;
  double first = _matrices.a * _data.start + phase;
  double last = _matrices.a * _data.end + phase;
  if (first < 0.0)
  {
    first += KOR2PI;
    last += KOR2PI;
  }
  return iFactory->CreateCircle(distance, plane, first, last);
}

KORCurve* KORRevolutionSurfaceTOV::ExtractIsoV(const KORSurParam& iParam, KORGeoFactory* iFactory) const
{
  KORCurve* copy = nullptr;
  try
  {
    const double angle = _matrices.a * iParam.GetLocalParamV();
    const KORMathTransformation rotation(angle, KORMathLine(_data.axis.GetOrigin(), _data.axis.GetThirdDirection()));
    KORTransfoManager manager(rotation, iFactory, KORTransfoManager::KORTransfoShareInvariant);
    manager.Add(_data.profile, nullptr);
    manager.Run();
    copy = dynamic_cast<KORCurve*>(manager.ReadImage(_data.profile));
    if (!copy)
      return nullptr;
    if (!copy->IsExplicit())
      copy->SetExplicit();
    KORCrvLimits profileLimits;
    GetProfileLimits(profileLimits);
    KORCrvLimits mapped;
    profileLimits.ApplyTransformation1D(KORMathTransformation1D(_data.uScale, _data.uShift), mapped);
    KORCrvLimits limits;
    copy->GetLimits(limits);
    limits.SetExtremities(mapped.GetLowParam(), mapped.GetHighParam(), limits.GetReference());
    copy->SetLimits(limits);
    return copy;
  }
  catch (...)
  {
    // The iso-curve is a convenience: a copy that fails is dropped, and the caller gets none.
    if (copy)
      KORCurveServices::Discard(iFactory, copy);
    return nullptr;
  }
}

// --- Inversion ---------------------------------------------------------------------------------------

KORSurface::KORSolutionDiagnostic KORRevolutionSurfaceTOV::GetParam(const KORMathPoint& iPoint, KORSurParam& oParam,
                                                                    const KORSurLimits& iLimits) const
{
  double uMin = 0.0;
  double vMin = 0.0;
  double uMax = 0.0;
  double vMax = 0.0;
  iLimits.GetExtremities(uMin, vMin, uMax, vMax);
  double rX = 0.0;
  double hX = 0.0;
  KORMathVector radialX;
  KORRevolutionCylindrical(_data.axis, iPoint, rX, hX, radialX);
  const KORMathVector& axis = _data.axis.GetThirdDirection();

  // The profile point nearest to the point in the meridian half-plane: the same distance from the
  // axis and the same height. g is half the derivative of the squared distance in that half-plane.
  struct Meridian
  {
    double f = 0.0;
    double g = 0.0;
    KORMathVector radial;
  };
  const auto meridian = [&](double iU) {
    KORMathPoint p;
    KORMathVector d1;
    _data.profile->Eval(ProfileParam(iU), KORCrvEvalCommand(3), &p, &d1, nullptr, nullptr);
    Meridian m;
    double r = 0.0;
    double h = 0.0;
    KORRevolutionCylindrical(_data.axis, p, r, h, m.radial);
    d1 *= _data.uScale;
    const double dh = d1 * axis;
    const double dr = r > 0.0 ? ((d1 - dh * axis) * m.radial) / r : (d1 - dh * axis).Norm();
    m.f = (r - rX) * (r - rX) + (h - hX) * (h - hX);
    m.g = (r - rX) * dr + (h - hX) * dh;
    return m;
  };
  constexpr int samples = 64;
  const double step = (uMax - uMin) / samples;
  int best = 0;
  double bestValue = meridian(uMin).f;
  for (int k = 1; k <= samples; ++k)
  {
    const double value = meridian(uMin + k * step).f;
    if (value < bestValue)
    {
      bestValue = value;
      best = k;
    }
  }
  double u = uMin + best * step;
  // Bisection on g over each side of the best sample where it changes sign.
  for (int side : {-1, 1})
  {
    const int neighbour = best + side;
    if (neighbour < 0 || neighbour > samples)
      continue;
    double a = uMin + best * step;
    double b = uMin + neighbour * step;
    double ga = meridian(a).g;
    if ((ga > 0.0) == (meridian(b).g > 0.0))
      continue;
    for (int iteration = 0; iteration < 200 && a != b; ++iteration)
    {
      const double middle = 0.5 * (a + b);
      if (middle == a || middle == b)
        break;
      const double gm = meridian(middle).g;
      if ((gm > 0.0) == (ga > 0.0))
      {
        a = middle;
        ga = gm;
      }
      else
        b = middle;
    }
    const double candidate = 0.5 * (a + b);
    if (meridian(candidate).f <= bestValue)
    {
      bestValue = meridian(candidate).f;
      u = candidate;
    }
  }
  const Meridian found = meridian(u);
  const double theta = rX > 0.0 ? KORRevolutionAngleOf(_data.axis, radialX) - KORRevolutionAngleOf(_data.axis, found.radial)
                                : 0.0;
  const double period = KOR2PI / _matrices.a;
  const double tolerance = KOREpsg * (std::fabs(vMin) + std::fabs(vMax) + 1.0);
  double v = theta / _matrices.a;
  v -= std::floor((v - vMin) / period) * period;
  if (v > vMax + tolerance && v - period >= vMin - period)
  {
    // Outside the range: the nearer end of it.
    const double above = v - vMax;
    const double below = vMin - (v - period);
    if (below < above)
      v -= period;
  }
  if (v < vMin - tolerance || v > vMax + tolerance)
    return KORSurface::KORNoSolution;
  oParam.SetParam(u, v, &_reference);
  return KORSurface::KOROneSolution;
}

KORSurfaceLimitWarnings* KORRevolutionSurfaceTOV::GetLimitWarnings() const
{
  static KORSurfaceLimitWarnings warnings("KORRevolutionSurfaceTOV");
  return &warnings;
}
