#include "KORTorusEquation.h"

#include "KORTorusTrigFunctions.h"

#include <cmath>

KORTorusEquation::KORTorusEquation(const KORTorusTrigFunctions* iTrig, double iP, double iQ, double iK, double iO)
  : _trig(iTrig)
  , _p(iP)
  , _q(iQ)
  , _k(iK)
  , _o(iO)
  , _kind((iP != 0.0 || iQ != 0.0 ? 1 : 0) | (iK != 0.0 ? 2 : 0))
{
}

KORTorusEquation::~KORTorusEquation() { _trig = nullptr; }

int KORTorusEquation::IsAKindOf(const char* iClassName) const
{
  return KORTorusFunctionIsNamed(iClassName, "KORTorusEquation") || KORMathFunctionXY::IsAKindOf(iClassName);
}

int KORTorusEquation::IsOption(long iMask) const { return (iMask & ~0x17L) == 0 ? 1 : 0; }

const char* KORTorusEquation::IsA() const { return "KORTorusEquation"; }

KORMathFunctionXY* KORTorusEquation::Duplicate() const { return new KORTorusEquation(*this); }

KORTorusEquation::Terms KORTorusEquation::At(double iU, double iV) const
{
  const KORTorusTrigFunctions::Values values = _trig->At(iU, iV);
  Terms terms;
  if (HasRadialTerm())
  {
    terms.radial = _p * values.cosTheta + _q * values.sinTheta;
    terms.radialPrime = -_p * values.sinTheta + _q * values.cosTheta;
  }
  terms.rho = values.rho;
  terms.rSinPhi = values.rSinPhi;
  terms.rCosPhi = values.rCosPhi;
  return terms;
}

// With a = 1 / uScale, b = 1 / vScale, A the radial factor and g = k r sin(phi):
// f = o + A rho + g, and every derivative in u brings a, in theta A' (A'' = -A), every derivative in
// v brings b, in phi rho' = -r sin, rho'' = -r cos, rho''' = r sin (and g likewise).

double KORTorusEquation::Eval(const double& iU, const double& iV) const
{
  const Terms t = At(iU, iV);
  return _o + t.radial * t.rho + _k * t.rSinPhi;
}

double KORTorusEquation::EvalFirstDerivX(const double& iU, const double& iV) const
{
  if (!HasRadialTerm())
    return 0.0;
  const Terms t = At(iU, iV);
  return _trig->GetInverseUScale() * t.radialPrime * t.rho;
}

double KORTorusEquation::EvalFirstDerivY(const double& iU, const double& iV) const
{
  const Terms t = At(iU, iV);
  return _trig->GetInverseVScale() * (-t.radial * t.rSinPhi + _k * t.rCosPhi);
}

double KORTorusEquation::EvalSecondDerivX2(const double& iU, const double& iV) const
{
  if (!HasRadialTerm())
    return 0.0;
  const Terms t = At(iU, iV);
  const double a = _trig->GetInverseUScale();
  return -a * a * t.radial * t.rho;
}

double KORTorusEquation::EvalSecondDerivXY(const double& iU, const double& iV) const
{
  if (!HasRadialTerm())
    return 0.0;
  const Terms t = At(iU, iV);
  return -_trig->GetInverseUScale() * _trig->GetInverseVScale() * t.radialPrime * t.rSinPhi;
}

double KORTorusEquation::EvalSecondDerivY2(const double& iU, const double& iV) const
{
  const Terms t = At(iU, iV);
  const double b = _trig->GetInverseVScale();
  return -b * b * (t.radial * t.rCosPhi + _k * t.rSinPhi);
}

double KORTorusEquation::EvalThirdDerivX3(const double& iU, const double& iV) const
{
  if (!HasRadialTerm())
    return 0.0;
  const Terms t = At(iU, iV);
  const double a = _trig->GetInverseUScale();
  return -a * a * a * t.radialPrime * t.rho;
}

double KORTorusEquation::EvalThirdDerivX2Y(const double& iU, const double& iV) const
{
  if (!HasRadialTerm())
    return 0.0;
  const Terms t = At(iU, iV);
  const double a = _trig->GetInverseUScale();
  return a * a * _trig->GetInverseVScale() * t.radial * t.rSinPhi;
}

double KORTorusEquation::EvalThirdDerivXY2(const double& iU, const double& iV) const
{
  if (!HasRadialTerm())
    return 0.0;
  const Terms t = At(iU, iV);
  const double b = _trig->GetInverseVScale();
  return -_trig->GetInverseUScale() * b * b * t.radialPrime * t.rCosPhi;
}

double KORTorusEquation::EvalThirdDerivY3(const double& iU, const double& iV) const
{
  const Terms t = At(iU, iV);
  const double b = _trig->GetInverseVScale();
  return b * b * b * (t.radial * t.rSinPhi - _k * t.rCosPhi);
}

void KORTorusEquation::Eval(const double& iU, const double& iV, long iMask, double* oF, double* oFu, double* oFv,
                            double* oFuu, double* oFuv, double* oFvv) const
{
  const Terms t = At(iU, iV);
  const double a = _trig->GetInverseUScale();
  const double b = _trig->GetInverseVScale();
  if ((iMask & OptionValue) && oF)
    *oF = _o + t.radial * t.rho + _k * t.rSinPhi;
  if (iMask & OptionFirstDeriv)
  {
    if (oFu)
      *oFu = a * t.radialPrime * t.rho;
    if (oFv)
      *oFv = b * (-t.radial * t.rSinPhi + _k * t.rCosPhi);
  }
  if (iMask & OptionSecondDeriv)
  {
    if (oFuu)
      *oFuu = -a * a * t.radial * t.rho;
    if (oFuv)
      *oFuv = -a * b * t.radialPrime * t.rSinPhi;
    if (oFvv)
      *oFvv = -b * b * (t.radial * t.rCosPhi + _k * t.rSinPhi);
  }
}

KORMathInterval KORTorusEquation::Eval(const KORMathInterval& iU, const KORMathInterval& iV) const
{
  const KORMathInterval phi = iV * _trig->GetInverseVScale();
  const double r = _trig->GetMinorRadius();
  KORMathInterval value(_o);
  if (HasRadialTerm())
  {
    const KORMathInterval theta = iU * _trig->GetInverseUScale();
    const KORMathInterval radial = _p * theta.Cos() + _q * theta.Sin();
    value += radial * (_trig->GetMajorRadius() + r * phi.Cos());
  }
  if (HasAxialTerm())
    value += (_k * r) * phi.Sin();
  return value;
}
