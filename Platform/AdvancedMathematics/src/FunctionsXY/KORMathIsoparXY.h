#ifndef KORMathIsoparXY_h
#define KORMathIsoparXY_h

#include "KORMathFunctionX.h"

class KORMathFunctionXY;

// A function of two variables with one of them fixed, referring to it: t -> F(x0, t) (FixedX) or
// t -> F(t, y0) (FixedY).
class KORMathIsoparXY : public KORMathFunctionX
{
public:
  enum Fixed
  {
    FixedX,
    FixedY
  };

  KORMathIsoparXY(const KORMathFunctionXY* iFunction, Fixed iFixed, double iValue);

  const char* IsA() const override;
  int IsAKindOf(const char* iClassName) const override;
  int IsOption(long iMask) const override;

  using KORMathFunctionX::Eval;
  using KORMathFunctionX::EvalFirstDeriv;
  using KORMathFunctionX::EvalSecondDeriv;
  void Eval(const double& iT, long iMask, double* oF, double* oD1, double* oD2) const override;
  double Eval(const double& iT) const override;
  double EvalFirstDeriv(const double& iT) const override;
  double EvalSecondDeriv(const double& iT) const override;
  double EvalThirdDeriv(const double& iT) const override;
  KORMathInterval Eval(const KORMathInterval& iDomain) const override;
  KORMathInterval EvalFirstDeriv(const KORMathInterval& iDomain) const override;
  KORMathInterval EvalSecondDeriv(const KORMathInterval& iDomain) const override;

  KORMathFunctionX* Duplicate() const override;
  // The iso-parametric function of a copy of the function, which it owns.
  KORMathFunctionX* DeepDuplicate() const override;

protected:
  const KORMathFunctionXY* _function;
  Fixed _fixed;
  double _value;

private:
  double X(double iT) const { return _fixed == FixedX ? _value : iT; }
  double Y(double iT) const { return _fixed == FixedX ? iT : _value; }
  KORMathInterval X(const KORMathInterval& iT) const { return _fixed == FixedX ? KORMathInterval(_value) : iT; }
  KORMathInterval Y(const KORMathInterval& iT) const { return _fixed == FixedX ? iT : KORMathInterval(_value); }
};

#endif
