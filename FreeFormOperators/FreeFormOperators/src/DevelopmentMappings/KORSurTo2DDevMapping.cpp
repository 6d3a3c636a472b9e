#include "KORSurTo2DDevMapping.h"

#include "KORElementarySurface.h"
#include "KORFrFOpeInputError.h"
#include "KORMathAxis.h"
#include "KORMathConstants.h"
#include "KORMathFunctionXY.h"
#include "KORMathPlane.h"
#include "KORPlane.h"
#include "KORSurLimits.h"
#include "KORSurface.h"

#include <cmath>

namespace
{
KORMathPoint KORDevFootOn(const KORMathLine& iAxis, const KORMathPoint& iPoint)
{
  const KORMathVector a = iAxis.GetDirection();
  return iAxis.GetOrigin() + ((iPoint - iAxis.GetOrigin()) * a) * a;
}

double KORDevNorm(const KORMathVector& iV) { return std::sqrt(iV * iV); }
} // namespace

KORSurTo2DDevMapping::KORSurTo2DDevMapping(KORGeoFactory* iFactory, KORSurface* iSurface, const KORSurLimits& iLimits,
                                           const KORMathPoint& iVertexPoint, const KORMathLine& iAxis)
  : KORSurTo2DMapping(iFactory, iSurface)
{
  const KORMathVector a = iAxis.GetDirection();
  KORSurface* surface = const_cast<KORSurface*>(_reference);
  if (surface->IsAKindOf("KORPlane"))
  {
    KORMathPlane plane;
    static_cast<KORPlane*>(surface)->GetAxis(plane);
    if (KORDevNorm(plane.GetNormal() ^ a) > 1e-10)
      KORFrFRaise(0x20002, __FILE__, __LINE__, "Due to Planar Surface non orthogonal to Axis KORSurTo2DDevMapping");
    // The auxiliary disc of a plane is not built yet.
    KORFrFRaise(0x20002, __FILE__, __LINE__, "KORSurTo2DDevMapping");
  }
  if (!surface->IsAKindOf("KORElementarySurface"))
    KORFrFRaise(0x20002, __FILE__, __LINE__, "Due to non Revolution Surface Input KORSurTo2DDevMapping");
  _revolution = surface;
  _angleAlongU = 1;
  KORMathAxis frame;
  static_cast<KORElementarySurface*>(surface)->GetAxis(frame);
  const KORMathVector along = frame.GetThirdDirection();
  const KORMathPoint origin = frame.GetOrigin();
  const double scale = 1.0 + KORDevNorm(origin - KORMathPoint(0, 0, 0));
  if (origin.DistanceTo(KORDevFootOn(iAxis, origin)) > KOREpsg * scale || KORDevNorm(along ^ a) > 1e-10)
    KORFrFRaise(0x20002, __FILE__, __LINE__, "Due to Revolution Surface with wrong axis Input KORSurTo2DDevMapping");
  _sense = along * a > 0.0 ? 1.0 : -1.0;

  double u0 = 0.0, v0 = 0.0, u1 = 0.0, v1 = 0.0;
  iLimits.GetExtremities(u0, v0, u1, v1);
  const double ur = 0.5 * (u0 + u1), vr = 0.5 * (v0 + v1);
  surface->CreateParam(ur, vr, _referenceParam);
  _referencePoint = KORMathPoint(_x->Eval(ur, vr), _y->Eval(ur, vr), _z->Eval(ur, vr));
  const KORMathVector p = iVertexPoint - KORDevFootOn(iAxis, iVertexPoint);
  const KORMathVector b = _referencePoint - KORDevFootOn(iAxis, _referencePoint);
  const KORMathVector pb = p ^ b;
  _theta0 = std::atan2(KORDevNorm(pb), p * b);
  if (!(pb * a > 0.0))
    _theta0 = -_theta0;
  _rho0 = KORDevNorm(p);
  const KORMathVector dw(_x->EvalFirstDerivX(ur, vr), _y->EvalFirstDerivX(ur, vr), _z->EvalFirstDerivX(ur, vr));
  const double g = KORDevNorm(dw);
  if (!(KORDevNorm(b) >= 1e-30 && g >= 1e-30 && _rho0 >= 1e-30))
    KORFrFRaise(0x20002, __FILE__, __LINE__, "KORSurTo2DDevMapping");
  _invRho0 = 1.0 / _rho0;
  _k = KORDevNorm(b) * _sense / g;
  _invK = 1.0 / _k;
  _w0 = ur;
  _meridianParameter = vr;
}

KORSurTo2DDevMapping::~KORSurTo2DDevMapping() = default;

double KORSurTo2DDevMapping::YOf(double iW) const { return _rho0 * (_theta0 + (iW - _w0) * _invK); }

double KORSurTo2DDevMapping::AngleOf(double iY) const { return (iY * _invRho0 - _theta0) * _k + _w0; }

KORMathPoint KORSurTo2DDevMapping::MeridianPoint(double iT, KORMathVector* oTangent) const
{
  const double w = _w0;
  if (oTangent)
    *oTangent = KORMathVector(_x->EvalFirstDerivY(w, iT), _y->EvalFirstDerivY(w, iT), _z->EvalFirstDerivY(w, iT));
  return KORMathPoint(_x->Eval(w, iT), _y->Eval(w, iT), _z->Eval(w, iT));
}
