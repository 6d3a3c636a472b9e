#ifndef KORMathIsoLineX_h
#define KORMathIsoLineX_h

#include "KORMathFunctionX.h"

class KORMathFunctionXY;

// A function of two variables along one iso-line: t -> F(c, t) (AlongY) or F(t, c) (AlongX). F is
// borrowed; its point and interval forms serve this function's.
class KORMathIsoLineX : public KORMathFunctionX
{
public:
  enum Direction
  {
    AlongX,
    AlongY
  };

  KORMathIsoLineX(const KORMathFunctionXY& iF, Direction iDirection, double iFixed);

  const char* IsA() const override;
  int IsAKindOf(const char* iClassName) const override;
  int IsOption(long iMask) const override;

  using KORMathFunctionX::Eval;
  void Eval(const KORMathInterval& iDomain, long iMask, KORMathInterval* oF, KORMathInterval* oD1,
            KORMathInterval* oD2) const override;
  KORMathInterval Eval(const KORMathInterval& iDomain) const override;
  KORMathInterval EvalFirstDeriv(const KORMathInterval& iDomain) const override;
  KORMathInterval EvalSecondDeriv(const KORMathInterval& iDomain) const override;
  void Eval(const double& iT, long iMask, double* oF, double* oD1, double* oD2) const override;
  double Eval(const double& iT) const override;
  double EvalFirstDeriv(const double& iT) const override;
  double EvalSecondDeriv(const double& iT) const override;

  KORMathFunctionX* Duplicate() const override;

private:
  const KORMathFunctionXY& _f;
  Direction _direction;
  double _fixed;
};

#endif
