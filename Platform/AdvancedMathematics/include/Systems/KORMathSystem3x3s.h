#ifndef KORMathSystem3x3s_h
#define KORMathSystem3x3s_h

#include "KORMathSystem.h"

class KORMathInterval;

// The square system F(u, v) = G(t) of three equations in the unknowns (u, v, t), in this order: F a
// map of two variables (a surface), G a map of one (a curve), each of three coordinates given by the
// hooks below. Equation i is F_i(u, v) - G_i(t) = 0; its Jacobian row is (dF_i/du, dF_i/dv, -dG_i/dt).
// Derivatives a subclass does not give are numerical (central differences), each order from the
// order below. Solve, SolveSafeNewton and the root tests are KORMathSystem's.
class KORMathSystem3x3s : public KORMathSystem
{
public:
  KORMathSystem3x3s();

  int IsAKindOf(const char* iClassName) const override;
  const char* IsA() const override;

  void Eval(const double* iX, double* oF) const override;
  void Eval(const double* iX, double* oF, KORMathNxNFullMatrix* oJacobian) const override;
  void EvalJacobian(const double* iX, KORMathNxNFullMatrix* oJacobian) const override;

  // Coordinate iCoordinate (0, 1, 2) of F and of its first partials.
  virtual double EvalEquationF(long iCoordinate, const double& iU, const double& iV) const = 0;
  virtual double EvalFirstDerivUEquationF(long iCoordinate, const double& iU, const double& iV) const;
  virtual double EvalFirstDerivVEquationF(long iCoordinate, const double& iU, const double& iV) const;
  // The same on the iCounts[0] x iCounts[1] grid of the two first axes of iBox (the last node on the
  // high end, only the low end for a count of 1), node (i, j) at i x iCounts[1] + j.
  virtual void EvalEquationF(long iCoordinate, const KORMathIntervalND& iBox, const long* iCounts,
                             double* oValues) const;
  virtual void EvalEquationF(long iCoordinate, const KORMathIntervalND& iBox, const long* iCounts, double* oValues,
                             double* oDerivU, double* oDerivV) const;
  // Coordinate iCoordinate of G and of its derivative; on iCount samples of iT (as the grid above).
  virtual double EvalEquationG(long iCoordinate, const double& iT) const = 0;
  virtual double EvalFirstDerivEquationG(long iCoordinate, const double& iT) const;
  virtual void EvalEquationG(long iCoordinate, const KORMathInterval& iT, long iCount, double* oValues) const;
  virtual void EvalEquationG(long iCoordinate, const KORMathInterval& iT, long iCount, double* oValues,
                             double* oDeriv) const;
  // All three coordinates (arrays of 3): bit 1 of iOptions the values, 2 the first partials, 4 the
  // second partials (numerical by default). Outputs whose bit is clear are left alone.
  virtual void EvalF(const double& iU, const double& iV, long iOptions, double* oF, double* oFu, double* oFv,
                     double* oFuu, double* oFuv, double* oFvv) const;
  virtual void EvalG(const double& iT, long iOptions, double* oG, double* oGt, double* oGtt) const;

protected:
  bool EvalOnGrid(const KORMathIntervalND& iBox, const long* iCounts, double* oF, double* oJacobian) const override;
};

#endif
