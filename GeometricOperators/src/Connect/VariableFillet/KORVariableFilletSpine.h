#ifndef KORVariableFilletSpine_h
#define KORVariableFilletSpine_h

#include "KORMathFunctionX.h"
#include "KORVariableFilletBall.h"

// The spine point, its tangent and the radius with its rate at spine parameter t, from the spine's
// three coordinate functions and the radius function.
inline KORVariableFilletBall::Spine KORVariableFilletSpineAt(const KORMathFunctionX* const iSpine[3],
                                                            const KORMathFunctionX& iRadius, double iT)
{
  constexpr long mask = KORMathFunctionX::OptionValue | KORMathFunctionX::OptionFirstDeriv;
  double c[3];
  double d[3];
  for (int k = 0; k < 3; ++k)
    iSpine[k]->Eval(iT, mask, c + k, d + k, nullptr);
  KORVariableFilletBall::Spine spine;
  spine.point = KORMathVector(c[0], c[1], c[2]);
  spine.tangent = KORMathVector(d[0], d[1], d[2]);
  iRadius.Eval(iT, mask, &spine.radius, &spine.radiusRate, nullptr);
  return spine;
}

#endif
