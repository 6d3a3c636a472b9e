#ifndef KORMathLinearRN_h
#define KORMathLinearRN_h

#include "KORMathFunctionRN.h"

#include <vector>

// N . X + d (the implicit equation of a plane: N its normal, d = -N . O).
class KORMathLinearRN : public KORMathFunctionRN
{
public:
  KORMathLinearRN(long iDimension, const double* iCoefficients, double iConstant);

  KORMathFunctionRN* Duplicate() const override;
  const char* IsA() const override;
  int IsAKindOf(const char* iClassName) const override;
  int IsOption(long iMask) const override;

  const double* GetCoefficients() const { return _coefficients.data(); }
  double GetConstant() const { return _constant; }

  // The polynomial N . C(t) + d when the functions are polynomials.
  KORMathFunctionX* FormalCompositionX(const KORMathFunctionX* const* iFunctions) const override;

  using KORMathFunctionRN::Eval;
  KORMathInterval Eval(const KORMathIntervalND& iBox) const override;
  void Eval(const double* iX, long iMask, double* oF, double* oGradient, double* oHessian) const override;
  double Eval(const double* iX) const override;
  KORMathInterval EvalFirstDeriv(long iI, const KORMathIntervalND& iBox) const override;
  double EvalFirstDeriv(long iI, const double* iX) const override;
  KORMathInterval EvalSecondDeriv(long iI, long iJ, const KORMathIntervalND& iBox) const override;
  double EvalSecondDeriv(long iI, long iJ, const double* iX) const override;
  KORMathInterval EvalThirdDeriv(long iI, long iJ, long iK, const KORMathIntervalND& iBox) const override;
  double EvalThirdDeriv(long iI, long iJ, long iK, const double* iX) const override;

private:
  std::vector<double> _coefficients;
  double _constant;
};

#endif
