#ifndef KORMathImplicitImage_h
#define KORMathImplicitImage_h

#include "KORMathInterval.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace KORMathImplicitImageDetail
{
// Range of a h + b h^2 over h in iStep, a known up to iA and b a single value: the ends, and the vertex
// -a / 2b when it may fall inside.
inline KORMathInterval QuadraticRange(const KORMathInterval& iA, double iB, const KORMathInterval& iStep)
{
  const KORMathInterval b(iB);
  const auto at = [&](double iH) { return iA * iH + b * KORMathInterval(iH).Square(); };
  KORMathInterval range = at(iStep.GetLow()).Hull(at(iStep.GetHigh()));
  if (iB != 0.0 && !(-iA / (2.0 * b)).Intersection(iStep).IsEmpty())
    range = range.Hull(-iA.Square() / (4.0 * b));
  return range;
}

// The interval grown by iSlack on both sides, outwards.
inline KORMathInterval Widened(const KORMathInterval& iValue, double iSlack)
{
  return iValue + KORMathInterval(-iSlack, iSlack);
}
} // namespace KORMathImplicitImageDetail

// The image over a bounded box of space of an implicit form (a KORMath...Implicit class): its natural
// interval form cut by the second-order Taylor form about the box centre, whose remainder takes the
// interval Hessian of the box. The natural form alone overestimates the quadrics and the torus by the
// dependency of their terms; the Taylor form is exact for a quadric and tight on small boxes.
template <class Form>
KORMathInterval KORMathImplicitImage(const Form& iForm, const KORMathInterval iBox[3])
{
  using namespace KORMathImplicitImageDetail;
  const KORMathInterval natural = iForm.Eval(iBox);
  KORMathInterval centre[3];
  KORMathInterval step[3];
  for (int i = 0; i < 3; ++i)
  {
    if (!std::isfinite(iBox[i].GetLow()) || !std::isfinite(iBox[i].GetHigh()))
      return natural;
    centre[i] = KORMathInterval(iBox[i].Middle());
    step[i] = iBox[i] - centre[i];
  }
  KORMathInterval hessian[3][3];
  double hessianSize = 0.0;
  double gradientSize = 0.0;
  for (int i = 0; i < 3; ++i)
    for (int j = i; j < 3; ++j)
    {
      hessian[i][j] = iForm.EvalSecondDeriv(i, j, iBox);
      hessianSize = std::max(hessianSize, hessian[i][j].Norm());
    }
  KORMathInterval gradient[3];
  double reach = 0.0;
  for (int i = 0; i < 3; ++i)
  {
    gradient[i] = iForm.EvalFirstDeriv(i, centre);
    gradientSize = std::max(gradientSize, gradient[i].Norm());
    reach = std::max(reach, std::fabs(centre[i].GetLow() - iForm.GetOrigin()[i]));
  }
  // The derivative formulas use constants rounded apart from the value's (products of the form's
  // coefficients, a unit axis up to rounding): slack of a few ulps of their terms keeps them true.
  const double slack = 64.0 * DBL_EPSILON;
  gradientSize += hessianSize * reach;
  KORMathInterval taylor = iForm.Eval(centre);
  for (int i = 0; i < 3; ++i)
  {
    const KORMathInterval a = Widened(gradient[i], slack * gradientSize);
    const KORMathInterval b = Widened(0.5 * hessian[i][i], slack * hessianSize);
    if (!std::isfinite(b.GetLow()) || !std::isfinite(b.GetHigh()))
      return natural;
    // a h + b h^2 grows with b for every h: its range lies between those of the two ends of b.
    taylor += QuadraticRange(a, b.GetLow(), step[i]).Hull(QuadraticRange(a, b.GetHigh(), step[i]));
    for (int j = i + 1; j < 3; ++j)
      taylor += Widened(hessian[i][j], slack * hessianSize) * (step[i] * step[j]);
  }
  const KORMathInterval both = natural.Intersection(taylor);
  return both.IsEmpty() ? natural : both;
}

#endif
