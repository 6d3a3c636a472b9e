#include "KORPOffsetEquationUVX.h"

#include "KORClassNameMacros.h"
#include "KORMathConstants.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

namespace
{
// Splits of an interval over which the speed may vanish.
constexpr int kOffsetMaxDepth = 10;
} // namespace

KORPOffsetEquationUVX::KORPOffsetEquationUVX(const KORMathFunctionX* iA, const KORMathFunctionX* iB, double iK)
  : KORPOffsetEquationUVX(iA, iB, iK, false)
{
}

KORPOffsetEquationUVX::KORPOffsetEquationUVX(const KORMathFunctionX* iA, const KORMathFunctionX* iB, double iK,
                                             bool iOwned)
  : _k(iK), _a(iA), _b(iB), _owned(iOwned)
{
}

KORPOffsetEquationUVX::~KORPOffsetEquationUVX()
{
  if (!_owned)
    return;
  delete _a;
  delete _b;
}

KORImplementIsA(KORPOffsetEquationUVX, KORMathFunctionX)

int KORPOffsetEquationUVX::IsOption(long iMask) const
{
  if (iMask & ~(OptionValue | OptionFirstDeriv | OptionIntervalValue | OptionIntervalFirstDeriv))
    return 0;
  long needed = 0;
  if (iMask & OptionFirstDeriv)
    needed |= OptionFirstDeriv | OptionSecondDeriv;
  if (iMask & OptionIntervalValue)
    needed |= OptionIntervalValue | OptionIntervalFirstDeriv;
  if (iMask & OptionIntervalFirstDeriv)
    needed |= OptionIntervalFirstDeriv | OptionIntervalSecondDeriv;
  return needed == 0 || (_a->IsOption(needed) && _b->IsOption(needed));
}

double KORPOffsetEquationUVX::Eval(const double& iT) const
{
  const double a1 = _a->EvalFirstDeriv(iT), b1 = _b->EvalFirstDeriv(iT);
  return _a->Eval(iT) + _k * b1 / std::sqrt(a1 * a1 + b1 * b1);
}

void KORPOffsetEquationUVX::Eval(const double& iT, long iMask, double* oF, double* oD1, double* oD2) const
{
  if (iMask != (OptionValue | OptionFirstDeriv))
  {
    KORMathFunctionX::Eval(iT, iMask, oF, oD1, oD2);
    return;
  }
  double a[3], b[3];
  _a->Eval(iT, 0x7, a, a + 1, a + 2);
  _b->Eval(iT, 0x7, b, b + 1, b + 2);
  const double g = a[1] * a[1] + b[1] * b[1];
  const double root = std::sqrt(g);
  if (oF)
    *oF = a[0] + _k * b[1] / root;
  if (oD1)
    *oD1 = a[1] + (_k / root) * (b[2] - b[1] * (a[1] * a[2] + b[1] * b[2]) / g);
}

double KORPOffsetEquationUVX::EvalFirstDeriv(const double& iT) const
{
  double d1 = 0.0;
  Eval(iT, OptionValue | OptionFirstDeriv, nullptr, &d1, nullptr);
  return d1;
}

double KORPOffsetEquationUVX::EvalSecondDeriv(const double& iT) const
{
  double a[3], b[3];
  _a->Eval(iT, 0x7, a, a + 1, a + 2);
  _b->Eval(iT, 0x7, b, b + 1, b + 2);
  const double a3 = _a->EvalThirdDeriv(iT), b3 = _b->EvalThirdDeriv(iT);
  const double g = a[1] * a[1] + b[1] * b[1];
  const double s = a[1] * a[2] + b[1] * b[2];
  const double ds = a[2] * a[2] + a[1] * a3 + b[2] * b[2] + b[1] * b3;
  return a[2] + (_k / std::sqrt(g)) * (b3 - (b[1] * ds + 2.0 * s * b[2]) / g + 3.0 * b[1] * s * s / (g * g));
}

KORMathInterval KORPOffsetEquationUVX::Eval(const KORMathInterval& iT) const
{
  const KORMathInterval b1 = _b->EvalFirstDeriv(iT);
  const KORMathInterval speed = (_a->EvalFirstDeriv(iT).Square() + b1.Square()).Sqrt();
  KORMathInterval direction(-1.0, 1.0);
  if (speed.GetLow() >= KOREpsg)
  {
    const KORMathInterval q = b1 / speed;
    direction = KORMathInterval(std::max(q.GetLow(), -1.0), std::min(q.GetHigh(), 1.0));
  }
  return _a->Eval(iT) + _k * direction;
}

KORMathInterval KORPOffsetEquationUVX::EvalFirstDeriv(const KORMathInterval& iT) const { return FirstDerivOn(iT, 0); }

KORMathInterval KORPOffsetEquationUVX::FirstDerivOn(const KORMathInterval& iT, int iDepth) const
{
  const KORMathInterval a1 = _a->EvalFirstDeriv(iT), b1 = _b->EvalFirstDeriv(iT);
  const KORMathInterval g = a1.Square() + b1.Square();
  if (g.GetLow() >= KOREpsg)
  {
    const KORMathInterval a2 = _a->EvalSecondDeriv(iT), b2 = _b->EvalSecondDeriv(iT);
    return a1 + (_k / g.Sqrt()) * (b2 - b1 * (a1 * a2 + b1 * b2) / g);
  }
  // Near a point where the curve stops the derivative is unbounded.
  if (iDepth >= kOffsetMaxDepth)
    return KORMathInterval::WholeLine();
  const double middle = iT.Middle();
  return FirstDerivOn(KORMathInterval(iT.GetLow(), middle), iDepth + 1)
    .Hull(FirstDerivOn(KORMathInterval(middle, iT.GetHigh()), iDepth + 1));
}

KORMathFunctionX* KORPOffsetEquationUVX::Duplicate() const
{
  return new (std::nothrow) KORPOffsetEquationUVX(_a, _b, _k);
}

KORMathFunctionX* KORPOffsetEquationUVX::DeepDuplicate() const
{
  KORMathFunctionX* a = _a->DeepDuplicate();
  KORMathFunctionX* b = _b->DeepDuplicate();
  KORMathFunctionX* copy = a && b ? new (std::nothrow) KORPOffsetEquationUVX(a, b, _k, true) : nullptr;
  if (!copy)
  {
    delete a;
    delete b;
  }
  return copy;
}
