#ifndef KORMathImplicitSystemXY_h
#define KORMathImplicitSystemXY_h

#include "KORMathImplicitSystem.h"

class KORMathFunctionXY;

// The curve f(x, y) = 0 of a function of two variables (borrowed: it must outlive the system), as
// an implicit system of one equation in two unknowns with the function's own partial derivatives.
class KORMathImplicitSystemXY : public KORMathImplicitSystem
{
public:
  explicit KORMathImplicitSystemXY(const KORMathFunctionXY* iFunction);

  using KORMathImplicitSystem::Eval;
  using KORMathImplicitSystem::Solve;
  void Eval(const double* iX, double* oF) const override;
  void Eval(const double* iX, double* oF, KORMathMxNFullMatrix* oJacobian) const override;
  void EvalJacobian(const double* iX, KORMathMxNFullMatrix* oJacobian) const override;
  void EvalHessian(const double* iX, double* oHessians) const override;

  // Traces the branch through iStart one way, along iDirection, into oPoints (emptied first; points
  // of dimension 2, the start first). Returns the end code of KORMathImplicitSystem::Solve.
  KORMathDiagnostic Solve(const KORMathIntervalND& iBox, const double* iStart, const double* iDirection,
                          KORMathSetOfPointsND& oPoints, const KORMathAttrList* iOptions = nullptr);

  int IsAKindOf(const char* iClassName) const override;
  const char* IsA() const override;

private:
  const KORMathFunctionXY* _function;
};

#endif
