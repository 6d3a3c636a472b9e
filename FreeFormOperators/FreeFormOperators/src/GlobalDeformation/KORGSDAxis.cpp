#include "KORGSDAxis.h"

#include "KORFrFOpeInputError.h"
#include "KORMathAxis.h"

#include <cmath>

namespace
{
// A direction read from an axis is usable when it is a unit vector (a zero or non-numeric one is not).
bool KORGSDAxisUnit(const KORMathVector& iV) { return std::fabs(iV.SquareNorm() - 1.) < 1e-6; }
} // namespace

KORGSDAxis::KORGSDAxis(KORGeoFactory* iFactory, const KORMathAxis* iAxis) : KORGSDBase(iFactory)
{
  if (!iFactory)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORGSDAxis", "KORGeoFactory");
  SetAxis(iAxis);
}

KORGSDAxis::~KORGSDAxis() = default;

void KORGSDAxis::SetOtherAxis(const KORMathAxis* iAxis) { SetAxis(iAxis); }

void KORGSDAxis::SetAxis(const KORMathAxis* iAxis)
{
  if (!iAxis)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORGSDAxis", "KORMathAxis");
  const KORMathPoint& origin = iAxis->GetOrigin();
  const KORMathVector x = iAxis->GetFirstDirection(), y = iAxis->GetSecondDirection(),
                      z = iAxis->GetThirdDirection();
  const double det = x * (y ^ z);
  const bool finiteOrigin = std::isfinite(origin.GetX() + origin.GetY() + origin.GetZ());
  // Zero, parallel or coplanar directions leave no inverse of K.
  if (!finiteOrigin || !KORGSDAxisUnit(x) || !KORGSDAxisUnit(y) || !KORGSDAxisUnit(z) || !(std::fabs(det) >= 1e-10))
    KORFrFRaise(0x20008, __FILE__, __LINE__);
  _origin = origin;
  _X = x;
  _Y = y;
  _Z = z;
  _dualX = (y ^ z) / det;
  _dualY = (z ^ x) / det;
  _dualZ = (x ^ y) / det;
  _unitZ = KORMathDirection(_Z);
  _unitDualZ = KORMathDirection(_dualZ);
}

void KORGSDAxis::InitializeK() {}

void KORGSDAxis::VeryCloseAtK(long) {}

long KORGSDAxis::Get_uvw(const KORMathPoint& iP, const KORMathVector& iD, double& oU, double& oV, double& oW) const
{
  // The axis plane's unit normal; for an orthonormal axis it is Z.
  const KORMathVector normal = _dualZ / _dualZ.Norm();
  const double den = iD * normal;
  if (!(std::fabs(den) >= 1e-10))
    return 0;
  const KORMathVector d = iP - _origin;
  oW = (d * normal) / den;
  const KORMathVector inPlane = d - oW * iD;
  oU = inPlane * _dualX;
  oV = inPlane * _dualY;
  return 1;
}

long KORGSDAxis::EvaluateKuvw()
{
  double u = 0., v = 0., w = 0.;
  if (_isAnalysis)
  {
    if (!HasGuideSurfI() && _vectorDirection)
    {
      if (!_directionVector || !Get_uvw(*_inputPoint, *_directionVector, u, v, w))
        return 0;
    }
    else
    {
      const KORMathVector d = (HasGuideSurfI() && !_defaultDirection ? _traceI : *_inputPoint) - _origin;
      u = d * _dualX;
      v = d * _dualY;
      w = d * _dualZ;
    }
    // A point that is not a number has no local coordinates.
    if (!std::isfinite(u + v + w))
      return 0;
    _localCoord->SetCoord(u, v, w);
  }
  else
    _localCoord->GetCoord(u, v, w);
  _firstTangent = _X;
  _secondTangent = _Y;
  const KORMathPoint base = _origin + u * _X + v * _Y;
  const KORMathVector zero(0., 0., 0.);
  const bool writesW = _W && MustWriteW();
  if (HasGuideSurfI())
  {
    if (writesW)
    {
      *_W = _unitZ;
      *_Wu = zero;
      *_Wv = zero;
    }
    if (!_isAnalysis)
      _basePoint = base;
    if (_useKuv0ForSurII)
    {
      _traceII = base;
      _normalII = _unitDualZ;
    }
    return 1;
  }
  if (_vectorDirection && _directionVector)
  {
    if (_W)
      *_W = *_directionVector;
  }
  else if (writesW)
    *_W = _unitZ;
  if (_Wu && (writesW || _vectorDirection))
    *_Wu = zero;
  if (_Wv && (writesW || _vectorDirection))
    *_Wv = zero;
  _traceI = base;
  return 1;
}

long KORGSDAxis::ProjOnKuv0()
{
  double u = 0., v = 0., w = 0.;
  if (!_W || !Get_uvw(_traceI, *_W, u, v, w))
    return 0;
  _traceII = _origin + u * _X + v * _Y;
  _normalII = _unitDualZ;
  return 1;
}
