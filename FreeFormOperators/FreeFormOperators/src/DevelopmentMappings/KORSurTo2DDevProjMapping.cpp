#include "KORSurTo2DDevProjMapping.h"

#include "KORFrFOpeInputError.h"
#include "KORMathConstants.h"
#include "KORMathFunctionX.h"
#include "KORMathInterval.h"
#include "KORSurLimits.h"

#include <algorithm>
#include <cmath>

namespace
{
// v turned by iAngle about the unit direction iA.
KORMathVector KORDevProjTurn(const KORMathVector& iV, const KORMathVector& iA, double iAngle)
{
  const double c = std::cos(iAngle), s = std::sin(iAngle);
  return c * iV + s * (iA ^ iV) + ((1.0 - c) * (iA * iV)) * iA;
}

// The meridian's equation X(t) = target, as the zero of a function of t for the solver.
class KORDevProjEquation : public KORMathFunctionX
{
public:
  KORDevProjEquation(const KORSurTo2DDevProjMapping& iMapping, double iX) : _mapping(iMapping), _target(iX) {}
  double Eval(const double& iT) const override
  {
    double f = 0.0, d = 0.0;
    _mapping.EquationAt(iT, _target, f, d);
    return f;
  }
  double EvalFirstDeriv(const double& iT) const override
  {
    double f = 0.0, d = 0.0;
    _mapping.EquationAt(iT, _target, f, d);
    return d;
  }
  KORMathFunctionX* Duplicate() const override { return new KORDevProjEquation(_mapping, _target); }

private:
  const KORSurTo2DDevProjMapping& _mapping;
  double _target;
};
} // namespace

KORSurTo2DDevProjMapping::KORSurTo2DDevProjMapping(KORGeoFactory* iFactory, KORSurface* iSurface,
                                                   const KORSurLimits& iLimits, const KORMathPoint& iVertexPoint,
                                                   const KORMathLine& iAxis, const KORMathAxis& iFrame,
                                                   double iRadius)
  : KORSurTo2DDevMapping(iFactory, iSurface, iLimits, iVertexPoint, iAxis), _radius(iRadius),
    _zeroRadius(iRadius == 0.0 ? 1 : 0)
{
  // The frame turned by theta0 about the axis, into the meridian plane of the reference.
  const KORMathVector a = iAxis.GetDirection();
  const KORMathPoint& c = iAxis.GetOrigin();
  const KORMathPoint origin = c + KORDevProjTurn(iFrame.GetOrigin() - c, a, _theta0);
  _d1 = KORDevProjTurn(iFrame.GetFirstDirection(), a, _theta0);
  _d2 = KORDevProjTurn(iFrame.GetSecondDirection(), a, _theta0);
  const KORMathVector o(origin.GetX(), origin.GetY(), origin.GetZ());
  _offset1 = _d1 * o;
  _offset2 = _d2 * o;

  // The meridian is evaluated on R at its own parameter: no offset to add.
  MeridianRange(iLimits, _tA, _tB);
  double dA = 0.0, dB = 0.0;
  XOf(_tA, _xA, dA);
  XOf(_tB, _xB, dB);
  const double deltaX = _xB - _xA;
  if (!(std::fabs(deltaX) > KOREpsg && std::fabs(_tB - _tA) > KOREpsg))
  {
    _validity = NotEstablished;
    return;
  }
  _slope = (_tB - _tA) / deltaX;
  _intercept = (_tA * _xB - _tB * _xA) / deltaX;
  _dtdxA = dA * _slope > KOREpsg ? 1.0 / dA : _slope;
  _dtdxB = dB * _slope > KOREpsg ? 1.0 / dB : _slope;
  if (_slope < 0.0)
  {
    std::swap(_tA, _tB);
    std::swap(_xA, _xB);
    std::swap(_dtdxA, _dtdxB);
  }
  _validity = Established;
}

KORSurTo2DDevProjMapping::~KORSurTo2DDevProjMapping() = default;

void KORSurTo2DDevProjMapping::Projections(double iT, double& oF1, double& oF2, double& oD1, double& oD2) const
{
  KORMathVector tangent;
  const KORMathPoint point = MeridianPoint(iT, &tangent);
  const KORMathVector p(point.GetX(), point.GetY(), point.GetZ());
  oF1 = _d1 * p - _offset1;
  oF2 = _d2 * p - _offset2;
  oD1 = _d1 * tangent;
  oD2 = _d2 * tangent;
}

void KORSurTo2DDevProjMapping::XOf(double iT, double& oX, double& oDxDt) const
{
  double f1 = 0.0, f2 = 0.0, d1 = 0.0, d2 = 0.0;
  Projections(iT, f1, f2, d1, d2);
  if (_zeroRadius)
  {
    oX = f2;
    oDxDt = d2;
    return;
  }
  oX = _radius * std::atan2(f2, f1);
  oDxDt = _radius * (d2 * f1 - f2 * d1) / (f1 * f1 + f2 * f2);
}

void KORSurTo2DDevProjMapping::EquationAt(double iT, double iX, double& oF, double& oD) const
{
  double f1 = 0.0, f2 = 0.0, d1 = 0.0, d2 = 0.0;
  Projections(iT, f1, f2, d1, d2);
  if (_zeroRadius)
  {
    oF = f2 - iX;
    oD = d2;
    return;
  }
  const double s = std::sin(iX / _radius), c = std::cos(iX / _radius);
  oF = s * f1 - c * f2;
  oD = s * d1 - c * d2;
}

double KORSurTo2DDevProjMapping::MeridianParameterOf(double iX) const
{
  const double low = std::min(_xA, _xB);
  const double high = std::max(_xA, _xB);
  if (iX < low)
    return _xA <= _xB ? _tA + (iX - _xA) * _dtdxA : _tB + (iX - _xB) * _dtdxB;
  if (iX > high)
    return _xA <= _xB ? _tB + (iX - _xB) * _dtdxB : _tA + (iX - _xA) * _dtdxA;
  const KORDevProjEquation equation(*this, iX);
  const double t0 = std::min(_tA, _tB), t1 = std::max(_tA, _tB);
  double root = std::clamp(_slope * iX + _intercept, t0, t1);
  const KORMathDiagnostic diagnostic = equation.SolveNewton(KORMathInterval(t0, t1),
                                                            KORMathInterval(equation.Eval(t0), equation.Eval(t1)), 100,
                                                            root);
  if (diagnostic != 0)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "Evaluation Parameter");
  return root;
}

void KORSurTo2DDevProjMapping::Eval(const double& iU, const double& iV, double& oX, double& oY, double& oDxDu,
                                    double& oDxDv, double& oDyDu, double& oDyDv) const
{
  double t = 0.0, w = 0.0, jacobian[4];
  ToMeridianAndAngle(iU, iV, t, w, jacobian);
  double dxdt = 0.0;
  XOf(t, oX, dxdt);
  Compose(dxdt, w, jacobian, oY, oDxDu, oDxDv, oDyDu, oDyDv);
}

void KORSurTo2DDevProjMapping::Eval(const double& iU, const double& iV, double& oX, double& oY) const
{
  double dxdu = 0.0, dxdv = 0.0, dydu = 0.0, dydv = 0.0;
  Eval(iU, iV, oX, oY, dxdu, dxdv, dydu, dydv);
}

void KORSurTo2DDevProjMapping::InvEval(const double& iX, const double& iY, double& oU, double& oV, double& oDuDx,
                                       double& oDuDy, double& oDvDx, double& oDvDy) const
{
  if (_validity != Established)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "Evaluation Parameter");
  const double t = MeridianParameterOf(iX);
  double x = 0.0, dxdt = 0.0;
  XOf(t, x, dxdt);
  Decompose(t, dxdt != 0.0 ? 1.0 / dxdt : 0.0, iY, oU, oV, oDuDx, oDuDy, oDvDx, oDvDy);
}

void KORSurTo2DDevProjMapping::InvEval(const double& iX, const double& iY, double& oU, double& oV) const
{
  double a = 0.0, b = 0.0, c = 0.0, d = 0.0;
  InvEval(iX, iY, oU, oV, a, b, c, d);
}
