#include "Connect/Marching/KORConnectSystemXY.h"

namespace
{
void KORSystemXYOut(const double* iValues, long iMask, double* oValue, double* oX, double* oY)
{
  if ((iMask & KORMathSystemXY::OptionValue) && oValue)
    *oValue = iValues[0];
  if ((iMask & KORMathSystemXY::OptionFirstDeriv) && oX && oY)
  {
    *oX = iValues[1];
    *oY = iValues[2];
  }
}
} // namespace

double KORConnectSystemXY::ValueAt(double iX, double iY, int iRank) const
{
  double values[6];
  Evaluate(iX, iY, values);
  return values[iRank];
}

int KORConnectSystemXY::IsOption(long iMask) const { return (iMask & ~(OptionValue | OptionFirstDeriv)) == 0; }

void KORConnectSystemXY::EvalF(const double& iX, const double& iY, long iMask, double* oF, double* oFx, double* oFy,
                               double*, double*, double*) const
{
  double values[6];
  Evaluate(iX, iY, values);
  KORSystemXYOut(values, iMask, oF, oFx, oFy);
}

void KORConnectSystemXY::EvalG(const double& iX, const double& iY, long iMask, double* oG, double* oGx, double* oGy,
                               double*, double*, double*) const
{
  double values[6];
  Evaluate(iX, iY, values);
  KORSystemXYOut(values + 3, iMask, oG, oGx, oGy);
}

double KORConnectSystemXY::EvalF(const double& iX, const double& iY) const { return ValueAt(iX, iY, 0); }

double KORConnectSystemXY::EvalG(const double& iX, const double& iY) const { return ValueAt(iX, iY, 3); }

double KORConnectSystemXY::EvalFirstDerivFX(const double& iX, const double& iY) const { return ValueAt(iX, iY, 1); }

double KORConnectSystemXY::EvalFirstDerivFY(const double& iX, const double& iY) const { return ValueAt(iX, iY, 2); }

double KORConnectSystemXY::EvalFirstDerivGX(const double& iX, const double& iY) const { return ValueAt(iX, iY, 4); }

double KORConnectSystemXY::EvalFirstDerivGY(const double& iX, const double& iY) const { return ValueAt(iX, iY, 5); }
