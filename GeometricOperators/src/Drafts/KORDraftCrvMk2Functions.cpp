#include "KORDraftCrvMk2Data.h"
#include "KORDraftCrvMk2Function1.h"
#include "KORDraftCrvMk2Function3.h"
#include "KORDraftCrvMk2Function4.h"
#include "KORDraftEndDifferences.h"
#include "KORMathConstants.h"

#include <cmath>

KORDraftCrvMk2Function1::KORDraftCrvMk2Function1(KORDraftCrvMk2Data* iData)
  : _data(iData), _cosSquare(iData->rule.GetCosAngle() * iData->rule.GetCosAngle())
{
}

const char* KORDraftCrvMk2Function1::IsA() const { return "KORDraftCrvMk2Function1"; }

int KORDraftCrvMk2Function1::IsOption(long iMask) const { return (iMask & ~3L) == 0; }

KORMathFunctionX* KORDraftCrvMk2Function1::Duplicate() const { return new KORDraftCrvMk2Function1(_data); }

bool KORDraftCrvMk2Function1::ValueAndDeriv(double iT, double& oValue, double* oDeriv) const
{
  double d1[3];
  double d2[3];
  double f = 0.0;
  _data->xFunction->Eval(iT, 6, &f, &d1[0], &d2[0]);
  _data->yFunction->Eval(iT, 6, &f, &d1[1], &d2[1]);
  _data->zFunction->Eval(iT, 6, &f, &d1[2], &d2[2]);
  const KORMathVector first(d1);
  const double square = first.SquareNorm();
  if (square < KORSquareEpsg)
    return false;
  const KORMathVector& direction = _data->rule.GetDirection();
  const double p = first * direction;
  oValue = p * p / square - _cosSquare;
  if (oDeriv)
  {
    const KORMathVector second(d2);
    *oDeriv = 2.0 * (p * (second * direction) * square - p * p * (first * second)) / (square * square);
  }
  return true;
}

double KORDraftCrvMk2Function1::Eval(const double& iT) const
{
  double value = 0.0;
  return ValueAndDeriv(iT, value, nullptr) ? value : -_cosSquare;
}

double KORDraftCrvMk2Function1::EvalFirstDeriv(const double& iT) const
{
  double value = 0.0;
  double deriv = 0.0;
  return ValueAndDeriv(iT, value, &deriv) ? deriv : KORMathFunctionX::EvalFirstDeriv(iT);
}

void KORDraftCrvMk2Function1::Eval(const double& iT, long iMask, double* oF, double* oD1, double* oD2) const
{
  if (iMask == 3)
  {
    if (!ValueAndDeriv(iT, *oF, oD1))
    {
      *oF = -_cosSquare;
      *oD1 = KORMathFunctionX::EvalFirstDeriv(iT);
    }
    return;
  }
  KORMathFunctionX::Eval(iT, iMask, oF, oD1, oD2);
}

KORDraftCrvMk2Function3::KORDraftCrvMk2Function3(KORDraftCrvMk2Data* iData) : _data(iData), _frame(iData) {}

const char* KORDraftCrvMk2Function3::IsA() const { return "KORDraftCrvMk2Function3"; }

int KORDraftCrvMk2Function3::IsOption(long iMask) const { return (iMask & ~6L) == 0; }

KORMathFunctionX* KORDraftCrvMk2Function3::Duplicate() const { return new KORDraftCrvMk2Function3(_data); }

namespace
{
// C'perp and |V'|^2 at t.
double DraftPerpendicular(const KORDraftCrvMk2Function2& iFrame, double iT, KORMathVector& oPerp,
                          KORMathVector& oRuleDeriv)
{
  KORMathVector first;
  KORMathVector rule;
  const double square = iFrame.EvalFrame(iT, nullptr, &first, &rule, &oRuleDeriv, nullptr);
  oPerp = first - (first * rule) * rule;
  return square;
}
} // namespace

double KORDraftCrvMk2Function3::Eval(const double& iT) const
{
  KORMathVector perp;
  KORMathVector ruleDeriv;
  const double square = DraftPerpendicular(_frame, iT, perp, ruleDeriv);
  return perp.SquareNorm() / (square >= KORSquareEpsg ? square : KORSquareEpsg);
}

double KORDraftCrvMk2Function3::EvalSignedDistance(const double& iT) const
{
  KORMathVector perp;
  KORMathVector ruleDeriv;
  const double square = DraftPerpendicular(_frame, iT, perp, ruleDeriv);
  const double magnitude =
    square >= KORSquareEpsg ? std::sqrt(perp.SquareNorm() / square) : std::sqrt(perp.SquareNorm()) / KOREpsg;
  return ruleDeriv * perp > 0.0 ? -magnitude : magnitude;
}

double KORDraftCrvMk2Function3::EvalFirstDeriv(const double& iT) const
{
  if (KORDraftIsInside(*_data, iT))
    return KORMathFunctionX::EvalFirstDeriv(iT);
  return KORDraftEndFirstDeriv(*this, *_data, iT);
}

double KORDraftCrvMk2Function3::EvalSecondDeriv(const double& iT) const
{
  if (KORDraftIsInside(*_data, iT))
    return KORMathFunctionX::EvalSecondDeriv(iT);
  return KORDraftEndSecondDeriv(*this, *_data, iT);
}

void KORDraftCrvMk2Function3::Eval(const double& iT, long iMask, double* oF, double* oD1, double* oD2) const
{
  KORDraftCombinedEval(*this, *_data, iT, iMask, oF, oD1, oD2);
}

KORDraftCrvMk2Function4::KORDraftCrvMk2Function4(KORDraftCrvMk2Data* iData, double iLowerBound, double iUpperBound)
  : lowerBound(iLowerBound), upperBound(iUpperBound), _data(iData), _frame(iData)
{
}

const char* KORDraftCrvMk2Function4::IsA() const { return "KORDraftCrvMk2Function4"; }

KORMathFunctionX* KORDraftCrvMk2Function4::Duplicate() const
{
  return new KORDraftCrvMk2Function4(_data, lowerBound, upperBound);
}

double KORDraftCrvMk2Function4::Eval(const double& iT) const
{
  KORMathVector first;
  KORMathVector rule;
  KORMathVector ruleDeriv;
  _frame.EvalFrame(iT, nullptr, &first, &rule, &ruleDeriv, nullptr);
  const double bound = ruleDeriv * first <= 0.0 ? upperBound : lowerBound;
  return ((first + bound * ruleDeriv) ^ rule).SquareNorm();
}

double KORDraftCrvMk2Function4::EvalFirstDeriv(const double& iT) const
{
  if (KORDraftIsInside(*_data, iT))
    return KORMathFunctionX::EvalFirstDeriv(iT);
  return KORDraftEndFirstDeriv(*this, *_data, iT);
}

double KORDraftCrvMk2Function4::EvalSecondDeriv(const double& iT) const
{
  if (KORDraftIsInside(*_data, iT))
    return KORMathFunctionX::EvalSecondDeriv(iT);
  return KORDraftEndSecondDeriv(*this, *_data, iT);
}
