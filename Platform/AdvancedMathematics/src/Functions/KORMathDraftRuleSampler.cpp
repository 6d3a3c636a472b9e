#include "KORMathDraftRuleSampler.h"

#include "KORMathConstants.h"
#include "KORMathFunctionX.h"
#include "KORMathByPartsX.h"

#include <cstring>

namespace
{
// The difference step of the rule's derivatives.
constexpr double kDraftRuleSamplerStep = 0.0001;
} // namespace

KORMathDraftRuleSampler::KORMathDraftRuleSampler(const KORMathVector& iDirection, double iAngle, double iRail1,
                                                 double iRail2, const KORMathInterval& iDomain)
  : KORMathVectorialFunctionX(6), _rule(iDirection, iAngle), _rail1(iRail1), _rail2(iRail2)
{
  SetSamplingDomain(iDomain);
}

void KORMathDraftRuleSampler::SetEquations(const KORMathFunctionX* iX, const KORMathFunctionX* iY,
                                           const KORMathFunctionX* iZ)
{
  _x = iX;
  _y = iY;
  _z = iZ;
  const KORMathFunctionX* xyz[3] = {iX, iY, iZ};
  for (int k = 0; k < 3; ++k)
    _pieces[k] = nullptr;
  for (int k = 0; k < 3; ++k)
    if (!xyz[k] || std::strcmp(xyz[k]->IsA(), "KORMathPiecewiseX") != 0)
      return;
  for (int k = 0; k < 3; ++k)
    _pieces[k] = static_cast<const KORMathPiecewiseX*>(xyz[k]);
}

bool KORMathDraftRuleSampler::SharedPieces(double iT, const KORMathFunctionX* oPieces[3], double oLocal[3]) const
{
  if (!_pieces[0])
    return false;
  const long count = _pieces[0]->GetNumberOfPieces();
  if (count < 1)
    return false;
  // The pieces are read at each call: the functions may have been redefined since they were given.
  const long k = _pieces[0]->LocatePiece(iT);
  const double low = _pieces[0]->GetBreakPoint(k);
  const double high = _pieces[0]->GetBreakPoint(k + 1);
  // Same count and the same two breakpoints about piece k: the search would find k for each.
  for (int m = 1; m < 3; ++m)
    if (_pieces[m]->GetNumberOfPieces() != count || _pieces[m]->GetBreakPoint(k) != low ||
        _pieces[m]->GetBreakPoint(k + 1) != high)
      return false;
  for (int m = 0; m < 3; ++m)
  {
    oPieces[m] = _pieces[m]->GetFunction(k);
    oLocal[m] = iT - _pieces[m]->GetBreakPoint(k);
  }
  return true;
}

KORMathVector KORMathDraftRuleSampler::CurveFirst(double iT, KORMathVector* oPoint) const
{
  const KORMathFunctionX* pieces[3];
  double local[3];
  if (!SharedPieces(iT, pieces, local))
  {
    if (oPoint)
      *oPoint = KORMathVector(_x->Eval(iT), _y->Eval(iT), _z->Eval(iT));
    return KORMathVector(_x->EvalFirstDeriv(iT), _y->EvalFirstDeriv(iT), _z->EvalFirstDeriv(iT));
  }
  if (oPoint)
    *oPoint = KORMathVector(pieces[0]->Eval(local[0]), pieces[1]->Eval(local[1]), pieces[2]->Eval(local[2]));
  return KORMathVector(pieces[0]->EvalFirstDeriv(local[0]), pieces[1]->EvalFirstDeriv(local[1]),
                       pieces[2]->EvalFirstDeriv(local[2]));
}

void KORMathDraftRuleSampler::Curve(double iT, KORMathVector oC[3]) const
{
  double f[3];
  double d1[3];
  double d2[3];
  const KORMathFunctionX* pieces[3];
  double local[3];
  if (SharedPieces(iT, pieces, local))
    for (int k = 0; k < 3; ++k)
      pieces[k]->Eval(local[k], 7, &f[k], &d1[k], &d2[k]);
  else
  {
    const KORMathFunctionX* functions[3] = {_x, _y, _z};
    for (int k = 0; k < 3; ++k)
      functions[k]->Eval(iT, 7, &f[k], &d1[k], &d2[k]);
  }
  oC[0] = KORMathVector(f[0], f[1], f[2]);
  oC[1] = KORMathVector(d1[0], d1[1], d1[2]);
  oC[2] = KORMathVector(d2[0], d2[1], d2[2]);
}

KORMathVector KORMathDraftRuleSampler::CurvePoint(double iT) const
{
  const KORMathFunctionX* pieces[3];
  double local[3];
  if (SharedPieces(iT, pieces, local))
    return KORMathVector(pieces[0]->Eval(local[0]), pieces[1]->Eval(local[1]), pieces[2]->Eval(local[2]));
  return KORMathVector(_x->Eval(iT), _y->Eval(iT), _z->Eval(iT));
}

bool KORMathDraftRuleSampler::RuleOnly(double iT, KORMathVector& oRule) const
{
  return RuleOf(CurveFirst(iT, nullptr), oRule);
}

bool KORMathDraftRuleSampler::RuleOf(const KORMathVector& iFirst, KORMathVector& oRule) const
{
  KORMathVector normal;
  bool singular = false;
  return _rule.Eval(iFirst, nullptr, normal, oRule, nullptr, singular, KOREpsg) == KORMathDraftRule::Found;
}

bool KORMathDraftRuleSampler::RuleAt(double iT, const KORMathVector iC[3], KORMathVector& oRule,
                                     KORMathVector* oDeriv) const
{
  KORMathVector normal;
  bool singular = false;
  if (_rule.Eval(iC[1], &iC[2], normal, oRule, oDeriv, singular, KOREpsg) != KORMathDraftRule::Found)
    return false;
  if (!oDeriv || !singular)
    return true;
  // At the draft angle the analytic derivative divides by zero: a one-sided difference.
  const double h = iT + 2.0 * kDraftRuleSamplerStep > GetSamplingDomain().GetHigh() ? -kDraftRuleSamplerStep
                                                                                      : kDraftRuleSamplerStep;
  KORMathVector near;
  KORMathVector far;
  if (!RuleOnly(iT + h, near) || !RuleOnly(iT + 2.0 * h, far))
    return false;
  *oDeriv = KORMathDraftRule::Difference(oRule, near, far, h);
  return true;
}

void KORMathDraftRuleSampler::Output(const KORMathVector& iC, const KORMathVector& iV, double* oValues) const
{
  const KORMathVector first = iC + _rail1 * iV;
  const KORMathVector second = iC + _rail2 * iV;
  first.GetCoord(oValues[0], oValues[1], oValues[2]);
  second.GetCoord(oValues[3], oValues[4], oValues[5]);
}

void KORMathDraftRuleSampler::Eval(const double& iT, double* oValue) const
{
  KORMathVector point;
  EvalWithCurvePoint(iT, oValue, point);
}

void KORMathDraftRuleSampler::EvalWithCurvePoint(double iT, double* oValue, KORMathVector& oCurvePoint) const
{
  KORMathVector point;
  KORMathVector rule;
  if (!RuleOf(CurveFirst(iT, &point), rule))
    Raise(ValueFailed);
  oCurvePoint = point;
  Output(oCurvePoint, rule, oValue);
}

void KORMathDraftRuleSampler::Eval(const double& iT, double* oValue, double* oFirst) const
{
  KORMathVector c[3];
  Curve(iT, c);
  ValueAndFirst(iT, c, oValue, oFirst);
}

void KORMathDraftRuleSampler::ValueAndFirst(double iT, const KORMathVector iC[3], double* oValue,
                                            double* oFirst) const
{
  KORMathVector rule;
  KORMathVector deriv;
  if (!RuleAt(iT, iC, rule, &deriv))
    Raise(ValueAndFirstFailed);
  Output(iC[0], rule, oValue);
  Output(iC[1], deriv, oFirst);
}

void KORMathDraftRuleSampler::EvalFirstDeriv(const double& iT, double* oFirst) const
{
  KORMathVector c[3];
  Curve(iT, c);
  KORMathVector rule;
  KORMathVector deriv;
  if (!RuleAt(iT, c, rule, &deriv))
    Raise(FirstDerivFailed);
  Output(c[1], deriv, oFirst);
}

void KORMathDraftRuleSampler::EvalUpToSecondDeriv(double iT, double* oValue, double* oFirst, double* oSecond) const
{
  KORMathVector c[3];
  Curve(iT, c);
  ValueAndFirst(iT, c, oValue, oFirst);
  SecondDeriv(iT, c[2], oSecond);
}

void KORMathDraftRuleSampler::EvalSecondDeriv(const double& iT, double* oSecond) const
{
  KORMathVector c[3];
  Curve(iT, c);
  SecondDeriv(iT, c[2], oSecond);
}

void KORMathDraftRuleSampler::SecondDeriv(double iT, const KORMathVector& iSecond, double* oSecond) const
{
  const double h = kDraftRuleSamplerStep;
  // V' at t + iK h: false where there is no rule.
  const auto derivAt = [this, iT, h](double iK, KORMathVector& oDeriv) {
    KORMathVector c[3];
    Curve(iT + iK * h, c);
    KORMathVector rule;
    return RuleAt(iT + iK * h, c, rule, &oDeriv);
  };
  KORMathVector before;
  KORMathVector after;
  const bool hasBefore = derivAt(-1.0, before);
  const bool hasAfter = derivAt(1.0, after);
  KORMathVector second;
  if (hasBefore && hasAfter)
    second = (after - before) * (0.5 / h);
  else if (hasBefore)
  {
    KORMathVector here;
    KORMathVector far;
    if (!derivAt(0.0, here) || !derivAt(-2.0, far))
      Raise(SecondBackwardFailed);
    second = (3.0 * here - 4.0 * before + far) * (0.5 / h);
  }
  else if (hasAfter)
  {
    KORMathVector here;
    KORMathVector far;
    if (!derivAt(0.0, here) || !derivAt(2.0, far))
      Raise(SecondForwardFailed);
    second = (-3.0 * here + 4.0 * after - far) * (0.5 / h);
  }
  else
    Raise(SecondNeitherFailed);
  Output(iSecond, second, oSecond);
}
