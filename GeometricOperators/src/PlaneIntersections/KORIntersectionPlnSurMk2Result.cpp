#include "PlaneIntersections/KORIntersectionPlnSurMk2Result.h"

#include "Frame/KORSurfaceEvaluation.h"
#include "KORGeoFactory.h"
#include "KORMathFunctionX.h"
#include "KORMathPoint2D.h"
#include "KORPCircle.h"
#include "KORPCurveEquation.h"
#include "KORPLine.h"
#include "KORSurface.h"

#include <cmath>
#include <numbers>

namespace
{
// Circle data: the iso line, then the plane parameters of start, end and middle, then the radius.
enum CircleSlot
{
  kTa,
  kTb,
  kVc,
  kStartU,
  kStartV,
  kEndU,
  kEndV,
  kMiddleU,
  kMiddleV,
  kRadius
};
} // namespace

KORIntersectionPlnSurMk2Result::KORIntersectionPlnSurMk2Result(KORGeoFactory* iFactory,
                                                               const KORMathSetOfPointsNDWithVectors& iPoints,
                                                               long iBegin, long iEnd)
  : _begin(iBegin), _end(iEnd), _points(iPoints), _factory(iFactory)
{
}

KORIntersectionPlnSurMk2Result::KORIntersectionPlnSurMk2Result(KORGeoFactory* iFactory, KORMathFunctionX* iF0,
                                                               KORMathFunctionX* iF1, KORMathFunctionX* iF2,
                                                               KORMathFunctionX* iF3, double iStart, double iEnd,
                                                               double iMin, double iMax, long iBegin,
                                                               long iEndIndex, long iOwner)
  : _begin(iBegin)
  , _end(iEndIndex)
  , _owner(iOwner)
  , _tMin(iMin)
  , _tMax(iMax)
  , _tStart(iStart)
  , _tEnd(iEnd)
  , _functions{iF0, iF1, iF2, iF3}
  , _factory(iFactory)
{
}

KORIntersectionPlnSurMk2Result::KORIntersectionPlnSurMk2Result(
  KORGeoFactory* iFactory, KORMathFunctionX* iF0, KORMathFunctionX* iF1, KORMathFunctionX* iF2, KORMathFunctionX* iF3,
  double iTa, double iTb, double iVc, double iStartU, double iStartV, double iEndU, double iEndV, double iMiddleU,
  double iMiddleV, long iReversed, long iBegin, long iEndIndex, long iOwner, double iRadius)
  : _begin(iBegin)
  , _end(iEndIndex)
  , _kind(1)
  , _reversed(iReversed)
  , _owner(iOwner)
  , _tStart(iTa)
  , _circle{iTa, iTb, iVc, iStartU, iStartV, iEndU, iEndV, iMiddleU, iMiddleV, iRadius}
  , _functions{iF0, iF1, iF2, iF3}
  , _factory(iFactory)
{
}

KORIntersectionPlnSurMk2Result::~KORIntersectionPlnSurMk2Result()
{
  if (_owner == 1)
    for (KORMathFunctionX* function : _functions)
      delete function;
}

void KORIntersectionPlnSurMk2Result::GetSignature(double oStart[4], double oTangent[2]) const
{
  for (int k = 0; k < 4; ++k)
    oStart[k] = _functions[k] ? _functions[k]->Eval(_tStart) : 0.0;
  const double sign = _reversed ? -1.0 : 1.0;
  for (int k = 0; k < 2; ++k)
    oTangent[k] = _functions[k] ? sign * _functions[k]->EvalFirstDeriv(_tStart) : 0.0;
}

KORPCurve* KORIntersectionPlnSurMk2Result::GetPCurveSur(KORSurface* iSurface)
{
  if (_onSurface)
    return _onSurface;
  if (_kind == 1)
  {
    const KORSurParam start = KORSurParamAt(*iSurface, _circle[kTa], _circle[kVc]);
    const KORSurParam end = KORSurParamAt(*iSurface, _circle[kTb], _circle[kVc]);
    _onSurface = _factory->CreatePLine(start, end, iSurface);
  }
  else if (_functions[0])
    _onSurface = _factory->CreatePCurveEquation(_functions[0], _functions[1], _tStart, _tEnd, _tMin, _tMax, iSurface);
  return _onSurface;
}

KORPCurve* KORIntersectionPlnSurMk2Result::GetPCurveImp(KORSurface* iPlane)
{
  if (_onPlane)
    return _onPlane;
  if (_kind == 1 &&
      std::hypot(_circle[kEndU] - _circle[kStartU], _circle[kEndV] - _circle[kStartV]) <= 1e-9 * (1.0 + _circle[kRadius]))
  {
    // A whole circle: its ends meet, so three points do not fix it; the middle lies across from them.
    const double centre[2] = {0.5 * (_circle[kStartU] + _circle[kMiddleU]),
                              0.5 * (_circle[kStartV] + _circle[kMiddleV])};
    const double radius = std::hypot(_circle[kStartU] - centre[0], _circle[kStartV] - centre[1]);
    const double start = std::atan2(_circle[kStartV] - centre[1], _circle[kStartU] - centre[0]);
    _onPlane = _factory->CreatePCircle(radius, KORSurParamAt(*iPlane, centre[0], centre[1]), start,
                                       start + 2.0 * std::numbers::pi, iPlane);
  }
  else if (_kind == 1)
  {
    KORPCircle* circle = _factory->CreatePCircle(KORSurParamAt(*iPlane, _circle[kStartU], _circle[kStartV]),
                                                 KORSurParamAt(*iPlane, _circle[kMiddleU], _circle[kMiddleV]),
                                                 KORSurParamAt(*iPlane, _circle[kEndU], _circle[kEndV]), iPlane);
    if (circle && _circle[kRadius] != 0.0)
      circle->SetRadius(_circle[kRadius]);
    _onPlane = circle;
  }
  else if (_functions[0])
    _onPlane = _factory->CreatePCurveEquation(_functions[2], _functions[3], _tStart, _tEnd, _tMin, _tMax, iPlane);
  return _onPlane;
}
