#include "KORConnectCone.h"

#include "KORCone.h"
#include "KORGeoFactory.h"
#include "KORGeoOpeThrow.h"
#include "KORMathAxis.h"
#include "KORMathConstants.h"
#include "KORMathPlane.h"
#include "KORPLine.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"

#include <cmath>

namespace
{
bool IsFinite(const KORMathVector& iVector)
{
  return std::isfinite(iVector.GetX()) && std::isfinite(iVector.GetY()) && std::isfinite(iVector.GetZ());
}
} // namespace

KORConnectCone::KORConnectCone(KORGeoFactory* iFactory, const KORMathPoint& iApex, const KORMathVector& iFirst,
                               const KORMathVector& iSecond, const KORMathVector& iAxis, short iOrientation,
                               double iLength)
  : KORTOVOperator(iFactory), _apex(iApex), _axisDirection(-iAxis), _firstVector(iFirst), _secondVector(iSecond),
    _length(iLength), _orientation(iOrientation)
{
}

KORConnectCone::~KORConnectCone() = default;

int KORConnectCone::Run()
{
  const KORMathVector apex(_apex.GetX(), _apex.GetY(), _apex.GetZ());
  if (!IsFinite(apex) || !IsFinite(_firstVector) || !IsFinite(_secondVector) || !IsFinite(_axisDirection) ||
      _axisDirection.IsNull() || _firstVector.IsNull() || _secondVector.IsNull() ||
      (_orientation != 1 && _orientation != -1))
    KORGeoOpeThrowInputError(0x20003);
  // Both generatrices make one angle with the axis.
  const double a1 = _firstVector.GetAngleTo(_axisDirection);
  const double a2 = _secondVector.GetAngleTo(_axisDirection);
  if (!(std::abs(a1 - a2) <= GetFactory()->GetResolution()))
    KORGeoOpeThrowInputError(0x20003);

  const KORMathPlane plane(_apex, _axisDirection);
  const KORMathVector w1 = plane.Project(_apex + _firstVector) - _apex;
  const KORMathVector w2 = plane.Project(_apex + _secondVector) - _apex;
  const KORMathDirection first(w1);
  if (first.IsNull() || w2.IsNull())
    KORGeoOpeThrowInputError(0x20003);
  const KORMathDirection second(_axisDirection ^ first);
  const double theta = KORMathVector(first).GetAngleTo(w2);
  const double sweep = second * w2 > 0.0 ? theta : KOR2PI - theta;

  _firstDirection = first;
  _secondDirection = second;
  _angle = w2.GetAngleTo(_secondVector);
  _startAngle = _orientation == 1 ? sweep : 0.0;
  _endAngle = _orientation == 1 ? KOR2PI : sweep;
  _run = true;
  return 0;
}

KORCone* KORConnectCone::GetConnectCone()
{
  if (!_run)
    KORGeoOpeThrowInputError(0x20005, "Run", "GetConnectCone");
  const KORMathAxis axis(_apex, _firstDirection, _secondDirection, _axisDirection);
  KORCone* cone = GetFactory()->CreateCone(axis, 0.0, _angle, _startAngle, _endAngle, 0.0, _length);
  _coneSurface = cone;
  return cone;
}

void KORConnectCone::GetBoundaryPCurves(KORPCurve*& oFirst, KORPCurve*& oSecond)
{
  if (!_coneSurface)
    GetConnectCone();
  KORSurLimits limits;
  _coneSurface->GetLimits(limits);
  double uMin = 0.0;
  double vMin = 0.0;
  double uMax = 0.0;
  double vMax = 0.0;
  limits.GetExtremities(uMin, vMin, uMax, vMax);
  KORGeoFactory* factory = GetFactory();
  auto param = [this](double iU, double iV) {
    KORSurParam result;
    _coneSurface->CreateParam(iU, iV, result);
    return result;
  };
  oFirst = factory->CreatePLine(param(uMin, vMin), param(uMin, vMax), _coneSurface);
  oSecond = factory->CreatePLine(param(uMax, vMin), param(uMax, vMax), _coneSurface);
}
