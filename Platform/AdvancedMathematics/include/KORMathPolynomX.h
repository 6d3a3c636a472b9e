#ifndef KORMathPolynomX_h
#define KORMathPolynomX_h

#include "KORMathFunctionX.h"

#include <vector>

// Polynomial c0 + c1 t + ... + cd t^d, constant coefficient first.
class KORMathPolynomX : public KORMathFunctionX
{
public:
  // Degree d and d + 1 coefficients; null coefficients give the zero polynomial.
  explicit KORMathPolynomX(int iDegree = 0, const double* iCoefficients = nullptr);
  KORMathPolynomX(const KORMathPolynomX&) = default;
  KORMathPolynomX& operator=(const KORMathPolynomX&) = default;
  ~KORMathPolynomX() override = default;

  const char* IsA() const override;
  int IsAKindOf(const char* iClassName) const override;

  void SetCoefficients(int iDegree, const double* iCoefficients);
  int GetDegree() const { return static_cast<int>(_coefficients.size()) - 1; }
  const double* GetCoefficients() const { return _coefficients.data(); }

  // P(t) becomes P(iA t + iB).
  void LinearChangeVariable(double iA, double iB);
  // P(t) becomes P(iScale t).
  void ApplyScalingOnVariable(double iScale);
  // P(t) becomes P(t + iShift).
  void ApplyShiftOnVariable(double iShift);

  void Eval(const double& iT, long iFlags, double* oF, double* oD1, double* oD2) const override;
  double Eval(const double& iT) const override;
  double EvalFirstDeriv(const double& iT) const override;
  double EvalSecondDeriv(const double& iT) const override;
  double EvalThirdDeriv(const double& iT) const override;

  KORMathFunctionX* Duplicate() const override;
  int GetSize() const override;

private:
  // Value of the k-th derivative at iT.
  double Derivative(int iOrder, double iT) const;

  std::vector<double> _coefficients;
};

#endif
