#ifndef KORMathImplicitImage_h
#define KORMathImplicitImage_h

#include "KORMathInterval.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace KORMathImplicitImageDetail
{
// Range of a h + b h^2 over h in iStep, a known up to iA and b between the ends of iB: the hull, for
// each end of b, of the values at the ends of the step and of the vertex -a / 2b when it may fall
// inside. The products that do not depend on b are made once for both ends.
inline KORMathInterval QuadraticRangeOverB(const KORMathInterval& iA, const KORMathInterval& iB,
                                           const KORMathInterval& iStep)
{
  const double low = iStep.GetLow();
  const double high = iStep.GetHigh();
  const KORMathInterval aLow = iA * low;
  const KORMathInterval aHigh = iA * high;
  const KORMathInterval squareLow = KORMathInterval(low).Square();
  const KORMathInterval squareHigh = KORMathInterval(high).Square();
  const KORMathInterval minusA = -iA;
  const auto range = [&](double iBEnd)
  {
    const KORMathInterval b(iBEnd);
    KORMathInterval result = (aLow + b * squareLow).Hull(aHigh + b * squareHigh);
    if (iBEnd != 0.0 && !(minusA / (2.0 * b)).Intersection(iStep).IsEmpty())
      result = result.Hull(-iA.Square() / (4.0 * b));
    return result;
  };
  return range(iB.GetLow()).Hull(range(iB.GetHigh()));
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
  // A form that shares its terms between the value and the Hessian over the box (and between the
  // value and the gradient at the centre) gives them in one call, with the values of the single ones.
  constexpr bool together =
    requires(const Form& iShared, const KORMathInterval* iX, KORMathInterval(*oH)[3], KORMathInterval* oG) {
      iShared.EvalWithHessian(iX, oH);
      iShared.EvalWithGradient(iX, oG);
    };
  KORMathInterval hessian[3][3];
  KORMathInterval natural;
  if constexpr (together)
    natural = iForm.EvalWithHessian(iBox, hessian);
  else
    natural = iForm.Eval(iBox);
  KORMathInterval centre[3];
  KORMathInterval step[3];
  for (int i = 0; i < 3; ++i)
  {
    if (!std::isfinite(iBox[i].GetLow()) || !std::isfinite(iBox[i].GetHigh()))
      return natural;
    centre[i] = KORMathInterval(iBox[i].Middle());
    step[i] = iBox[i] - centre[i];
  }
  double hessianSize = 0.0;
  double gradientSize = 0.0;
  for (int i = 0; i < 3; ++i)
    for (int j = i; j < 3; ++j)
    {
      if constexpr (!together)
        hessian[i][j] = iForm.EvalSecondDeriv(i, j, iBox);
      hessianSize = std::max(hessianSize, hessian[i][j].Norm());
    }
  KORMathInterval gradient[3];
  KORMathInterval atCentre;
  if constexpr (together)
    atCentre = iForm.EvalWithGradient(centre, gradient);
  double reach = 0.0;
  for (int i = 0; i < 3; ++i)
  {
    if constexpr (!together)
      gradient[i] = iForm.EvalFirstDeriv(i, centre);
    gradientSize = std::max(gradientSize, gradient[i].Norm());
    reach = std::max(reach, std::fabs(centre[i].GetLow() - iForm.GetOrigin()[i]));
  }
  // The derivative formulas use constants rounded apart from the value's (products of the form's
  // coefficients, a unit axis up to rounding): slack of a few ulps of their terms keeps them true.
  const double slack = 64.0 * DBL_EPSILON;
  gradientSize += hessianSize * reach;
  KORMathInterval taylor = together ? atCentre : iForm.Eval(centre);
  for (int i = 0; i < 3; ++i)
  {
    const KORMathInterval a = Widened(gradient[i], slack * gradientSize);
    const KORMathInterval b = Widened(0.5 * hessian[i][i], slack * hessianSize);
    if (!std::isfinite(b.GetLow()) || !std::isfinite(b.GetHigh()))
      return natural;
    // a h + b h^2 grows with b for every h: its range lies between those of the two ends of b.
    taylor += QuadraticRangeOverB(a, b, step[i]);
    for (int j = i + 1; j < 3; ++j)
      taylor += Widened(hessian[i][j], slack * hessianSize) * (step[i] * step[j]);
  }
  const KORMathInterval both = natural.Intersection(taylor);
  return both.IsEmpty() ? natural : both;
}

#endif
