#include "KORTangentLinePtPCrvEquation.h"

#include "KORClassNameMacros.h"
#include "KORTangentJets.h"

#include <cstring>

namespace
{
// f, f' or f'' (iOrder 0, 1, 2) at a point or over an interval, with the jets of X and Y there.
template <class Jet, class T>
T TangentThroughPoint(const KORMathFunctionX& iX, const KORMathFunctionX& iY, double iPu, double iPv, const T& iT,
                      int iOrder)
{
  const Jet x(iX, iT), y(iY, iT);
  const T du = x.f - iPu;
  const T dv = y.f - iPv;
  if (iOrder == 0)
    return KORCross2D(x.d1, y.d1, du, dv);
  if (iOrder == 1)
    return KORCross2D(x.d2, y.d2, du, dv);
  return KORCross2D(iX.EvalThirdDeriv(iT), iY.EvalThirdDeriv(iT), du, dv) + KORCross2D(x.d2, y.d2, x.d1, y.d1);
}
} // namespace

KORTangentLinePtPCrvEquation::KORTangentLinePtPCrvEquation(const KORMathFunctionX* iX, const KORMathFunctionX* iY,
                                                           double iPu, double iPv)
  : _x(iX), _y(iY), _pu(iPu), _pv(iPv)
{
}

KORTangentLinePtPCrvEquation::~KORTangentLinePtPCrvEquation()
{
  _x = _y = nullptr;
}

KORImplementIsA(KORTangentLinePtPCrvEquation, KORMathFunctionX)

int KORTangentLinePtPCrvEquation::IsOption(long iMask) const
{
  if (KORMathFunctionX::IsOption(iMask))
    return 1;
  if ((iMask & ~(OptionValue | OptionFirstDeriv | OptionSecondDeriv | OptionThirdDeriv | OptionIntervalValue |
                 OptionIntervalFirstDeriv)) != 0)
    return 0;
  return _x->IsOption(KORIntervalJet::Mask) && _y->IsOption(KORIntervalJet::Mask);
}

double KORTangentLinePtPCrvEquation::Eval(const double& iT) const
{
  return TangentThroughPoint<KORPointJet>(*_x, *_y, _pu, _pv, iT, 0);
}

double KORTangentLinePtPCrvEquation::EvalFirstDeriv(const double& iT) const
{
  return TangentThroughPoint<KORPointJet>(*_x, *_y, _pu, _pv, iT, 1);
}

double KORTangentLinePtPCrvEquation::EvalSecondDeriv(const double& iT) const
{
  return TangentThroughPoint<KORPointJet>(*_x, *_y, _pu, _pv, iT, 2);
}

KORMathInterval KORTangentLinePtPCrvEquation::Eval(const KORMathInterval& iDomain) const
{
  return TangentThroughPoint<KORIntervalJet>(*_x, *_y, _pu, _pv, iDomain, 0);
}

KORMathInterval KORTangentLinePtPCrvEquation::EvalFirstDeriv(const KORMathInterval& iDomain) const
{
  return TangentThroughPoint<KORIntervalJet>(*_x, *_y, _pu, _pv, iDomain, 1);
}

KORMathInterval KORTangentLinePtPCrvEquation::EvalSecondDeriv(const KORMathInterval& iDomain) const
{
  return TangentThroughPoint<KORIntervalJet>(*_x, *_y, _pu, _pv, iDomain, 2);
}

KORMathFunctionX* KORTangentLinePtPCrvEquation::Duplicate() const
{
  return new KORTangentLinePtPCrvEquation(*this);
}
