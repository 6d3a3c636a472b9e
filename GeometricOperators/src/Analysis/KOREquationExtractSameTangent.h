#ifndef KOREquationExtractSameTangent_h
#define KOREquationExtractSameTangent_h

#include "KORMathFunctionX.h"
#include "KORMathVector.h"

// t -> W.C'(t) on one arc of a curve: with W = N ^ D, N the normal of the curve's plane, its zeros are
// where the tangent runs along D. The coordinate functions are borrowed (the curve's equations held
// in use).
class KOREquationExtractSameTangent : public KORMathFunctionX
{
public:
  KOREquationExtractSameTangent(const KORMathFunctionX* iX, const KORMathFunctionX* iY, const KORMathFunctionX* iZ,
                                const KORMathVector& iW);

  const char* IsA() const override;
  int IsAKindOf(const char* iClassName) const override;
  // True only for a mask whose low byte holds every value, derivative and interval bit (0x77).
  int IsOption(long iMask) const override;
  KORMathFunctionX* Duplicate() const override;

  void SetCurve(const KORMathFunctionX* iX, const KORMathFunctionX* iY, const KORMathFunctionX* iZ);

  using KORMathFunctionX::Eval;
  double Eval(const double& iT) const override;
  double EvalFirstDeriv(const double& iT) const override;
  double EvalSecondDeriv(const double& iT) const override;
  // Value and first derivative from one evaluation of each coordinate function.
  void Eval(const double& iT, long iMask, double* oF, double* oD1, double* oD2) const override;
  KORMathInterval Eval(const KORMathInterval& iT) const override;
  KORMathInterval EvalFirstDeriv(const KORMathInterval& iT) const override;
  KORMathInterval EvalSecondDeriv(const KORMathInterval& iT) const override;

private:
  // W.C^(iOrder + 1) at iT, and over an interval.
  double Along(const double& iT, int iOrder) const;
  KORMathInterval Along(const KORMathInterval& iT, int iOrder) const;

  const KORMathFunctionX* _curve[3];
  double _w[3];
};

#endif
