#include "KORRollingEdgeInitSystem.h"

#include "KORMathFunctionX.h"
#include "KORRollingEdgeEquation.h"
#include "KORTOVOutput.h"

#include <cstring>

KORRollingEdgeInitSystem::KORRollingEdgeInitSystem(const KORRollingEdgeEquation& iEquation) : _equation(iEquation) {}

void KORRollingEdgeInitSystem::SetPCurveMode(const KORMathFunctionX* iU, const KORMathFunctionX* iV)
{
  _pcurve[0] = iU;
  _pcurve[1] = iV;
}

void KORRollingEdgeInitSystem::SetFixedMode(double iT)
{
  _pcurve[0] = _pcurve[1] = nullptr;
  _fixedT = iT;
}

const char* KORRollingEdgeInitSystem::IsA() const
{
  return _equation.IsPlane() ? "KORRollingEdgeInitSystemCrvPln" : "KORRollingEdgeInitSystem";
}

int KORRollingEdgeInitSystem::IsOption(long iMask) const
{
  return (iMask & ~(OptionValue | OptionFirstDeriv | OptionSecondDeriv)) == 0 ? 1 : 0;
}

void KORRollingEdgeInitSystem::Unknowns(double iX, double iY, double oUnknowns[3]) const
{
  if (_pcurve[0])
  {
    oUnknowns[0] = iY;
    oUnknowns[1] = _pcurve[0]->Eval(iX);
    oUnknowns[2] = _pcurve[1]->Eval(iX);
    return;
  }
  oUnknowns[0] = _fixedT;
  oUnknowns[1] = iX;
  oUnknowns[2] = iY;
}

void KORRollingEdgeInitSystem::Evaluate(double iX, double iY, bool iPartials, double oValues[2],
                                        double oPartials[4]) const
{
  double x[3];
  Unknowns(iX, iY, x);
  if (!_equation.EvalQuietly(x, oValues, iPartials ? &_jacobian : nullptr))
    KORTOVOutput::_std_out << "KORRollingEdgeInitSystem::Eval : Warning, evaluation at a point where the normal is "
                              "not defined."
                           << KORTOVOutput::endl;
  if (!iPartials)
    return;
  for (int row = 0; row < 2; ++row)
  {
    const double dt = _jacobian.GetCoef(row, 0);
    const double du = _jacobian.GetCoef(row, 1);
    const double dv = _jacobian.GetCoef(row, 2);
    if (_pcurve[0])
    {
      oPartials[2 * row] = du * _pcurve[0]->EvalFirstDeriv(iX) + dv * _pcurve[1]->EvalFirstDeriv(iX);
      oPartials[2 * row + 1] = dt;
    }
    else
    {
      oPartials[2 * row] = du;
      oPartials[2 * row + 1] = dv;
    }
  }
}

void KORRollingEdgeInitSystem::Derive(long iMask, double iX, double iY, int iRow, double* oValue, double* oDx,
                                      double* oDy) const
{
  double values[2];
  double partials[4];
  Evaluate(iX, iY, (iMask & OptionFirstDeriv) != 0, values, partials);
  if ((iMask & OptionValue) && oValue)
    *oValue = values[iRow];
  if (iMask & OptionFirstDeriv)
  {
    if (oDx)
      *oDx = partials[2 * iRow];
    if (oDy)
      *oDy = partials[2 * iRow + 1];
  }
}

void KORRollingEdgeInitSystem::EvalF(const double& iX, const double& iY, long iMask, double* oF, double* oFx,
                                     double* oFy, double* oFxx, double* oFxy, double* oFyy) const
{
  Derive(iMask, iX, iY, 0, oF, oFx, oFy);
  if (iMask & OptionSecondDeriv)
    KORMathSystemXY::EvalF(iX, iY, OptionSecondDeriv, nullptr, nullptr, nullptr, oFxx, oFxy, oFyy);
}

void KORRollingEdgeInitSystem::EvalG(const double& iX, const double& iY, long iMask, double* oG, double* oGx,
                                     double* oGy, double* oGxx, double* oGxy, double* oGyy) const
{
  Derive(iMask, iX, iY, 1, oG, oGx, oGy);
  if (iMask & OptionSecondDeriv)
    KORMathSystemXY::EvalG(iX, iY, OptionSecondDeriv, nullptr, nullptr, nullptr, oGxx, oGxy, oGyy);
}

double KORRollingEdgeInitSystem::EvalF(const double& iX, const double& iY) const
{
  double f = 0.0;
  Derive(OptionValue, iX, iY, 0, &f, nullptr, nullptr);
  return f;
}

double KORRollingEdgeInitSystem::EvalG(const double& iX, const double& iY) const
{
  double g = 0.0;
  Derive(OptionValue, iX, iY, 1, &g, nullptr, nullptr);
  return g;
}

double KORRollingEdgeInitSystem::EvalFirstDerivFX(const double& iX, const double& iY) const
{
  double d = 0.0;
  Derive(OptionFirstDeriv, iX, iY, 0, nullptr, &d, nullptr);
  return d;
}

double KORRollingEdgeInitSystem::EvalFirstDerivFY(const double& iX, const double& iY) const
{
  double d = 0.0;
  Derive(OptionFirstDeriv, iX, iY, 0, nullptr, nullptr, &d);
  return d;
}

double KORRollingEdgeInitSystem::EvalFirstDerivGX(const double& iX, const double& iY) const
{
  double d = 0.0;
  Derive(OptionFirstDeriv, iX, iY, 1, nullptr, &d, nullptr);
  return d;
}

double KORRollingEdgeInitSystem::EvalFirstDerivGY(const double& iX, const double& iY) const
{
  double d = 0.0;
  Derive(OptionFirstDeriv, iX, iY, 1, nullptr, nullptr, &d);
  return d;
}
