#ifndef KORMathDerivativeXY_h
#define KORMathDerivativeXY_h

#include "KORMathFunctionXY.h"

// The partial derivative of a function in x or in y, referring to the function; its partials are
// the function's next ones.
class KORMathDerivativeXY : public KORMathFunctionXY
{
public:
  enum Direction
  {
    AlongX,
    AlongY
  };

  KORMathDerivativeXY(const KORMathFunctionXY* iFunction, Direction iDirection);

  int IsAKindOf(const char* iClassName) const override;
  int IsOption(long iMask) const override;
  const char* IsA() const override;

  KORMathFunctionXY* Duplicate() const override;
  // The derivative of a copy of the function, which it owns.
  KORMathFunctionXY* DeepDuplicate() const override;

  using KORMathFunctionXY::Eval;
  using KORMathFunctionXY::EvalFirstDerivX;
  using KORMathFunctionXY::EvalFirstDerivY;
  double Eval(const double& iX, const double& iY) const override;
  double EvalFirstDerivX(const double& iX, const double& iY) const override;
  double EvalFirstDerivY(const double& iX, const double& iY) const override;
  double EvalSecondDerivX2(const double& iX, const double& iY) const override;
  double EvalSecondDerivXY(const double& iX, const double& iY) const override;
  double EvalSecondDerivY2(const double& iX, const double& iY) const override;
  KORMathInterval Eval(const KORMathInterval& iX, const KORMathInterval& iY) const override;
  KORMathInterval EvalFirstDerivX(const KORMathInterval& iX, const KORMathInterval& iY) const override;
  KORMathInterval EvalFirstDerivY(const KORMathInterval& iX, const KORMathInterval& iY) const override;

protected:
  const KORMathFunctionXY* _function;
  Direction _direction;
};

#endif
