#ifndef KORConnectSystemXY_h
#define KORConnectSystemXY_h

#include "KORMathSystemXY.h"

// A two-equation start system that computes its values and first partials in one pass: every point
// evaluation of F and G goes through Evaluate (F, Fx, Fy, G, Gx, Gy), first partials only.
class KORConnectSystemXY : public KORMathSystemXY
{
public:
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

protected:
  KORConnectSystemXY() = default;
  virtual void Evaluate(double iX, double iY, double* oValues) const = 0;

private:
  // One of the six values Evaluate gives, by its rank (F, Fx, Fy, G, Gx, Gy).
  double ValueAt(double iX, double iY, int iRank) const;
};

#endif
