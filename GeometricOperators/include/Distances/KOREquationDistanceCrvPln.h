#ifndef KOREquationDistanceCrvPln_h
#define KOREquationDistanceCrvPln_h

#include "KORMathFunctionX.h"
#include "KORMathPoint.h"
#include "KORMathVector.h"

// f(t) = (N.(C(t) - P))^2: the squared distance along N from a plane through P to a curve given by
// its coordinate functions (a true squared distance when N is a unit normal). When N lies along an
// axis (its other components below KOREpsg), only that coordinate is ever evaluated. The coordinate
// functions are borrowed, as for KOREquationDistancePtCrv.
class KOREquationDistanceCrvPln : public KORMathFunctionX
{
public:
  KOREquationDistanceCrvPln(const KORMathPoint& iPoint, const KORMathVector& iNormal, const KORMathFunctionX* iX,
                            const KORMathFunctionX* iY, const KORMathFunctionX* iZ);

  const char* IsA() const override;
  int IsAKindOf(const char* iClassName) const override;
  // Value and derivatives when x, y and z serve them; false for the interval bits (0x70) and any
  // bit outside 0x77.
  int IsOption(long iMask) const override;
  KORMathFunctionX* Duplicate() const override;

  void SetCurve(const KORMathFunctionX* iX, const KORMathFunctionX* iY, const KORMathFunctionX* iZ);
  // 0 all three coordinates, 1 x only, 2 y only, 3 z only (also for a null N).
  int GetAxisMode() const { return _mode; }

  using KORMathFunctionX::Eval;
  double Eval(const double& iT) const override;
  double EvalFirstDeriv(const double& iT) const override;
  double EvalSecondDeriv(const double& iT) const override;
  void Eval(const double& iT, long iMask, double* oF, double* oD1, double* oD2) const override;
  KORMathInterval Eval(const KORMathInterval& iT) const override;
  KORMathInterval EvalFirstDeriv(const KORMathInterval& iT) const override;
  KORMathInterval EvalSecondDeriv(const KORMathInterval& iT) const override;

private:
  // The coordinates that count: [_first, _last).
  int First() const { return _mode == 0 ? 0 : _mode - 1; }
  int Last() const { return _mode == 0 ? 3 : _mode; }

  double _point[3];
  double _normal[3];
  const KORMathFunctionX* _curve[3];
  int _mode;
};

// A new curve/plane distance function, owned by the caller; null when memory is exhausted.
KORMathFunctionX* CreateEquationDistanceCrvPln(const KORMathPoint& iPoint, const KORMathVector& iNormal,
                                               const KORMathFunctionX* iX, const KORMathFunctionX* iY,
                                               const KORMathFunctionX* iZ);

#endif
