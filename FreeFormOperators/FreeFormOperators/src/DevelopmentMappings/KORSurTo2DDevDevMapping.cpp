#include "KORSurTo2DDevDevMapping.h"

#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORCurve.h"
#include "KORFrFCompositeCurve.h"
#include "KORFrFCompositeCurveMapping.h"
#include "KORFrFCreateCompositeCurve.h"
#include "KORFrFDistanceMinPtCcv.h"
#include "KORFrFOpeInputError.h"
#include "KORSurLimits.h"

#include <cmath>

namespace
{
// iPoint turned by iAngle about the axis line.
KORMathPoint KORDevDevTurn(const KORMathPoint& iPoint, const KORMathLine& iAxis, double iAngle)
{
  const KORMathVector a = iAxis.GetDirection();
  const KORMathVector v = iPoint - iAxis.GetOrigin();
  const double c = std::cos(iAngle), s = std::sin(iAngle);
  return iAxis.GetOrigin() + (c * v + s * (a ^ v) + ((1.0 - c) * (a * v)) * a);
}
} // namespace

KORSurTo2DDevDevMapping::KORSurTo2DDevDevMapping(KORGeoFactory* iFactory, KORSurface* iSurface,
                                                 const KORSurLimits& iLimits, const KORMathPoint& iVertexPoint,
                                                 const KORMathLine& iAxis, KORFrFCompositeCurve* iSpine,
                                                 KORFrFCompositeCurveMapping* iSpineMapping, double iOrientation,
                                                 double iScale, double iFactor, double iVertexPosition)
  : KORSurTo2DDevMapping(iFactory, iSurface, iLimits, iVertexPoint, iAxis)
{
  // The meridian over the limits, as a chain with its length mapping.
  double t0 = 0.0, t1 = 0.0;
  MeridianRange(iLimits, t0, t1);
  KORCrvParam start, end;
  _meridian->CreateParam(t0 + _meridianOffset, start);
  _meridian->CreateParam(t1 + _meridianOffset, end);
  _meridianChain = CreateCompositeCurve(_meridian, KORCrvLimits(start, end, KORNoVerification));
  _meridianMapping = _meridianChain ? CreateCompositeCurveMapping(_meridianChain) : nullptr;
  _length = _meridianMapping ? _meridianMapping->GetTotalLength() : 0.0;
  _sigma = _sense * iScale * iFactor;
  if (_angleAlongU)
    _sigma = -_sigma;
  if (!_meridianMapping || !(_length > 0.0) || !std::isfinite(_length) || !(std::fabs(_sigma) > 0.0) ||
      !std::isfinite(_sigma))
  {
    Free();
    KORFrFRaise(0x20002, __FILE__, __LINE__, "Due to LocalMapping KORSurTo2DDevDevMapping");
  }
  _invLength = 1.0 / _length;

  // The reference point in the vertex's half-plane, placed on the spine.
  KORMathPoint turned = KORDevDevTurn(_referencePoint, iAxis, -_theta0);
  long index = 0;
  KORCrvParam onSpine;
  ComputeDistanceMinPtCcv(_factory, iSpine, turned, index, onSpine);
  const double position = iSpineMapping->InvEval(index, &onSpine) * iSpineMapping->GetTotalLength();
  double dsdt = 0.0;
  const double lambda = LengthOf(_meridianParameter, dsdt);
  _x0 = (position - iVertexPosition) * iOrientation - lambda * _length * _sigma;
  _validity = Established;
}

KORSurTo2DDevDevMapping::~KORSurTo2DDevDevMapping() { Free(); }

void KORSurTo2DDevDevMapping::Free()
{
  Remove(_meridianMapping);
  Remove(_meridianChain);
}

double KORSurTo2DDevDevMapping::LengthOf(double iT, double& oDsDt) const
{
  const long index = 0;
  const double t = iT + _meridianOffset;
  double s = 0.0;
  _meridianMapping->InvEval(&index, &t, 1, 1 | 2, &s, &oDsDt, nullptr, nullptr);
  return s;
}

double KORSurTo2DDevDevMapping::MeridianParameterOf(double iS, double& oDtDs) const
{
  // Beyond the meridian's ends the parameter runs on along the end's slope.
  const double s = iS < 0.0 ? 0.0 : (iS > 1.0 ? 1.0 : iS);
  long index = 0;
  double t = 0.0;
  _meridianMapping->Eval(s, index, t);
  _meridianMapping->EvalFirstDeriv(s, index, oDtDs);
  return t + (iS - s) * oDtDs - _meridianOffset;
}

void KORSurTo2DDevDevMapping::Eval(const double& iU, const double& iV, double& oX, double& oY, double& oDxDu,
                                   double& oDxDv, double& oDyDu, double& oDyDv) const
{
  double t = 0.0, w = 0.0, jacobian[4];
  ToMeridianAndAngle(iU, iV, t, w, jacobian);
  double dsdt = 0.0;
  const double s = LengthOf(t, dsdt);
  oX = s * _length * _sigma + _x0;
  Compose(dsdt * _length * _sigma, w, jacobian, oY, oDxDu, oDxDv, oDyDu, oDyDv);
}

void KORSurTo2DDevDevMapping::Eval(const double& iU, const double& iV, double& oX, double& oY) const
{
  double a = 0.0, b = 0.0, c = 0.0, d = 0.0;
  Eval(iU, iV, oX, oY, a, b, c, d);
}

void KORSurTo2DDevDevMapping::InvEval(const double& iX, const double& iY, double& oU, double& oV, double& oDuDx,
                                      double& oDuDy, double& oDvDx, double& oDvDy) const
{
  double dtds = 0.0;
  const double t = MeridianParameterOf((iX - _x0) * _invLength / _sigma, dtds);
  Decompose(t, dtds * _invLength / _sigma, iY, oU, oV, oDuDx, oDuDy, oDvDx, oDvDy);
}

void KORSurTo2DDevDevMapping::InvEval(const double& iX, const double& iY, double& oU, double& oV) const
{
  double a = 0.0, b = 0.0, c = 0.0, d = 0.0;
  InvEval(iX, iY, oU, oV, a, b, c, d);
}
