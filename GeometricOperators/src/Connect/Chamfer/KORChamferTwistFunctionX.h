#ifndef KORChamferTwistFunctionX_h
#define KORChamferTwistFunctionX_h

#include "KORMathPolynomX.h"
#include "KORMathQuinticX.h"

// Whether a chamfer folds over itself along one span of its track: A'(s).B'(s), A = (q0, q1, q2) and
// B = (q3, q4, q5) the quintics of its two boundary curves. It is negative where their tangents point
// against each other. Being a polynomial of degree 8, its interval forms and roots are those of that
// polynomial.
class KORChamferTwistFunctionX : public KORMathFunctionX
{
public:
  // The six coefficient arrays (six values each, constant first) of q0 to q5.
  explicit KORChamferTwistFunctionX(const double* const iCoefficients[6]);
  KORChamferTwistFunctionX(const KORChamferTwistFunctionX&) = default;
  KORChamferTwistFunctionX& operator=(const KORChamferTwistFunctionX&) = default;
  ~KORChamferTwistFunctionX() override = default;

  const char* IsA() const override;
  int IsAKindOf(const char* iClassName) const override;
  // Point and interval forms of the value and its first derivative.
  int IsOption(long iMask) const override;

  using KORMathFunctionX::Eval;
  double Eval(const double& iS) const override;
  double EvalFirstDeriv(const double& iS) const override;
  double EvalSecondDeriv(const double& iS) const override;
  KORMathInterval Eval(const KORMathInterval& iDomain) const override;
  KORMathInterval EvalFirstDeriv(const KORMathInterval& iDomain) const override;
  KORMathDiagnostic Solve(const KORMathInterval& iDomain, KORMathSetOfPointsND& ioRoots,
                          const KORMathAttrList* iOptions = nullptr) const override;

  KORMathFunctionX* Duplicate() const override;

private:
  KORMathQuinticX _quintics[6];
  // A'.B' expanded.
  KORMathPolynomX _product;
};

#endif
