#include "KORPCurveEquationX.h"

#include "KORClassNameMacros.h"
#include "KORMathFunctionXY.h"
#include "KORPCurveEquationXDel.h"

#include <cstring>

namespace
{
// Values and derivatives of U or V at a point, up to the second order.
struct Jet
{
  double value = 0.0;
  double d1 = 0.0;
  double d2 = 0.0;
};

Jet JetOf(const KORMathFunctionX& iFunction, double iT, long iMask)
{
  Jet jet;
  iFunction.Eval(iT, iMask, &jet.value, &jet.d1, &jet.d2);
  return jet;
}
} // namespace

KORPCurveEquationX::KORPCurveEquationX(const KORMathFunctionXY* iF, const KORMathFunctionX* iU,
                                       const KORMathFunctionX* iV)
  : _f(iF), _u(iU), _v(iV)
{
}

KORPCurveEquationX::KORPCurveEquationX(const KORPCurveEquationX& iOther)
  : KORMathFunctionX(iOther), _f(iOther._f), _u(iOther._u), _v(iOther._v)
{
}

KORPCurveEquationX::~KORPCurveEquationX() = default;

KORImplementIsA(KORPCurveEquationX, KORMathFunctionX)

int KORPCurveEquationX::IsOption(long iMask) const
{
  return _f->IsOption(iMask) && _u->IsOption(iMask) && _v->IsOption(iMask);
}

double KORPCurveEquationX::Eval(const double& iT) const { return _f->Eval(_u->Eval(iT), _v->Eval(iT)); }

double KORPCurveEquationX::EvalFirstDeriv(const double& iT) const
{
  double d1 = 0.0;
  Eval(iT, 2, nullptr, &d1, nullptr);
  return d1;
}

double KORPCurveEquationX::EvalSecondDeriv(const double& iT) const
{
  double d2 = 0.0;
  Eval(iT, 4, nullptr, nullptr, &d2);
  return d2;
}

void KORPCurveEquationX::Eval(const double& iT, long iMask, double* oF, double* oD1, double* oD2) const
{
  const long mask = iMask & 7;
  if (!mask)
    return;
  // U and V to the order the chain rule needs; F likewise at (U, V).
  const long order = (mask & 4) ? 7 : ((mask & 2) ? 3 : 1);
  const Jet u = JetOf(*_u, iT, order);
  const Jet v = JetOf(*_v, iT, order);
  double f = 0.0;
  double fu = 0.0;
  double fv = 0.0;
  double fuu = 0.0;
  double fuv = 0.0;
  double fvv = 0.0;
  _f->Eval(u.value, v.value, order, &f, &fu, &fv, &fuu, &fuv, &fvv);
  if ((mask & 1) && oF)
    *oF = f;
  if ((mask & 2) && oD1)
    *oD1 = fu * u.d1 + fv * v.d1;
  if ((mask & 4) && oD2)
    *oD2 = fuu * u.d1 * u.d1 + 2.0 * fuv * u.d1 * v.d1 + fvv * v.d1 * v.d1 + fu * u.d2 + fv * v.d2;
}

double KORPCurveEquationX::EvalThirdDeriv(const double& iT) const
{
  const Jet u = JetOf(*_u, iT, 7);
  const Jet v = JetOf(*_v, iT, 7);
  const double u3 = _u->EvalThirdDeriv(iT);
  const double v3 = _v->EvalThirdDeriv(iT);
  double f = 0.0;
  double fu = 0.0;
  double fv = 0.0;
  double fuu = 0.0;
  double fuv = 0.0;
  double fvv = 0.0;
  _f->Eval(u.value, v.value, 7, &f, &fu, &fv, &fuu, &fuv, &fvv);
  const double fuuu = _f->EvalThirdDerivX3(u.value, v.value);
  const double fuuv = _f->EvalThirdDerivX2Y(u.value, v.value);
  const double fuvv = _f->EvalThirdDerivXY2(u.value, v.value);
  const double fvvv = _f->EvalThirdDerivY3(u.value, v.value);
  const double u1 = u.d1;
  const double v1 = v.d1;
  return fuuu * u1 * u1 * u1 + 3.0 * fuuv * u1 * u1 * v1 + 3.0 * fuvv * u1 * v1 * v1 + fvvv * v1 * v1 * v1 +
         3.0 * fuu * u1 * u.d2 + 3.0 * fuv * (u1 * v.d2 + u.d2 * v1) + 3.0 * fvv * v1 * v.d2 + fu * u3 + fv * v3;
}

KORMathInterval KORPCurveEquationX::Eval(const KORMathInterval& iDomain) const
{
  return _f->Eval(_u->Eval(iDomain), _v->Eval(iDomain));
}

KORMathInterval KORPCurveEquationX::EvalFirstDeriv(const KORMathInterval& iDomain) const
{
  const KORMathInterval u = _u->Eval(iDomain);
  const KORMathInterval v = _v->Eval(iDomain);
  return _f->EvalFirstDerivX(u, v) * _u->EvalFirstDeriv(iDomain) +
         _f->EvalFirstDerivY(u, v) * _v->EvalFirstDeriv(iDomain);
}

KORMathInterval KORPCurveEquationX::EvalSecondDeriv(const KORMathInterval& iDomain) const
{
  const KORMathInterval u = _u->Eval(iDomain);
  const KORMathInterval v = _v->Eval(iDomain);
  const KORMathInterval u1 = _u->EvalFirstDeriv(iDomain);
  const KORMathInterval v1 = _v->EvalFirstDeriv(iDomain);
  return _f->EvalSecondDerivX2(u, v) * u1.Square() + 2.0 * _f->EvalSecondDerivXY(u, v) * u1 * v1 +
         _f->EvalSecondDerivY2(u, v) * v1.Square() + _f->EvalFirstDerivX(u, v) * _u->EvalSecondDeriv(iDomain) +
         _f->EvalFirstDerivY(u, v) * _v->EvalSecondDeriv(iDomain);
}

KORMathFunctionX* KORPCurveEquationX::Duplicate() const { return new KORPCurveEquationX(*this); }

KORMathFunctionX* KORPCurveEquationX::DeepDuplicate() const
{
  return new KORPCurveEquationXDel(_f->DeepDuplicate(), _u->DeepDuplicate(), _v->DeepDuplicate());
}

// --- Owning form -------------------------------------------------------------------------------

KORPCurveEquationXDel::KORPCurveEquationXDel(KORMathFunctionXY* iF, KORMathFunctionX* iU, KORMathFunctionX* iV)
  : KORPCurveEquationX(iF, iU, iV)
{
}

KORPCurveEquationXDel::KORPCurveEquationXDel(const KORPCurveEquationXDel& iOther)
  : KORPCurveEquationX(iOther._f->DeepDuplicate(), iOther._u->DeepDuplicate(), iOther._v->DeepDuplicate())
{
}

KORPCurveEquationXDel::~KORPCurveEquationXDel()
{
  delete _f;
  delete _u;
  delete _v;
}
