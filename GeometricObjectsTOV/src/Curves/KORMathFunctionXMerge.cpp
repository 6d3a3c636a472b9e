#include "KORMathFunctionXMerge.h"

#include "KORClassNameMacros.h"
#include "KORCrvEvalCommand.h"
#include "KORCrvParam.h"
#include "KORCurve.h"
#include "KORDerivNormedVector.h"
#include "KORMathVector.h"

#include <cstring>

KORMathFunctionXMerge::KORMathFunctionXMerge(const KORMathPoint& iPoint, const KORMathDirection& iDirection,
                                             double iScale, const KORCurve* iCurve)
  : _curve(iCurve), _point(iPoint), _direction(iDirection), _scale(iScale)
{
}

KORMathFunctionXMerge::~KORMathFunctionXMerge() { _curve = nullptr; }

KORImplementIsA(KORMathFunctionXMerge, KORMathFunctionX)

int KORMathFunctionXMerge::IsOption(long iMask) const { return (iMask & 7) == 7; }

KORMathFunctionX* KORMathFunctionXMerge::Duplicate() const { return new KORMathFunctionXMerge(*this); }

void KORMathFunctionXMerge::Eval(const double& iT, long iMask, double* oF, double* oD1, double* oD2) const
{
  const bool first = (iMask & OptionFirstDeriv) != 0;
  const bool second = (iMask & OptionSecondDeriv) != 0;
  long command = KORCrvEvalCommand::PointFlag | KORCrvEvalCommand::FirstDerivFlag;
  if (first || second)
    command |= KORCrvEvalCommand::SecondDerivFlag;
  if (second)
    command |= KORCrvEvalCommand::ThirdDerivFlag;
  KORCrvParam param;
  _curve->CreateParam(iT, param);
  KORMathPoint c;
  KORMathVector c1;
  KORMathVector c2;
  KORMathVector c3;
  _curve->Eval(param, KORCrvEvalCommand(command), &c, &c1, &c2, &c3);

  KORMathVector tangent;
  KORMathVector tangent1;
  KORMathVector tangent2;
  if (first || second)
    tangent = KORDerivNormedVector(c1, c2, tangent1) * c1;
  else
  {
    const double norm = c1.Norm();
    tangent = norm > 0.0 ? c1 / norm : KORMathVector();
  }
  if (second)
    KORSecondDerivNormedVector(c1, c2, c3, tangent2);

  const KORMathVector chord = c - _point;
  const KORMathVector sum = KORMathVector(_direction) + tangent;
  if ((iMask & OptionValue) && oF)
    *oF = _scale * (chord * sum);
  if (first && oD1)
    *oD1 = _scale * (c1 * sum + chord * tangent1);
  if (second && oD2)
    *oD2 = _scale * (c2 * sum + 2.0 * (c1 * tangent1) + chord * tangent2);
}

double KORMathFunctionXMerge::Eval(const double& iT) const
{
  double value = 0.0;
  Eval(iT, OptionValue, &value, nullptr, nullptr);
  return value;
}

double KORMathFunctionXMerge::EvalFirstDeriv(const double& iT) const
{
  double value = 0.0;
  Eval(iT, OptionFirstDeriv, nullptr, &value, nullptr);
  return value;
}

double KORMathFunctionXMerge::EvalSecondDeriv(const double& iT) const
{
  double value = 0.0;
  Eval(iT, OptionSecondDeriv, nullptr, nullptr, &value);
  return value;
}
