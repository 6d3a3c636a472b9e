#ifndef KORMathDifferentialSystem_h
#define KORMathDifferentialSystem_h

#include "KORMathDiagnostic.h"

#include <vector>

class KORMathIntervalND;
class KORMathSetOfPointsND;

// A first-order system y' = f(s, y) of a fixed dimension, integrated by an embedded Runge-Kutta 5(4)
// pair (Dormand-Prince) with adaptive steps. Subclasses give f (Eval) and may set the accuracy in
// InitializeSolverConstants, which Solve calls before every integration.
class KORMathDifferentialSystem
{
public:
  explicit KORMathDifferentialSystem(long iDimension);
  KORMathDifferentialSystem(const KORMathDifferentialSystem&) = delete;
  KORMathDifferentialSystem& operator=(const KORMathDifferentialSystem&) = delete;
  virtual ~KORMathDifferentialSystem() = default;

  // Integrates from (iS0, iY0) towards iS1 (either side of iS0) while the first iBox.GetDimension()
  // components of y stay in iBox. oStates (the system's dimension) and oVariables (dimension 1) are
  // emptied, then receive the start and every accepted step. oEndCode: 0 when iS1 was reached, 1 when
  // the integration stopped on a face of the box (the stopping component is set exactly on that face,
  // the state located on it within 1e-9 of the box's width). Returns 0 on success; 128 when it cannot
  // start (sets of other dimensions, a box of more axes than the system, a non-finite or out-of-box
  // start); 4 when a step fails (f not finite, step below the resolution of s, too many steps). The
  // states computed before a step failure stay in the sets.
  virtual KORMathDiagnostic Solve(const double* iY0, double iS0, double iS1, const KORMathIntervalND& iBox,
                                  KORMathSetOfPointsND& oStates, KORMathSetOfPointsND& oVariables,
                                  long& oEndCode);

  // oDY = f(iS, iY).
  virtual void Eval(double iS, const double* iY, double* oDY) = 0;
  // Sets the solver's constants (SetAccuracy); the default keeps them.
  virtual void InitializeSolverConstants();

  long GetDimension() const { return _dimension; }
  // Local error allowed per step, relative to (1 + |y_i|) per component.
  double GetAccuracy() const { return _accuracy; }

protected:
  void SetAccuracy(double iAccuracy);

private:
  struct Stepper;

  long _dimension;
  double _accuracy = 1e-7;
  // Stages and trial states, sized once per integration.
  std::vector<double> _work;
};

#endif
