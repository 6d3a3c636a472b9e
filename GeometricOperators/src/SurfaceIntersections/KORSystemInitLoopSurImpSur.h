#ifndef KORSystemInitLoopSurImpSur_h
#define KORSystemInitLoopSurImpSur_h

#include "KORMathInterval.h"
#include "KORMathSystemXY.h"

class KORMathFunctionXY;

// The points of the curve F(u, v) = 0 whose tangent runs along (1, K): F = 0 and G = Fu + K Fv = 0.
// Every closed loop of the curve inside a domain has two of them at least, so their roots start the
// search of loops that touch no border. K = 5 / pi^2 keeps the direction off the axes, along which
// the curves of most surfaces run. F is borrowed.
class KORSystemInitLoopSurImpSur : public KORMathSystemXY
{
public:
  static constexpr double K = 0.5066059182116889;

  explicit KORSystemInitLoopSurImpSur(const KORMathFunctionXY* iF);

  int IsAKindOf(const char* iClassName) const override;
  int IsOption(long iMask) const override;
  const char* IsA() const override;

  using KORMathSystemXY::EvalF;
  using KORMathSystemXY::EvalG;
  void EvalF(const KORMathIntervalND& iBox, const long* iCounts, long iMask, double* oF, double* oFx, double* oFy,
             double* oFxx, double* oFxy, double* oFyy) const override;
  void EvalF(const double& iX, const double& iY, long iMask, double* oF, double* oFx, double* oFy, double* oFxx,
             double* oFxy, double* oFyy) const override;
  double EvalF(const double& iX, const double& iY) const override;
  void EvalF(const KORMathInterval& iX, const KORMathInterval& iY, long iMask, KORMathInterval* oF,
             KORMathInterval* oFx, KORMathInterval* oFy) const override;
  double EvalFirstDerivFX(const double& iX, const double& iY) const override;
  double EvalFirstDerivFY(const double& iX, const double& iY) const override;
  double EvalSecondDerivFX2(const double& iX, const double& iY) const override;
  double EvalSecondDerivFXY(const double& iX, const double& iY) const override;
  double EvalSecondDerivFY2(const double& iX, const double& iY) const override;

  void EvalG(const double& iX, const double& iY, long iMask, double* oG, double* oGx, double* oGy, double* oGxx,
             double* oGxy, double* oGyy) const override;
  double EvalG(const double& iX, const double& iY) const override;
  double EvalFirstDerivGX(const double& iX, const double& iY) const override;
  double EvalFirstDerivGY(const double& iX, const double& iY) const override;
  // From F's enclosures one order higher: without them no rectangle along the curve F = 0 could be
  // rejected by G, and the search would split it down to the smallest width.
  void EvalG(const KORMathInterval& iX, const KORMathInterval& iY, long iMask, KORMathInterval* oG,
             KORMathInterval* oGx, KORMathInterval* oGy) const override;

private:
  const KORMathFunctionXY* _f;
  // The search asks F with its gradient, then G with its gradient, on each rectangle: F's enclosures up
  // to the second order are made at once for the first ask and kept for the second.
  struct Enclosures
  {
    bool valid = false;
    KORMathInterval x, y;
    KORMathInterval f, fx, fy, fxx, fxy, fyy;
  };
  mutable Enclosures _last;
};

#endif
