#include "KORMathConeForm.h"

#include <cmath>

// X = cos(t) I + sin(t) J, Y = -sin(t) I + cos(t) J, the rule length l and the radius r(l).
struct KORMathConeForm::Frame
{
  KORMathVector x;
  KORMathVector y;
  double l;
  double r;
};

KORMathConeForm::KORMathConeForm(const KORMathAxis& iAxis, double iStartRadius, double iCosAlpha, double iSinAlpha,
                                 double iInverseScaleU, double iInverseScaleV, double iShiftV)
  : _origin(iAxis.GetOrigin()), _i(iAxis.GetFirstDirection()), _j(iAxis.GetSecondDirection()),
    _k(iAxis.GetThirdDirection()), _startRadius(iStartRadius), _cosAlpha(iCosAlpha), _sinAlpha(iSinAlpha),
    _inverseScaleU(iInverseScaleU), _inverseScaleV(iInverseScaleV), _shiftV(iShiftV)
{
}

KORMathConeForm::Frame KORMathConeForm::FrameAt(double iU, double iV) const
{
  const double theta = iU * _inverseScaleU;
  const double c = std::cos(theta);
  const double s = std::sin(theta);
  const double l = (iV - _shiftV) * _inverseScaleV;
  return {c * _i + s * _j, -s * _i + c * _j, l, _startRadius + l * _cosAlpha};
}

KORMathPoint KORMathConeForm::EvalPoint(double iU, double iV) const
{
  const Frame f = FrameAt(iU, iV);
  return _origin + f.r * f.x + (f.l * _sinAlpha) * _k;
}

void KORMathConeForm::EvalFirstDeriv(double iU, double iV, KORMathVector& oDu, KORMathVector& oDv) const
{
  const Frame f = FrameAt(iU, iV);
  oDu = (f.r * _inverseScaleU) * f.y;
  oDv = (_cosAlpha * f.x + _sinAlpha * _k) * _inverseScaleV;
}

void KORMathConeForm::EvalSecondDeriv(double iU, double iV, KORMathVector& oDuu, KORMathVector& oDuv,
                                      KORMathVector& oDvv) const
{
  const Frame f = FrameAt(iU, iV);
  const double iu = _inverseScaleU;
  oDuu = (-f.r * iu * iu) * f.x;
  oDuv = (_cosAlpha * iu * _inverseScaleV) * f.y;
  oDvv = KORMathVector();
}

void KORMathConeForm::EvalThirdDeriv(double iU, double iV, KORMathVector& oDuuu, KORMathVector& oDuuv,
                                     KORMathVector& oDuvv, KORMathVector& oDvvv) const
{
  const Frame f = FrameAt(iU, iV);
  const double iu = _inverseScaleU;
  oDuuu = (-f.r * iu * iu * iu) * f.y;
  oDuuv = (-_cosAlpha * iu * iu * _inverseScaleV) * f.x;
  oDuvv = KORMathVector();
  oDvvv = KORMathVector();
}

KORMathVector KORMathConeForm::EvalRadial(double iU) const
{
  const double theta = iU * _inverseScaleU;
  return std::cos(theta) * _i + std::sin(theta) * _j;
}

KORMathVector KORMathConeForm::EvalNormal(double iU) const { return _sinAlpha * EvalRadial(iU) - _cosAlpha * _k; }

KORMathConeForm::Inverse KORMathConeForm::Invert(const KORMathPoint& iPoint) const
{
  const KORMathVector d = iPoint - _origin;
  Inverse result;
  result.x = d * _i;
  result.y = d * _j;
  result.z = d * _k;
  result.theta = std::atan2(result.y, result.x);
  result.e = std::sqrt(result.x * result.x + result.y * result.y) * _cosAlpha + result.z * _sinAlpha -
             _startRadius * _cosAlpha;
  return result;
}
