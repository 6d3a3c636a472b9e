#include "KORSurSurResultPoint.h"

#include "SurSurResults/KORSurSurParams.h"
#include "KORGeoFactory.h"
#include "KORSurface.h"

#include <algorithm>

KORSurSurResultPoint::KORSurSurResultPoint(KORGeoFactory* iFactory, KORSurface* iSurface1, KORSurface* iSurface2,
                                           const double iPoint[4], long iPointType)
  : _factory(iFactory), _surfaces{iSurface1, iSurface2}, _pointType(iPointType)
{
  std::copy_n(iPoint, 4, _point);
  _params[0] = KORSurSurParamOn(iSurface1, iPoint[0], iPoint[1]);
  _params[1] = KORSurSurParamOn(iSurface2, iPoint[2], iPoint[3]);
}

void KORSurSurResultPoint::GetPoint(double oPoint[4]) const { std::copy_n(_point, 4, oPoint); }

void KORSurSurResultPoint::GetTangent(double oTangent[4]) const { std::copy_n(_tangent, 4, oTangent); }

void KORSurSurResultPoint::SetTangent(const double iTangent[4]) { std::copy_n(iTangent, 4, _tangent); }

void KORSurSurResultPoint::GetImplicitSystemStartPoint(double* oPoint, double* oTangent) const
{
  GetPoint(oPoint);
  GetTangent(oTangent);
}

void KORSurSurResultPoint::GetSurParam(KORSurParam& oOnSurface1, KORSurParam& oOnSurface2) const
{
  oOnSurface1 = _params[0];
  oOnSurface2 = _params[1];
}

void KORSurSurResultPoint::GetMathPoint(KORMathPoint& oPoint)
{
  if (!_mathPointComputed)
  {
    KORMathPoint first;
    KORMathPoint second;
    _surfaces[0]->EvalPoint(_params[0], first);
    _surfaces[1]->EvalPoint(_params[1], second);
    _mathPoint = (first + second) * 0.5;
    _mathPointComputed = true;
  }
  oPoint = _mathPoint;
}

KORCartesianPoint* KORSurSurResultPoint::GetCartesianPoint()
{
  if (!_cartesianPoint)
  {
    KORMathPoint middle;
    GetMathPoint(middle);
    _cartesianPoint = _factory->CreateCartesianPoint(middle);
  }
  return _cartesianPoint;
}

KORPointOnSurface* KORSurSurResultPoint::GetPointOnSurface(KORSurface* iSurface)
{
  const int index = iSurface == _surfaces[0] ? 0 : 1;
  if (!_pointsOnSurfaces[index])
    _pointsOnSurfaces[index] = _factory->CreatePointOnSurface(_params[index], _surfaces[index]);
  return _pointsOnSurfaces[index];
}
