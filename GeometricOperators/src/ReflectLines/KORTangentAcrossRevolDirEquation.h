#ifndef KORTangentAcrossRevolDirEquation_h
#define KORTangentAcrossRevolDirEquation_h

#include "KORMathFunctionX.h"

// f(t) = |G|^2 with G = (C'.A) W - (C'.W) A = C' ^ (W ^ A), where W runs from the curve point C(t) to its
// foot on the axis (O, A): zero where the tangent runs round the axis. The coordinate functions are
// borrowed.
class KORTangentAcrossRevolDirEquation : public KORMathFunctionX
{
public:
  KORTangentAcrossRevolDirEquation(const KORMathFunctionX* iX, const KORMathFunctionX* iY,
                                   const KORMathFunctionX* iZ, const double iOrigin[3], const double iAxis[3]);

  const char* IsA() const override;
  int IsAKindOf(const char* iClassName) const override;
  int IsOption(long iMask) const override;

  using KORMathFunctionX::Eval;
  using KORMathFunctionX::EvalFirstDeriv;
  double Eval(const double& iT) const override;
  double EvalFirstDeriv(const double& iT) const override;
  // Not duplicated: null.
  KORMathFunctionX* Duplicate() const override;

  // The point's vector to the axis W and the curve's first derivative at t, its second one too when
  // oSecond is not null.
  void EvalFoot(double iT, double oW[3], double oFirst[3], double* oSecond = nullptr) const;

private:
  // G and, when oDG is not null, its derivative.
  void EvalG(double iT, double oG[3], double* oDG) const;

  const KORMathFunctionX* _coordinates[3];
  double _origin[3];
  double _axis[3];
};

#endif
