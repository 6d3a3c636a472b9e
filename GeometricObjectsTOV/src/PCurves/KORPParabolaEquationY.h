#ifndef KORPParabolaEquationY_h
#define KORPParabolaEquationY_h

#include "KORMathFunctionX.h"

// The ordinate of a parabola x = y^2 / (2 p) in its own frame, as a function of the parameter s of
// KORPParabolaEquationX: Y(s) = sqrt(2 p) s / (s^2 + 4 p^2)^(1/4), so that X = Y^2 / (2 p).
class KORPParabolaEquationY : public KORMathFunctionX
{
public:
  explicit KORPParabolaEquationY(double iFocalParam);

  const char* IsA() const override;
  // "KORPParabolaEquationY" and "KORMathFunctionX".
  int IsAKindOf(const char* iClassName) const override;
  // Every point and interval evaluation.
  int IsOption(long iMask) const override;

  using KORMathFunctionX::Eval;
  double Eval(const double& iS) const override;
  double EvalFirstDeriv(const double& iS) const override;
  double EvalSecondDeriv(const double& iS) const override;
  double EvalThirdDeriv(const double& iS) const override;
  KORMathInterval Eval(const KORMathInterval& iS) const override;
  KORMathInterval EvalFirstDeriv(const KORMathInterval& iS) const override;
  KORMathInterval EvalSecondDeriv(const KORMathInterval& iS) const override;
  KORMathInterval EvalThirdDeriv(const KORMathInterval& iS) const override;

  KORMathFunctionX* Duplicate() const override;
  KORMathFunctionX* DeepDuplicate() const override;

  // The parameter s of an ordinate y (the exact inverse of Y); 0 within iResolution of 0.
  static double ParamOfOrdinate(double iY, double iFocalParam, double iResolution);

private:
  double _p;
  double _p2;
};

#endif
