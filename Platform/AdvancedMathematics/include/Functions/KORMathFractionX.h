#ifndef KORMathFractionX_h
#define KORMathFractionX_h

#include "KORMathFunctionX.h"

// N(t) / D(t), referring to both functions (the coordinates of a rational arc share one denominator).
class KORMathFractionX : public KORMathFunctionX
{
public:
  KORMathFractionX(const KORMathFunctionX* iNumerator, const KORMathFunctionX* iDenominator);

  const char* IsA() const override;
  int IsAKindOf(const char* iClassName) const override;
  int IsOption(long iMask) const override;

  const KORMathFunctionX* GetNumerator() const { return _numerator; }
  const KORMathFunctionX* GetDenominator() const { return _denominator; }

  using KORMathFunctionX::Eval;
  void Eval(const double& iT, long iMask, double* oF, double* oD1, double* oD2) const override;
  double Eval(const double& iT) const override;
  double EvalFirstDeriv(const double& iT) const override;
  double EvalSecondDeriv(const double& iT) const override;
  double EvalThirdDeriv(const double& iT) const override;
  KORMathInterval Eval(const KORMathInterval& iDomain) const override;
  KORMathInterval EvalFirstDeriv(const KORMathInterval& iDomain) const override;
  KORMathInterval EvalSecondDeriv(const KORMathInterval& iDomain) const override;

  // The roots of the numerator where the denominator does not vanish: no root is reported at a pole.
  // The absolute tolerance of the options applies to the quotient.
  KORMathDiagnostic Solve(const KORMathInterval& iDomain, KORMathSetOfPointsND& ioRoots,
                          const KORMathAttrList* iOptions = nullptr) const override;

  KORMathFunctionX* Duplicate() const override;
  KORMathFunctionX* DeepDuplicate() const override;
  short GetStreamType() const override;
  void Stream(KORMathStream& ioStream) const override;
  int GetSize() const override;

protected:
  // An upper bound of |D| over the interval.
  double LargestDenominator(const KORMathInterval& iDomain) const;
  // Whether |N / D| stays within the tolerance between two parameters (at a few points).
  bool IsWithinAlong(double iFrom, double iTo, double iTolerance) const;

  const KORMathFunctionX* _numerator;
  const KORMathFunctionX* _denominator;
};

#endif
