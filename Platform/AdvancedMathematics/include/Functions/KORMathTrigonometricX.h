#ifndef KORMathTrigonometricX_h
#define KORMathTrigonometricX_h

#include "KORMathFunctionX.h"

// A cos(k t) + B sin(k t) + C. Its interval forms give the exact range (to rounding), and its roots
// come in closed form.
class KORMathTrigonometricX : public KORMathFunctionX
{
public:
  KORMathTrigonometricX(double iA = 0.0, double iB = 0.0, double iC = 0.0, double iK = 1.0);

  const char* IsA() const override;
  int IsAKindOf(const char* iClassName) const override;
  int IsOption(long iMask) const override;

  double GetCosineCoefficient() const { return _a; }
  double GetSineCoefficient() const { return _b; }
  double GetConstant() const { return _c; }
  double GetFrequency() const { return _k; }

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
  // The interval form is already the range, up to the rounding of the amplitude and the phase: no
  // subdivision search.
  KORMathInterval ComputeOptimalImage(const KORMathInterval& iDomain) const override;

  KORMathDiagnostic Solve(const KORMathInterval& iDomain, KORMathSetOfPointsND& ioRoots,
                          const KORMathAttrList* iOptions = nullptr) const override;

  KORMathFunctionX* Duplicate() const override;
  short GetStreamType() const override;
  void Stream(KORMathStream& ioStream) const override;
  int GetSize() const override;
  KORMathFunctionX* CreateDeriv() const override;

private:
  // The n-th derivative at a value, from the closed form of A cos + B sin (KORMathEllipseForm).
  double DerivativeAt(int iOrder, double iT) const;
  // Over an interval it is R k^n cos(k t - phase + n pi / 2), through the interval cosine.
  KORMathInterval DerivativeOn(int iOrder, const KORMathInterval& iDomain) const;

  double _a;
  double _b;
  double _c;
  double _k;
  double _amplitude;
  double _phase;
};

#endif
