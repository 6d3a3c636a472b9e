#ifndef KORMathSystemXYs_h
#define KORMathSystemXYs_h

#include "KORMathSystemXY.h"

class KORMathFunctionX;

// The separable system f(x, y) = F1(x) - F3(y) = 0, g(x, y) = F2(x) - F4(y) = 0 (two curves of one
// plane, F1, F2 the coordinates of the first in its parameter x, F3, F4 those of the second in y). The
// four functions are borrowed.
//
// Solve owns the driving loop: it calls RSolve on the whole domain (mode 0), and RSolve works on one
// rectangle X x Y: it may halve X or Y and call itself on the halves (mode 1 after halving X, 2 after
// halving Y), passing the ranges it already knows, and hands the rectangles below the minimal widths
// to Solve_MaxDepth. Both answer 1 when a root was found in the rectangle, 0 when none, -1 when the
// search must stop (a continuum, or the budget of rectangles spent). Solve answers 0, or 10 when the
// roots form a continuum (at least one point appended); the roots appended are cleaned at the end
// (duplicates out, also of points a subclass appended itself, then increasing order).
//
// A subclass replaces RSolve and Solve_MaxDepth and builds on the protected services: Solve_Newton,
// Solve_IntervalNewton, SolveSafeNewton, SafeNewtonStep, DSolve, the evaluation of (f, g), and the
// state of the solve (solution set, domain, exclusion attribute, minimal widths). Hooks may append to
// the solution set and restart its iteration: the base keeps no iteration of the set across them.
class KORMathSystemXYs : public KORMathSystemXY
{
public:
  KORMathSystemXYs(const KORMathFunctionX* iF1, const KORMathFunctionX* iF2, const KORMathFunctionX* iF3,
                   const KORMathFunctionX* iF4);

  int IsAKindOf(const char* iClassName) const override;
  // Point forms always; the interval forms when the four functions have them.
  int IsOption(long iMask) const override;
  const char* IsA() const override;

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
  double EvalSecondDerivFX2(const double& iX, const double& iY) const override;
  double EvalSecondDerivFXY(const double& iX, const double& iY) const override;
  double EvalSecondDerivFY2(const double& iX, const double& iY) const override;
  double EvalSecondDerivGX2(const double& iX, const double& iY) const override;
  double EvalSecondDerivGXY(const double& iX, const double& iY) const override;
  double EvalSecondDerivGY2(const double& iX, const double& iY) const override;
  void EvalF(const KORMathInterval& iX, const KORMathInterval& iY, long iMask, KORMathInterval* oF,
             KORMathInterval* oFx, KORMathInterval* oFy) const override;
  void EvalG(const KORMathInterval& iX, const KORMathInterval& iY, long iMask, KORMathInterval* oG,
             KORMathInterval* oGx, KORMathInterval* oGy) const override;

  using KORMathSystemXY::Solve;
  KORMathDiagnostic Solve(const KORMathInterval2D& iBox, KORMathSetOfPointsND& ioRoots,
                          const KORMathAttrList* iOptions = nullptr) override;

protected:
  // One rectangle of the search. iMode 1 (X was just halved): iR1, iR2 enclose F3, F4 over Y, iD1, iD2
  // their derivatives over Y, iE1, iE2 the derivatives of F1, F2 over the parent X. iMode 2 (Y was
  // just halved): the mirror (iR1, iR2 F1, F2 over X, iD1, iD2 their derivatives over X, iE1, iE2 the
  // derivatives of F3, F4 over the parent Y). Any other mode: all are computed. By default: the
  // rectangle is dropped when the excluded box holds it or a value range misses zero (ranges of
  // monotone functions taken at the ends); a Krawczyk step on the Jacobian
  // [[F1', -F3'], [F2', -F4']] drops it, proves its one root (Solve_Newton), or contracts it
  // (Solve_IntervalNewton when at most one root remains); below the minimal widths Solve_MaxDepth;
  // else the variable of the wider ranges is halved (the halves overlap by (|interval| + 1)
  // KOREpsilon).
  virtual long RSolve(const KORMathInterval2D& iBox, long iMode, const KORMathInterval& iR1,
                      const KORMathInterval& iR2, const KORMathInterval& iD1, const KORMathInterval& iD2,
                      const KORMathInterval& iE1, const KORMathInterval& iE2);
  // A rectangle below the minimal widths: by default DSolve(x0, x1, y0, y1, 2, 2).
  virtual long Solve_MaxDepth(const KORMathInterval2D& iBox);

  // Newton's iteration in the whole domain from the point, the root recorded: 1, 0 none, -1 stop.
  long Solve_Newton(const double* iStart);
  // Krawczyk steps on the rectangle until it is settled: a proved root is found by Solve_Newton, an
  // undecided rectangle is halved and given to RSolve. 1, 0, -1 as RSolve.
  long Solve_IntervalNewton(const KORMathInterval2D& iBox);

  const KORMathFunctionX* _f1;
  const KORMathFunctionX* _f2;
  const KORMathFunctionX* _f3;
  const KORMathFunctionX* _f4;

private:
  long Halve(const KORMathInterval2D& iBox, bool iHalveX, const KORMathInterval* iRanges);
};

#endif
