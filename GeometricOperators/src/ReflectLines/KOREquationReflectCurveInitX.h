#ifndef KOREquationReflectCurveInitX_h
#define KOREquationReflectCurveInitX_h

#include "KORMathFunctionX.h"
#include "KORReflectNormal.h"

// The reflect condition N.D - cos a along one arc of a p-curve (U(t), V(t)) on a surface (X, Y, Z). The
// functions are borrowed.
class KOREquationReflectCurveInitX : public KORMathFunctionX
{
public:
  KOREquationReflectCurveInitX(const KORMathFunctionXY* const iSurface[3], const KORMathFunctionX* iU,
                               const KORMathFunctionX* iV, const double iDirection[3], double iAngle);

  const char* IsA() const override;
  int IsAKindOf(const char* iClassName) const override;
  int IsATypeOf(const char*) const override { return 0; }
  // What every function of the surface and of the arc serves, among the value and two derivatives.
  int IsOption(long iMask) const override;

  using KORMathFunctionX::Eval;
  using KORMathFunctionX::EvalFirstDeriv;
  double Eval(const double& iT) const override;
  double EvalFirstDeriv(const double& iT) const override;
  // Bit 1 the value, bit 2 the first derivative, bit 4 the second (the base's).
  void Eval(const double& iT, long iMask, double* oF, double* oD1, double* oD2) const override;
  KORMathFunctionX* Duplicate() const override { return new KOREquationReflectCurveInitX(*this); }

  // Where the normal at a degenerate point of the surface is taken from (the middle of its domain).
  void SetDomainCenter(double iU, double iV) { _condition.SetDomainCenter(iU, iV); }

private:
  const KORMathFunctionXY* _surface[3];
  const KORMathFunctionX* _u;
  const KORMathFunctionX* _v;
  KORReflectNormal _condition;
};

#endif
