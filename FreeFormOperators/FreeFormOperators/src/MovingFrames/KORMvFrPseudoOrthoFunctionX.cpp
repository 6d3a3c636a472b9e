#include "KORMvFrPseudoOrthoFunctionX.h"

#include "KORClassNameMacros.h"
#include "KORCrvEvalCommand.h"
#include "KORCurve.h"
#include "KORFrFCCvParam.h"
#include "KORFrFCompositeCurve.h"
#include "KORFrFCompositeCurveMapping.h"
#include "KORMathDirection.h"
#include "KORMathPoint.h"

#include <cstring>

namespace
{
double KORMvFrDot(const KORMathVector& iA, const double* iB)
{
  return iA.GetX() * iB[0] + iA.GetY() * iB[1] + iA.GetZ() * iB[2];
}
} // namespace

KORMvFrPseudoOrthoFunctionX::KORMvFrPseudoOrthoFunctionX(const KORFrFCompositeCurveMapping* iMapping,
                                                         const KORMathPoint& iPoint, const KORMathDirection& iV)
  : _mapping(iMapping), _guide(iMapping ? iMapping->GetCompositeCurve() : nullptr)
{
  iV.GetCoord(_v);
  iPoint.GetCoord(_x);
}

KORImplementIsA(KORMvFrPseudoOrthoFunctionX, KORMathFunctionX)

int KORMvFrPseudoOrthoFunctionX::IsOption(long iMask) const
{
  return (iMask & ~(OptionValue | OptionFirstDeriv | OptionSecondDeriv)) == 0;
}

KORMathFunctionX* KORMvFrPseudoOrthoFunctionX::Duplicate() const { return new KORMvFrPseudoOrthoFunctionX(*this); }

double KORMvFrPseudoOrthoFunctionX::Eval(const double& iS) const
{
  double f = 0.0;
  Eval(iS, OptionValue, &f, nullptr, nullptr);
  return f;
}

double KORMvFrPseudoOrthoFunctionX::EvalFirstDeriv(const double& iS) const
{
  double d1 = 0.0;
  Eval(iS, OptionFirstDeriv, nullptr, &d1, nullptr);
  return d1;
}

double KORMvFrPseudoOrthoFunctionX::EvalSecondDeriv(const double& iS) const
{
  double d2 = 0.0;
  Eval(iS, OptionSecondDeriv, nullptr, nullptr, &d2);
  return d2;
}

// f(s) = g(u(s)) with g = D.C1 - (D.V)(C1.V) on the arc at s (C1 oriented along the chain). Along the
// curve's own parameter u, with g1 and g2 the sums below (D' = -C1), g' = o g1 and g'' = g2, so that
// f' = u' g' and f'' = u'' g' + u'^2 g'': derivatives of the function the solver sees.
void KORMvFrPseudoOrthoFunctionX::Eval(const double& iS, long iMask, double* oF, double* oD1, double* oD2) const
{
  const bool first = (iMask & OptionFirstDeriv) && oD1;
  const bool second = (iMask & OptionSecondDeriv) && oD2;
  const long orders = second ? 7 : first ? 3 : 1;
  long arc = 0;
  double u[4] = {};
  _mapping->Eval(&iS, 1, orders, &arc, u, u + 1, u + 2, u + 3);
  const KORFrFCCvParam param(arc, KORCrvParam(u[0], _guide->GetOneCurve(arc)->GetParamReference()), 0.0);
  KORMathPoint c;
  KORMathVector c1, c2, c3;
  _guide->Eval(param, KORCrvEvalCommand::EvalUpToThirdDerivative, &c, &c1, &c2, &c3);
  const double d[3] = {_x[0] - c.GetX(), _x[1] - c.GetY(), _x[2] - c.GetZ()};
  const double dv = d[0] * _v[0] + d[1] * _v[1] + d[2] * _v[2];
  const double c1v = KORMvFrDot(c1, _v), c2v = KORMvFrDot(c2, _v), c3v = KORMvFrDot(c3, _v);
  if ((iMask & OptionValue) && oF)
    *oF = KORMvFrDot(c1, d) - dv * c1v;
  if (!first && !second)
    return;
  const double o = static_cast<double>(_guide->GetOneCrvOrientation(arc));
  const double g1 = KORMvFrDot(c2, d) - c1 * c1 - dv * c2v + c1v * c1v;
  if (first)
    *oD1 = o * u[1] * g1;
  if (second)
  {
    const double g2 = KORMvFrDot(c3, d) - 3.0 * (c2 * c1) - dv * c3v + 3.0 * c2v * c1v;
    *oD2 = o * u[2] * g1 + u[1] * u[1] * g2;
  }
}
