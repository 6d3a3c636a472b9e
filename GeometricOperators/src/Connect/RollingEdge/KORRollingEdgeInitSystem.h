#ifndef KORRollingEdgeInitSystem_h
#define KORRollingEdgeInitSystem_h

#include "KORMathMxNFullMatrix.h"
#include "KORMathSystemXY.h"

class KORMathFunctionX;
class KORRollingEdgeEquation;

// The rolling-edge system in two unknowns, for start points: along a p-curve (u, v) = (pu(w), pv(w))
// of the surface with X = w, Y = t; or at a fixed curve parameter t with X = u, Y = v. f and g are
// the two equations of the rolling-edge system (borrowed; it must outlive this one), and the first
// partials come from its Jacobian by the chain rule.
class KORRollingEdgeInitSystem : public KORMathSystemXY
{
public:
  explicit KORRollingEdgeInitSystem(const KORRollingEdgeEquation& iEquation);

  // Along the p-curve of these parameter-plane equations (borrowed).
  void SetPCurveMode(const KORMathFunctionX* iU, const KORMathFunctionX* iV);
  void SetFixedMode(double iT);
  // (t, u, v) of (X, Y).
  void Unknowns(double iX, double iY, double oUnknowns[3]) const;

  const char* IsA() const override;
  int IsOption(long iMask) const override;
  using KORMathSystemXY::EvalF;
  using KORMathSystemXY::EvalG;
  void EvalF(const double& iX, const double& iY, long iMask, double* oF, double* oFx, double* oFy, double* oFxx,
             double* oFxy, double* oFyy) const override;
  double EvalF(const double& iX, const double& iY) const override;
  void EvalG(const double& iX, const double& iY, long iMask, double* oG, double* oGx, double* oGy, double* oGxx,
             double* oGxy, double* oGyy) const override;
  double EvalG(const double& iX, const double& iY) const override;
  double EvalFirstDerivFX(const double& iX, const double& iY) const override;
  double EvalFirstDerivFY(const double& iX, const double& iY) const override;
  double EvalFirstDerivGX(const double& iX, const double& iY) const override;
  double EvalFirstDerivGY(const double& iX, const double& iY) const override;

private:
  // Values (row 0 f, row 1 g) and, with iPartials, the partials in X and Y.
  void Evaluate(double iX, double iY, bool iPartials, double oValues[2], double oPartials[4]) const;
  void Derive(long iMask, double iX, double iY, int iRow, double* oValue, double* oDx, double* oDy) const;

  const KORRollingEdgeEquation& _equation;
  const KORMathFunctionX* _pcurve[2] = {};
  double _fixedT = 0.0;
  mutable KORMathMxNFullMatrix _jacobian{2, 3};
};

#endif
