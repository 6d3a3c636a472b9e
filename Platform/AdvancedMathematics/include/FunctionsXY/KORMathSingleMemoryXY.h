#ifndef KORMathSingleMemoryXY_h
#define KORMathSingleMemoryXY_h

#include "KORMathFunctionXY.h"

// F with a memory of its last point evaluation: the point and, per order, the value and the partials
// computed there. The coordinates of a rational patch share one wrapped denominator, which is then
// computed once per point. Results of an order not computed at the remembered point are computed,
// never guessed. Not safe for concurrent use (the memory changes on every evaluation); when F itself
// is changed in place, Reset must be called.
class KORMathSingleMemoryXY : public KORMathFunctionXY
{
public:
  // (iStartX, iStartY) is the remembered point before any evaluation (nothing is remembered for it).
  KORMathSingleMemoryXY(const KORMathFunctionXY* iFunction, double iStartX, double iStartY);
  KORMathSingleMemoryXY(const KORMathSingleMemoryXY&) = default;
  KORMathSingleMemoryXY& operator=(const KORMathSingleMemoryXY&) = default;

  int IsAKindOf(const char* iClassName) const override;
  int IsOption(long iMask) const override;
  const char* IsA() const override;

  const KORMathFunctionXY* GetFunction() const { return _function; }
  // Forgets the remembered results.
  void Reset() const { _known = 0; }

  using KORMathFunctionXY::Eval;
  void Eval(const double& iX, const double& iY, long iMask, double* oF, double* oFx, double* oFy, double* oFxx,
            double* oFxy, double* oFyy) const override;
  double Eval(const double& iX, const double& iY) const override;
  double EvalFirstDerivX(const double& iX, const double& iY) const override;
  double EvalFirstDerivY(const double& iX, const double& iY) const override;
  double EvalSecondDerivX2(const double& iX, const double& iY) const override;
  double EvalSecondDerivXY(const double& iX, const double& iY) const override;
  double EvalSecondDerivY2(const double& iX, const double& iY) const override;
  double EvalThirdDerivX3(const double& iX, const double& iY) const override;
  double EvalThirdDerivX2Y(const double& iX, const double& iY) const override;
  double EvalThirdDerivXY2(const double& iX, const double& iY) const override;
  double EvalThirdDerivY3(const double& iX, const double& iY) const override;
  void Eval(const KORMathInterval& iX, const KORMathInterval& iY, long iMask, KORMathInterval* oF,
            KORMathInterval* oFx, KORMathInterval* oFy, KORMathInterval* oFxx, KORMathInterval* oFxy,
            KORMathInterval* oFyy) const override;
  KORMathInterval Eval(const KORMathInterval& iX, const KORMathInterval& iY) const override;
  KORMathInterval EvalFirstDerivX(const KORMathInterval& iX, const KORMathInterval& iY) const override;
  KORMathInterval EvalFirstDerivY(const KORMathInterval& iX, const KORMathInterval& iY) const override;
  KORMathInterval EvalSecondDerivX2(const KORMathInterval& iX, const KORMathInterval& iY) const override;
  KORMathInterval EvalSecondDerivXY(const KORMathInterval& iX, const KORMathInterval& iY) const override;
  KORMathInterval EvalSecondDerivY2(const KORMathInterval& iX, const KORMathInterval& iY) const override;
  KORMathInterval ComputeOptimalImage(const KORMathInterval& iX, const KORMathInterval& iY) const override;

  KORMathFunctionXY* Duplicate() const override;
  KORMathFunctionXY* DeepDuplicate() const override;
  int GetSize() const override;

protected:
  const KORMathFunctionXY* _function;

private:
  // Makes the orders of iMask (bits 1, 2, 4, 8) known at (iX, iY).
  void Remember(double iX, double iY, long iMask) const;

  mutable double _x;
  mutable double _y;
  mutable long _known = 0;
  // f; fx, fy; fxx, fxy, fyy; fxxx, fxxy, fxyy, fyyy.
  mutable double _results[10] = {};
};

#endif
