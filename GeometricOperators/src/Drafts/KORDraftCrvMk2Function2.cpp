#include "KORDraftCrvMk2Function2.h"

#include "KORDraftCrvMk2Data.h"
#include "KORDraftEndDifferences.h"
#include "KORGeoThrow.h"
#include "KORMathConstants.h"

namespace
{
enum KORDraftFrameSlot
{
  kFramePoint,
  kFrameFirst,
  kFrameRule,
  kFrameRuleDeriv,
  kFrameNormal,
  kFrameSecond
};

[[noreturn]] void DraftFrameRaise(KORMathDraftRule::Code iCode)
{
  if (iCode == KORMathDraftRule::AlongDirection)
    KORGeoThrowInternalError(0x20002, "Problem in Eval method because scalar==0. KORDraftCrvMk2Function2");
  KORGeoThrowInternalError(0x20002, "Problem in Eval method because fabs(b)>1. KORDraftCrvMk2Function2");
}
} // namespace

KORDraftCrvMk2Function2::KORDraftCrvMk2Function2(KORDraftCrvMk2Data* iData) : _data(iData) {}

const char* KORDraftCrvMk2Function2::IsA() const { return "KORDraftCrvMk2Function2"; }

int KORDraftCrvMk2Function2::IsOption(long iMask) const { return (iMask & ~7L) == 0; }

KORMathFunctionX* KORDraftCrvMk2Function2::Duplicate() const { return new KORDraftCrvMk2Function2(_data); }

KORMathVector KORDraftCrvMk2Function2::SingularRuleDeriv(double iT) const
{
  // V at t + h and t + 2h, into the interval; the other side when this one has no rule.
  const auto ruleAt = [this](double iAt, KORMathVector& oRule) {
    const KORMathVector first(_data->xFunction->EvalFirstDeriv(iAt), _data->yFunction->EvalFirstDeriv(iAt),
                              _data->zFunction->EvalFirstDeriv(iAt));
    KORMathVector normal;
    bool singular = false;
    return _data->rule.Eval(first, nullptr, normal, oRule, nullptr, singular) == KORMathDraftRule::Found;
  };
  const double inwards = iT + 2.0 * KORDraftEndStep > _data->intervalEnd ? -KORDraftEndStep : KORDraftEndStep;
  for (double h : {inwards, -inwards})
  {
    KORMathVector near;
    KORMathVector far;
    if (ruleAt(iT + h, near) && ruleAt(iT + 2.0 * h, far))
      return KORMathDraftRule::Difference(_vectors[kFrameRule], near, far, h);
  }
  DraftFrameRaise(KORMathDraftRule::TooSteep);
}

double KORDraftCrvMk2Function2::Frame(double iT, Mode iMode) const
{
  double f[3];
  double d1[3];
  double d2[3];
  _data->xFunction->Eval(iT, 7, &f[0], &d1[0], &d2[0]);
  _data->yFunction->Eval(iT, 7, &f[1], &d1[1], &d2[1]);
  _data->zFunction->Eval(iT, 7, &f[2], &d1[2], &d2[2]);
  _vectors[kFramePoint] = KORMathVector(f);
  _vectors[kFrameFirst] = KORMathVector(d1);
  _vectors[kFrameSecond] = KORMathVector(d2);
  const bool wantDeriv = iMode == RuleDerivMode || iMode == DerivativeMode;
  bool singular = false;
  const KORMathDraftRule::Code code =
    _data->rule.Eval(_vectors[kFrameFirst], &_vectors[kFrameSecond], _vectors[kFrameNormal], _vectors[kFrameRule],
                     wantDeriv ? &_vectors[kFrameRuleDeriv] : nullptr, singular);
  if (code != KORMathDraftRule::Found)
    DraftFrameRaise(code);
  const double l = (_vectors[kFrameSecond] * _vectors[kFrameNormal]) * _data->rule.GetTanAngle();
  if (iMode == ValueMode)
    return -l;
  if (!wantDeriv)
    return 0.0;
  if (singular)
    _vectors[kFrameRuleDeriv] = SingularRuleDeriv(iT);
  if (iMode == RuleDerivMode)
    return _vectors[kFrameRuleDeriv].SquareNorm();
  const KORMathVector third(_data->xFunction->EvalThirdDeriv(iT), _data->yFunction->EvalThirdDeriv(iT),
                            _data->zFunction->EvalThirdDeriv(iT));
  return -((third * _vectors[kFrameNormal]) * _data->rule.GetTanAngle() +
           _vectors[kFrameSecond] * _vectors[kFrameRuleDeriv]);
}

double KORDraftCrvMk2Function2::EvalFrame(const double& iT, KORMathVector* oPoint, KORMathVector* oFirstDeriv,
                                          KORMathVector* oRule, KORMathVector* oRuleDeriv,
                                          KORMathVector* oNormal) const
{
  const double square = Frame(iT, oRuleDeriv ? RuleDerivMode : RuleMode);
  if (oPoint)
    *oPoint = _vectors[kFramePoint];
  if (oFirstDeriv)
    *oFirstDeriv = _vectors[kFrameFirst];
  if (oRule)
    *oRule = _vectors[kFrameRule];
  if (oRuleDeriv)
    *oRuleDeriv = _vectors[kFrameRuleDeriv];
  if (oNormal)
    *oNormal = _vectors[kFrameNormal];
  return oRuleDeriv ? square : 0.0;
}

void KORDraftCrvMk2Function2::EvalRule(const double& iT, KORMathVector& oPoint, KORMathVector& oFirstDeriv,
                                       KORMathVector& oRule) const
{
  EvalFrame(iT, &oPoint, &oFirstDeriv, &oRule, nullptr, nullptr);
}

double KORDraftCrvMk2Function2::Eval(const double& iT) const { return Frame(iT, ValueMode); }

double KORDraftCrvMk2Function2::EvalFirstDeriv(const double& iT) const
{
  if (KORDraftIsInside(*_data, iT))
    return Frame(iT, DerivativeMode);
  return KORDraftEndFirstDeriv(*this, *_data, iT);
}

double KORDraftCrvMk2Function2::EvalSecondDeriv(const double& iT) const
{
  if (KORDraftIsInside(*_data, iT))
    return KORMathFunctionX::EvalSecondDeriv(iT);
  return KORDraftEndSecondDeriv(*this, *_data, iT);
}

void KORDraftCrvMk2Function2::Eval(const double& iT, long iMask, double* oF, double* oD1, double* oD2) const
{
  if (iMask == 3 && KORDraftIsInside(*_data, iT))
  {
    // One frame evaluation gives the value and the derivative.
    *oD1 = Frame(iT, DerivativeMode);
    *oF = -(_vectors[kFrameSecond] * _vectors[kFrameNormal]) * _data->rule.GetTanAngle();
    return;
  }
  KORDraftCombinedEval(*this, *_data, iT, iMask, oF, oD1, oD2);
}
