#ifndef KORMathPolynomX_h
#define KORMathPolynomX_h

#include "KORMathFunctionX.h"

#include <vector>

// Polynomial c0 + c1 t + ... + cd t^d, constant coefficient first. Its interval forms enclose the
// range through Bernstein coefficients, tight to rounding at the ends of the coefficient hull.
class KORMathPolynomX : public KORMathFunctionX
{
public:
  // Degree d and d + 1 coefficients; null coefficients give the zero polynomial.
  explicit KORMathPolynomX(int iDegree = 0, const double* iCoefficients = nullptr);
  // The quintic (in t) that takes value, first and second derivative iStart[0..2] at the low end of
  // iDomain and iEnd[0..2] at its high end.
  KORMathPolynomX(const KORMathInterval& iDomain, const double* iStart, const double* iEnd);
  KORMathPolynomX(const KORMathPolynomX&) = default;
  KORMathPolynomX& operator=(const KORMathPolynomX&) = default;
  ~KORMathPolynomX() override = default;

  const char* IsA() const override;
  int IsAKindOf(const char* iClassName) const override;
  int IsOption(long iMask) const override;

  void SetCoefficients(int iDegree, const double* iCoefficients);
  int GetDegree() const { return static_cast<int>(_coefficients.size()) - 1; }
  const double* GetCoefficients() const { return _coefficients.data(); }
  double GetLeadingCoefficient() const { return _coefficients.back(); }

  // P(t) becomes P(iA t + iB).
  void LinearChangeVariable(double iA, double iB);
  // P(t) becomes P(iScale t).
  void ApplyScalingOnVariable(double iScale);
  // P(t) becomes P(t + iShift); ShiftVariable is the same change.
  void ApplyShiftOnVariable(double iShift);
  void ShiftVariable(double iShift) { ApplyShiftOnVariable(iShift); }

  KORMathPolynomX& operator+=(double iConstant);
  KORMathPolynomX& operator+=(const KORMathPolynomX& iOther);
  KORMathPolynomX& operator-=(const KORMathPolynomX& iOther);
  KORMathPolynomX& operator*=(double iFactor);
  // P - iValue, to solve P = iValue.
  KORMathPolynomX Difference(double iValue) const;
  KORMathPolynomX Product(const KORMathPolynomX& iOther) const;
  // The polynomial of the k-th derivative (k >= 0).
  KORMathPolynomX Derivative(int iOrder) const;
  // True when P does not both increase and decrease on the interval.
  bool IsMonotone(const KORMathInterval& iDomain) const;

  // The roots of the Bernstein form on the domain, the base's search above a degree of 24.
  KORMathDiagnostic Solve(const KORMathInterval& iDomain, KORMathSetOfPointsND& ioRoots,
                          const KORMathAttrList* iOptions = nullptr) const override;
  using KORMathFunctionX::SolveNewton;
  // Newton's method from iStart on iDomain (the end values are computed); diagnostics as the base's.
  KORMathDiagnostic SolveNewton(double iStart, const KORMathInterval& iDomain, double& oRoot) const;
  // The base's search, the polynomial evaluated in place of a virtual call per step.
  KORMathDiagnostic SolveNewtonInBracket(const KORMathInterval& iDomain, double iLowValue, double iHighValue,
                                         long iMaxIterations, double& ioRoot) const;
  // The same search on the polynomial of degree iDegree with coefficients iCoefficients, built only when
  // the search runs unbracketed: a caller that changes the polynomial at every search allocates nothing.
  static KORMathDiagnostic SolveNewtonInBracket(int iDegree, const double* iCoefficients,
                                                const KORMathInterval& iDomain, double iLowValue, double iHighValue,
                                                long iMaxIterations, double& ioRoot);
  // iCount such searches on one domain, polynomial k of degree iDegree at iCoefficients + k (iDegree + 1),
  // with the end values iLowValues[k] and iHighValues[k], from ioRoots[k]: the roots and diagnostics of
  // the searches one by one, found faster side by side.
  static void SolveNewtonInBrackets(int iDegree, long iCount, const double* iCoefficients,
                                    const KORMathInterval& iDomain, const double* iLowValues,
                                    const double* iHighValues, long iMaxIterations, double* ioRoots,
                                    KORMathDiagnostic* oDiagnostics);

  using KORMathFunctionX::Eval;
  void Eval(const double& iT, long iMask, double* oF, double* oD1, double* oD2) const override;
  double Eval(const double& iT) const override;
  double EvalFirstDeriv(const double& iT) const override;
  double EvalSecondDeriv(const double& iT) const override;
  double EvalThirdDeriv(const double& iT) const override;
  KORMathInterval Eval(const KORMathInterval& iDomain) const override;
  KORMathInterval EvalFirstDeriv(const KORMathInterval& iDomain) const override;
  KORMathInterval EvalSecondDeriv(const KORMathInterval& iDomain) const override;
  KORMathInterval EvalThirdDeriv(const KORMathInterval& iDomain) const override;
  // Up to degree 3 from the values at the ends and at the critical points; the base's search above.
  KORMathInterval ComputeOptimalImage(const KORMathInterval& iDomain) const override;

  KORMathFunctionX* Duplicate() const override;
  short GetStreamType() const override;
  void Stream(KORMathStream& ioStream) const override;
  int GetSize() const override;

  KORMathFunctionX* CreateDeriv() const override;
  // P(Q) when iInner is a polynomial.
  KORMathFunctionX* FormalCompositionX(const KORMathFunctionX* iInner) const override;
  // The polynomial sum when every function is a polynomial.
  KORMathFunctionX* FormalCombination(long iCount, const KORMathFunctionX* const* iFunctions,
                                      const double* iCoefficients, double iConstant) const override;

private:
  // Value of the k-th derivative at iT.
  double DerivativeAt(int iOrder, double iT) const;
  // Value and first derivative in one pass, with DerivativeAt's arithmetic.
  void ValueAndSlope(double iT, double& oF, double& oD1) const;
  KORMathInterval DerivativeOn(int iOrder, const KORMathInterval& iDomain) const;

  std::vector<double> _coefficients;
};

KORMathPolynomX operator+(const KORMathPolynomX& iA, const KORMathPolynomX& iB);
KORMathPolynomX Product(const KORMathPolynomX& iA, const KORMathPolynomX& iB);
KORMathPolynomX FirstDeriv(const KORMathPolynomX& iP);
KORMathPolynomX SecondDeriv(const KORMathPolynomX& iP);
KORMathPolynomX ThirdDeriv(const KORMathPolynomX& iP);

#endif
