#include "KORFunctionInitReflectLoop.h"

#include "KORClassNameMacros.h"
#include "KORMathConstants.h"

namespace
{
// The weights of the direction in the parameter plane along which G differentiates N.D.
constexpr double kWeightU = KORPI;
constexpr double kWeightV = 1.4142136;
} // namespace

KORFunctionInitReflectLoop::KORFunctionInitReflectLoop(const KORMathFunctionXY* const iFunctions[3],
                                                       const KORReflectNormal& iCondition)
  : _functions{iFunctions[0], iFunctions[1], iFunctions[2]}, _condition(iCondition)
{
}

KORImplementIsA(KORFunctionInitReflectLoop, KORMathSystemXY)

double KORFunctionInitReflectLoop::EvalF(const double& iX, const double& iY) const
{
  return _condition.Value(iX, iY);
}

double KORFunctionInitReflectLoop::EvalFirstDerivFX(const double& iX, const double& iY) const
{
  double du = 0.0, dv = 0.0;
  _condition.Value(iX, iY, du, dv);
  return du;
}

double KORFunctionInitReflectLoop::EvalFirstDerivFY(const double& iX, const double& iY) const
{
  double du = 0.0, dv = 0.0;
  _condition.Value(iX, iY, du, dv);
  return dv;
}

double KORFunctionInitReflectLoop::EvalG(const double& iX, const double& iY) const
{
  return EvalGWithDeriv(iX, iY, nullptr, nullptr);
}

double KORFunctionInitReflectLoop::EvalFirstDerivGX(const double& iX, const double& iY) const
{
  double gu = 0.0, gv = 0.0;
  EvalGWithDeriv(iX, iY, &gu, &gv);
  return gu;
}

double KORFunctionInitReflectLoop::EvalFirstDerivGY(const double& iX, const double& iY) const
{
  double gu = 0.0, gv = 0.0;
  EvalGWithDeriv(iX, iY, &gu, &gv);
  return gv;
}

namespace
{
// The coefficients (a, b) of G = D.(a Su + b Sv) from the fundamental quantities.
struct LoopTerms
{
  double e, f, g, l, m, n;
  double A() const { return kWeightV * (f * n - g * m) + kWeightU * (f * m - g * l); }
  double B() const { return kWeightU * (f * l - e * m) + kWeightV * (f * m - e * n); }
};

KORMathVector LoopVector(const KORMathFunctionXY* const iFunctions[3], double iU, double iV,
                         double (KORMathFunctionXY::*iDeriv)(const double&, const double&) const)
{
  return KORMathVector((iFunctions[0]->*iDeriv)(iU, iV), (iFunctions[1]->*iDeriv)(iU, iV),
                       (iFunctions[2]->*iDeriv)(iU, iV));
}
} // namespace

double KORFunctionInitReflectLoop::EvalGWithDeriv(double iU, double iV, double* oGu, double* oGv) const
{
  double su[3], sv[3], suu[3], suv[3], svv[3];
  for (int i = 0; i < 3; ++i)
    _functions[i]->Eval(iU, iV, 0x6, nullptr, &su[i], &sv[i], &suu[i], &suv[i], &svv[i]);
  const KORMathVector u(su[0], su[1], su[2]), v(sv[0], sv[1], sv[2]);
  const KORMathVector uu(suu[0], suu[1], suu[2]), uv(suv[0], suv[1], suv[2]), vv(svv[0], svv[1], svv[2]);
  const KORMathVector n = u ^ v;
  // Weingarten's equations with the second form taken on Su ^ Sv, the common positive factor dropped.
  const LoopTerms terms{u * u, u * v, v * v, n * uu, n * uv, n * vv};
  _degenerate = n.SquareNorm() < KOREpsg * terms.e * terms.g;
  const KORMathVector& direction = _condition.GetDirection();
  const double a = terms.A(), b = terms.B();
  if (oGu && oGv)
  {
    using F = KORMathFunctionXY;
    const KORMathVector uuu = LoopVector(_functions, iU, iV, &F::EvalThirdDerivX3);
    const KORMathVector uuv = LoopVector(_functions, iU, iV, &F::EvalThirdDerivX2Y);
    const KORMathVector uvv = LoopVector(_functions, iU, iV, &F::EvalThirdDerivXY2);
    const KORMathVector vvv = LoopVector(_functions, iU, iV, &F::EvalThirdDerivY3);
    // Each quantity's change along u (then v), by the product rule.
    const KORMathVector nu = (uu ^ v) + (u ^ uv), nv = (uv ^ v) + (u ^ vv);
    const LoopTerms du{2.0 * (u * uu), uu * v + u * uv, 2.0 * (v * uv), nu * uu + n * uuu, nu * uv + n * uuv,
                       nu * vv + n * uvv};
    const LoopTerms dv{2.0 * (u * uv), uv * v + u * vv, 2.0 * (v * vv), nv * uu + n * uuv, nv * uv + n * uvv,
                       nv * vv + n * vvv};
    // a and b are bilinear in (e, f, g) and (l, m, n): their change is the sum of both halves' changes.
    const auto change = [&](const LoopTerms& iD, double (LoopTerms::*iCoef)() const) {
      const LoopTerms first{iD.e, iD.f, iD.g, terms.l, terms.m, terms.n};
      const LoopTerms second{terms.e, terms.f, terms.g, iD.l, iD.m, iD.n};
      return (first.*iCoef)() + (second.*iCoef)();
    };
    *oGu = direction * (change(du, &LoopTerms::A) * u + a * uu + change(du, &LoopTerms::B) * v + b * uv);
    *oGv = direction * (change(dv, &LoopTerms::A) * u + a * uv + change(dv, &LoopTerms::B) * v + b * vv);
  }
  return direction * (a * u + b * v);
}
