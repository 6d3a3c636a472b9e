#include "KORSurTo2DDevMapping.h"

#include "KORCrvParam.h"
#include "KORCurve.h"
#include "KORElementarySurface.h"
#include "KORFrFOpeInputError.h"
#include "KORGeoFactory.h"
#include "KORITOVContainer.h"
#include "KORLine.h"
#include "KORMathAxis.h"
#include "KORMathConstants.h"
#include "KORMathDirection.h"
#include "KORMathFunctionXY.h"
#include "KORMathPlane.h"
#include "KORPlane.h"
#include "KORProcOffsetSurface.h"
#include "KORRevolutionSurface.h"
#include "KORSurLimits.h"
#include "KORSurface.h"

#include <cmath>
#include <numbers>

namespace
{
KORMathPoint KORDevFootOn(const KORMathLine& iAxis, const KORMathPoint& iPoint)
{
  const KORMathVector a = iAxis.GetDirection();
  return iAxis.GetOrigin() + ((iPoint - iAxis.GetOrigin()) * a) * a;
}

double KORDevNorm(const KORMathVector& iV) { return std::sqrt(iV * iV); }

// Parallel within the angular tolerance of the mathematics layer.
bool KORDevParallel(const KORMathVector& iA, const KORMathVector& iB)
{
  const double na = KORDevNorm(iA), nb = KORDevNorm(iB);
  return na > 0.0 && nb > 0.0 && KORDevNorm(iA ^ iB) <= KORSqrtEpsg * na * nb;
}
} // namespace

KORSurTo2DDevMapping::KORSurTo2DDevMapping(KORGeoFactory* iFactory, KORSurface* iSurface, const KORSurLimits& iLimits,
                                           const KORMathPoint& iVertexPoint, const KORMathLine& iAxis)
  : KORSurTo2DMapping(iFactory, iSurface)
{
  const KORMathVector a = iAxis.GetDirection();
  KORSurface* surface = const_cast<KORSurface*>(_reference);
  double u0 = 0.0, v0 = 0.0, u1 = 0.0, v1 = 0.0;
  iLimits.GetExtremities(u0, v0, u1, v1);
  double ur = 0.5 * (u0 + u1), vr = 0.5 * (v0 + v1);
  _rx = _x;
  _ry = _y;
  _rz = _z;
  if (surface->IsAKindOf("KORPlane"))
  {
    MakeDisc(surface, iVertexPoint, iAxis);
    surface = _disc;
  }
  KORMathPoint origin;
  KORMathVector along;
  TakeFrame(surface, origin, along);
  _revolution = surface;
  const double scale = 1.0 + KORDevNorm(origin - KORMathPoint(0, 0, 0));
  if (origin.DistanceTo(KORDevFootOn(iAxis, origin)) > KOREpsg * scale || !KORDevParallel(along, a))
    Refuse("Due to Revolution Surface with wrong axis Input KORSurTo2DDevMapping");
  _sense = along * a > 0.0 ? 1.0 : -1.0;

  if (_disc)
  {
    KORSurLimits discLimits;
    _disc->GetLimits(discLimits);
    double t0 = 0.0, w0 = 0.0, t1 = 0.0, w1 = 0.0;
    discLimits.GetExtremities(t0, w0, t1, w1);
    ur = 0.5 * (t0 + t1);
    vr = _angleScale * std::numbers::pi;
  }
  _w0 = _angleAlongU ? ur : vr;
  _meridianParameter = _angleAlongU ? vr : ur;
  _revolution->CreateParam(ur, vr, _referenceParam);
  _referencePoint = RPoint(_meridianParameter, _w0);

  _meridian = _revolution->ExtractIsoParametricCurve(_angleAlongU ? KORIsoParameterU : KORIsoParameterV,
                                                     _referenceParam, _factory);
  if (!_meridian)
    Refuse("Due to degenerated Surface Input KORSurTo2DDevMapping");
  if (_angleAlongU)
  {
    KORCrvParam onMeridian;
    const KORCurve::KORSolutionDiagnostic found = _meridian->GetParam(_referencePoint, onMeridian);
    if (found == KORCurve::KORNoSolution || found == KORCurve::KORInfiniteSolutions)
      Refuse("KORSurTo2DDevProjMapping");
    _meridianOffset = onMeridian.GetParam() - vr;
  }

  const KORMathVector p = iVertexPoint - KORDevFootOn(iAxis, iVertexPoint);
  const KORMathVector b = _referencePoint - KORDevFootOn(iAxis, _referencePoint);
  const KORMathVector pb = p ^ b;
  _theta0 = std::atan2(KORDevNorm(pb), p * b);
  if (!(pb * a > 0.0))
    _theta0 = -_theta0;
  _rho0 = KORDevNorm(p);
  const double g = KORDevNorm(RByAngle(_meridianParameter, _w0));
  if (!(KORDevNorm(b) >= 1e-30 && g >= 1e-30 && _rho0 >= 1e-30) || !std::isfinite(_rho0))
    Refuse("KORSurTo2DDevMapping");
  _invRho0 = 1.0 / _rho0;
  _k = KORDevNorm(b) * _sense / g;
  _invK = 1.0 / _k;
}

KORSurTo2DDevMapping::~KORSurTo2DDevMapping() { Release(); }

void KORSurTo2DDevMapping::Release()
{
  if (_meridian)
    _factory->Remove(_meridian, KORITOVContainer::KORRemoveObjectOnly);
  _meridian = nullptr;
  if (_disc)
  {
    _disc->Unlock();
    _factory->Remove(_disc, KORITOVContainer::KORRemoveObjectOnly);
  }
  _disc = nullptr;
  if (_discLine)
    _factory->Remove(_discLine, KORITOVContainer::KORRemoveObjectOnly);
  _discLine = nullptr;
}

void KORSurTo2DDevMapping::Refuse(const char* iText)
{
  Release();
  KORFrFRaise(0x20002, __FILE__, __LINE__, iText);
}

// R's axis frame (origin, axis direction) and which parameter is its angle.
void KORSurTo2DDevMapping::TakeFrame(KORSurface* iSurface, KORMathPoint& oOrigin, KORMathVector& oDirection)
{
  KORMathAxis frame;
  if (iSurface->IsAKindOf("KORElementarySurface"))
  {
    static_cast<KORElementarySurface*>(iSurface)->GetAxis(frame);
    _angleAlongU = 1;
  }
  else if (iSurface->IsAKindOf("KORRevolutionSurface"))
  {
    static_cast<KORRevolutionSurface*>(iSurface)->GetAxis(frame);
    _angleAlongU = 0;
  }
  else
  {
    const KORSurface* offset = iSurface->IsAKindOf("KORProcOffsetSurface")
                                 ? static_cast<KORProcOffsetSurface*>(iSurface)->GetReference()
                                 : nullptr;
    if (offset && offset->GetGeometricRep())
      offset = offset->GetGeometricRep();
    if (!offset || !offset->IsAKindOf("KORRevolutionSurface"))
      Refuse("Due to non Revolution Surface Input KORSurTo2DDevMapping");
    static_cast<const KORRevolutionSurface*>(offset)->GetAxis(frame);
    _angleAlongU = 0;
  }
  oOrigin = frame.GetOrigin();
  oDirection = frame.GetThirdDirection();
}

// The disc about the axis standing for a plane orthogonal to it: a segment from near the axis point to
// twice the vertex's distance, on the side away from the vertex, turned once round the axis.
void KORSurTo2DDevMapping::MakeDisc(KORSurface* iPlane, const KORMathPoint& iVertexPoint, const KORMathLine& iAxis)
{
  KORMathPlane plane;
  static_cast<KORPlane*>(iPlane)->GetAxis(plane);
  const KORMathVector a = iAxis.GetDirection();
  if (!KORDevParallel(plane.GetNormal(), a))
    Refuse("Due to Planar Surface non orthogonal to Axis KORSurTo2DDevMapping");
  double lineParam = 0.0;
  if (!Intersect(plane, iAxis, lineParam, _uc, _vc))
    Refuse("Due to Planar Surface non orthogonal to Axis KORSurTo2DDevMapping");
  double up = 0.0, vp = 0.0;
  Projection(iVertexPoint, plane, up, vp);
  const double du = up - _uc, dv = vp - _vc;
  const double squared = du * du + dv * dv;
  if (!(squared >= KOREpsg) || !std::isfinite(squared))
    Refuse("KORSurTo2DDevMapping");
  const double rho = std::sqrt(squared);
  _cosAlpha = du / rho;
  _sinAlpha = dv / rho;
  const KORMathPoint centre = plane.EvalPoint(_uc, _vc);
  const KORMathPoint inner = plane.EvalPoint(_uc - 0.01 * du, _vc - 0.01 * dv);
  const KORMathPoint outer = plane.EvalPoint(_uc - 2.0 * du, _vc - 2.0 * dv);
  _discLine = _factory->CreateLine(inner, outer);
  if (!_discLine)
    Refuse("KORSurTo2DDevMapping");
  // Turned about the plane's own normal, so that the angle grows as the plane's (u, v) turn.
  const KORMathVector first = plane.GetFirstDirection();
  const KORMathVector normal = first ^ KORMathVector(plane.GetSecondDirection());
  const KORMathDirection third(normal);
  const KORMathDirection across(third ^ first);
  const KORMathAxis frame(centre, first, across, third);
  unsigned char reversed = 0;
  _disc = _factory->CreateRevolutionSurface(_discLine, frame, 0.0, 2.0 * std::numbers::pi, reversed);
  if (!_disc)
    Refuse("KORSurTo2DDevMapping");
  _disc->Lock();
  _disc->GetGlobalEquation(_rx, _ry, _rz);
  KORSurLimits limits;
  _disc->GetLimits(limits);
  double t0 = 0.0, w0 = 0.0, t1 = 0.0, w1 = 0.0;
  limits.GetExtremities(t0, w0, t1, w1);
  // The radius along the segment, linear in its parameter.
  const double r0 = RPoint(t0, w0).DistanceTo(centre);
  const double r1 = RPoint(t1, w0).DistanceTo(centre);
  if (!(std::fabs(t1 - t0) > 0.0))
    Refuse("KORSurTo2DDevMapping");
  _radialScale = (r1 - r0) / (t1 - t0);
  _radialOffset = r0 - _radialScale * t0;
  const double tm = 0.5 * (t0 + t1);
  const double speed = KORDevNorm(RByAngle(tm, w0));
  if (!(speed > 0.0))
    Refuse("KORSurTo2DDevMapping");
  _angleScale = RPoint(tm, w0).DistanceTo(centre) / speed;
}

KORMathPoint KORSurTo2DDevMapping::RPoint(double iT, double iW) const
{
  const double u = _angleAlongU ? iW : iT, v = _angleAlongU ? iT : iW;
  return KORMathPoint(_rx->Eval(u, v), _ry->Eval(u, v), _rz->Eval(u, v));
}

KORMathVector KORSurTo2DDevMapping::RByAngle(double iT, double iW) const
{
  if (_angleAlongU)
    return KORMathVector(_rx->EvalFirstDerivX(iW, iT), _ry->EvalFirstDerivX(iW, iT), _rz->EvalFirstDerivX(iW, iT));
  return KORMathVector(_rx->EvalFirstDerivY(iT, iW), _ry->EvalFirstDerivY(iT, iW), _rz->EvalFirstDerivY(iT, iW));
}

double KORSurTo2DDevMapping::YOf(double iW) const { return _rho0 * (_theta0 + (iW - _w0) * _invK); }

double KORSurTo2DDevMapping::AngleOf(double iY) const { return (iY * _invRho0 - _theta0) * _k + _w0; }

KORMathPoint KORSurTo2DDevMapping::MeridianPoint(double iT, KORMathVector* oTangent) const
{
  const double w = _w0;
  if (oTangent)
    *oTangent = _angleAlongU
                  ? KORMathVector(_rx->EvalFirstDerivY(w, iT), _ry->EvalFirstDerivY(w, iT), _rz->EvalFirstDerivY(w, iT))
                  : KORMathVector(_rx->EvalFirstDerivX(iT, w), _ry->EvalFirstDerivX(iT, w), _rz->EvalFirstDerivX(iT, w));
  return RPoint(iT, w);
}

void KORSurTo2DDevMapping::ToMeridianAndAngle(double iU, double iV, double& oT, double& oW, double* oJacobian) const
{
  if (!_disc)
  {
    Exchange(iU, iV, oT, oW, oJacobian);
    return;
  }
  // The plane's parameters turned so that the vertex's direction is +x; the disc's angle starts at -x.
  const double du = iU - _uc, dv = iV - _vc;
  const double x = _cosAlpha * du + _sinAlpha * dv;
  const double y = -_sinAlpha * du + _cosAlpha * dv;
  const double rho = std::sqrt(x * x + y * y);
  oT = (rho - _radialOffset) / _radialScale;
  oW = (std::atan2(y, x) + std::numbers::pi) * _angleScale;
  if (!oJacobian)
    return;
  const double drhoDu = rho > 0.0 ? (x * _cosAlpha - y * _sinAlpha) / rho : 0.0;
  const double drhoDv = rho > 0.0 ? (x * _sinAlpha + y * _cosAlpha) / rho : 0.0;
  const double rho2 = rho * rho;
  const double dthetaDu = rho2 > 0.0 ? (-x * _sinAlpha - y * _cosAlpha) / rho2 : 0.0;
  const double dthetaDv = rho2 > 0.0 ? (x * _cosAlpha - y * _sinAlpha) / rho2 : 0.0;
  oJacobian[0] = drhoDu / _radialScale;
  oJacobian[1] = drhoDv / _radialScale;
  oJacobian[2] = dthetaDu * _angleScale;
  oJacobian[3] = dthetaDv * _angleScale;
}

void KORSurTo2DDevMapping::FromMeridianAndAngle(double iT, double iW, double& oU, double& oV, double* oJacobian) const
{
  if (!_disc)
  {
    Exchange(iT, iW, oU, oV, oJacobian);
    return;
  }
  const double rho = _radialScale * iT + _radialOffset;
  const double phi = iW / _angleScale;
  const double c = std::cos(phi), s = std::sin(phi);
  const double x = -rho * c, y = -rho * s;
  oU = _uc + _cosAlpha * x - _sinAlpha * y;
  oV = _vc + _sinAlpha * x + _cosAlpha * y;
  if (!oJacobian)
    return;
  const double dxDt = -_radialScale * c, dyDt = -_radialScale * s;
  const double dxDw = rho * s / _angleScale, dyDw = -rho * c / _angleScale;
  oJacobian[0] = _cosAlpha * dxDt - _sinAlpha * dyDt;
  oJacobian[1] = _cosAlpha * dxDw - _sinAlpha * dyDw;
  oJacobian[2] = _sinAlpha * dxDt + _cosAlpha * dyDt;
  oJacobian[3] = _sinAlpha * dxDw + _cosAlpha * dyDw;
}

void KORSurTo2DDevMapping::Exchange(double iA, double iB, double& oA, double& oB, double* oJacobian) const
{
  oA = _angleAlongU ? iB : iA;
  oB = _angleAlongU ? iA : iB;
  const double kept = _angleAlongU ? 0.0 : 1.0;
  const double swapped = 1.0 - kept;
  const double jacobian[4] = {kept, swapped, swapped, kept};
  for (int k = 0; oJacobian && k < 4; ++k)
    oJacobian[k] = jacobian[k];
}

void KORSurTo2DDevMapping::Compose(double iDxDt, double iW, const double* iJacobian, double& oY, double& oDxDu,
                                   double& oDxDv, double& oDyDu, double& oDyDv) const
{
  oY = YOf(iW);
  oDxDu = iDxDt * iJacobian[0];
  oDxDv = iDxDt * iJacobian[1];
  oDyDu = DyDw() * iJacobian[2];
  oDyDv = DyDw() * iJacobian[3];
}

void KORSurTo2DDevMapping::Decompose(double iT, double iDtDx, double iY, double& oU, double& oV, double& oDuDx,
                                     double& oDuDy, double& oDvDx, double& oDvDy) const
{
  double jacobian[4];
  FromMeridianAndAngle(iT, AngleOf(iY), oU, oV, jacobian);
  const double dwdy = _k * _invRho0;
  oDuDx = jacobian[0] * iDtDx;
  oDuDy = jacobian[1] * dwdy;
  oDvDx = jacobian[2] * iDtDx;
  oDvDy = jacobian[3] * dwdy;
}

void KORSurTo2DDevMapping::MeridianRange(const KORSurLimits& iLimits, double& oT0, double& oT1) const
{
  double u0 = 0.0, v0 = 0.0, u1 = 0.0, v1 = 0.0;
  if (_disc)
  {
    KORSurLimits limits;
    _disc->GetLimits(limits);
    limits.GetExtremities(u0, v0, u1, v1);
  }
  else
    iLimits.GetExtremities(u0, v0, u1, v1);
  oT0 = _angleAlongU ? v0 : u0;
  oT1 = _angleAlongU ? v1 : u1;
}
