#include "KORSurfaceClosure.h"

#include "KORGeoFactory.h"
#include "KORGeoOpeThrow.h"
#include "KORMathDirection.h"
#include "KORMathPoint.h"
#include "KORSurParam.h"
#include "KORSurParamTrivialReport.h"
#include "KORSurface.h"

namespace
{
constexpr int KORClosureSamples = 11;
}

KORSurfaceClosure::KORSurfaceClosure(KORGeoFactory* iFactory, KORSurface* iSurface)
  : KORTOVOperator(iFactory), _surface(iSurface)
{
  _surface->GetLimits(_limits);
}

void KORSurfaceClosure::SetLimits(const KORSurLimits& iLimits)
{
  _limits = iLimits;
  _g0 = _g1 = -1;
}

void KORSurfaceClosure::SetIsoparType(KORIsoParameter iDirection)
{
  _direction = iDirection;
  _directionSet = true;
  _g0 = _g1 = -1;
}

void KORSurfaceClosure::CheckDirection(const char* iAccessor) const
{
  if (!_directionSet)
    KORGeoOpeThrowInputError(0x20005, "SetIsoparType", iAccessor);
}

void KORSurfaceClosure::SamplePair(int iSample, KORSurParam& oLow, KORSurParam& oHigh) const
{
  double umin, vmin, umax, vmax;
  _limits.GetExtremities(umin, vmin, umax, vmax);
  const double s = iSample / double(KORClosureSamples - 1);
  if (_direction == KORIsoParameterU)
  {
    const double v = vmin + s * (vmax - vmin);
    _surface->CreateParam(umin, v, oLow);
    _surface->CreateParam(umax, v, oHigh);
    return;
  }
  const double u = umin + s * (umax - umin);
  _surface->CreateParam(u, vmin, oLow);
  _surface->CreateParam(u, vmax, oHigh);
}

template <class Gap>
bool KORSurfaceClosure::SamplesAgree(Gap iSquareGap) const
{
  const double resolution = GetFactory()->GetResolution();
  KORSurParam low, high;
  for (int i = 0; i < KORClosureSamples; ++i)
  {
    SamplePair(i, low, high);
    if (iSquareGap(low, high) > resolution * resolution)
      return false;
  }
  return true;
}

int KORSurfaceClosure::Run()
{
  CheckDirection("Run");
  KORMathPoint a, b;
  _g0 = SamplesAgree([&](const KORSurParam& iLow, const KORSurParam& iHigh) {
    _surface->EvalPoint(iLow, a);
    _surface->EvalPoint(iHigh, b);
    return a.SquareDistanceTo(b);
  });
  return int(_g0);
}

unsigned char KORSurfaceClosure::IsClosedG0()
{
  CheckDirection("IsClosedG0");
  if (_g0 == -1)
    Run();
  return static_cast<unsigned char>(_g0);
}

unsigned char KORSurfaceClosure::IsClosedG1()
{
  CheckDirection("IsClosedG1");
  if (_g1 != -1)
    return static_cast<unsigned char>(_g1);
  _g1 = 0;
  if (!IsClosedG0())
    return 0;
  KORMathDirection n1, n2;
  _g1 = SamplesAgree([&](const KORSurParam& iLow, const KORSurParam& iHigh) {
    _surface->EvalNormal(iLow, n1);
    _surface->EvalNormal(iHigh, n2);
    return (n1 ^ n2).SquareNorm();
  });
  return static_cast<unsigned char>(_g1);
}

KORSurParamReport* KORSurfaceClosure::GetParamReport() const
{
  CheckDirection("GetParamReport");
  double umin, vmin, umax, vmax;
  _limits.GetExtremities(umin, vmin, umax, vmax);
  const bool inU = _direction == KORIsoParameterU;
  return new KORSurParamTrivialReport(_surface, _surface, _direction, inU ? umin : vmin, inU ? umax : vmax);
}
