#include "KORMathSystem3x3sImp.h"

#include "KORClassNameMacros.h"
#include "KORMathFunctionX.h"
#include "KORMathFunctionXY.h"
#include "KORMathIntervalND.h"

#include <cstring>

KORMathSystem3x3sImp::KORMathSystem3x3sImp(const KORMathFunctionXY* iX, const KORMathFunctionXY* iY,
                                           const KORMathFunctionXY* iZ, const KORMathFunctionX* iCurveX,
                                           const KORMathFunctionX* iCurveY, const KORMathFunctionX* iCurveZ)
  : _surface{iX, iY, iZ}
  , _curve{iCurveX, iCurveY, iCurveZ}
{
}

KORMathSystem3x3sImp::KORMathSystem3x3sImp(const KORMathFunctionXY* const* iSurface,
                                           const KORMathFunctionX* const* iCurve)
  : KORMathSystem3x3sImp(iSurface[0], iSurface[1], iSurface[2], iCurve[0], iCurve[1], iCurve[2])
{
}

KORImplementIsA(KORMathSystem3x3sImp, KORMathSystem3x3s)

int KORMathSystem3x3sImp::IsOption(long iMask) const
{
  if ((iMask & ~0xfL) == 0)
    return 1;
  if ((iMask & ~0x3fL) != 0)
    return 0;
  const long needed = KORMathFunctionXY::OptionIntervalValue | KORMathFunctionXY::OptionIntervalFirstDeriv;
  for (long i = 0; i < 3; ++i)
    if (!_surface[i]->IsOption(needed) || !_curve[i]->IsOption(needed))
      return 0;
  return 1;
}

void KORMathSystem3x3sImp::EvalOnBox(const KORMathIntervalND& iBox, KORMathInterval* oF,
                                     KORMathInterval* oJacobian) const
{
  const long mask = oJacobian ? 0x30 : 0x10;
  for (long i = 0; i < 3; ++i)
  {
    KORMathInterval f, fu, fv, g, gt;
    _surface[i]->Eval(iBox.GetInterval(0), iBox.GetInterval(1), mask, &f, &fu, &fv, nullptr, nullptr, nullptr);
    _curve[i]->Eval(iBox.GetInterval(2), mask, &g, &gt, nullptr);
    oF[i] = f - g;
    if (!oJacobian)
      continue;
    oJacobian[3 * i] = fu;
    oJacobian[3 * i + 1] = fv;
    oJacobian[3 * i + 2] = -gt;
  }
}

double KORMathSystem3x3sImp::EvalEquationF(long iCoordinate, const double& iU, const double& iV) const
{
  return _surface[iCoordinate]->Eval(iU, iV);
}

double KORMathSystem3x3sImp::EvalFirstDerivUEquationF(long iCoordinate, const double& iU, const double& iV) const
{
  return _surface[iCoordinate]->EvalFirstDerivX(iU, iV);
}

double KORMathSystem3x3sImp::EvalFirstDerivVEquationF(long iCoordinate, const double& iU, const double& iV) const
{
  return _surface[iCoordinate]->EvalFirstDerivY(iU, iV);
}

void KORMathSystem3x3sImp::EvalEquationF(long iCoordinate, const KORMathIntervalND& iBox, const long* iCounts,
                                         double* oValues, double* oDerivU, double* oDerivV) const
{
  const long mask = (oDerivU && oDerivV) ? 3 : 1;
  _surface[iCoordinate]->Eval(iBox, iCounts, mask, oValues, oDerivU, oDerivV, nullptr, nullptr, nullptr);
}

double KORMathSystem3x3sImp::EvalEquationG(long iCoordinate, const double& iT) const
{
  return _curve[iCoordinate]->Eval(iT);
}

double KORMathSystem3x3sImp::EvalFirstDerivEquationG(long iCoordinate, const double& iT) const
{
  return _curve[iCoordinate]->EvalFirstDeriv(iT);
}

void KORMathSystem3x3sImp::EvalEquationG(long iCoordinate, const KORMathInterval& iT, long iCount, double* oValues,
                                         double* oDeriv) const
{
  _curve[iCoordinate]->Eval(iT, iCount, oDeriv ? 3 : 1, oValues, oDeriv, nullptr);
}

void KORMathSystem3x3sImp::EvalF(const double& iU, const double& iV, long iOptions, double* oF, double* oFu,
                                 double* oFv, double* oFuu, double* oFuv, double* oFvv) const
{
  auto at = [](double* oArray, long i) { return oArray ? oArray + i : nullptr; };
  for (long i = 0; i < 3; ++i)
    _surface[i]->Eval(iU, iV, iOptions, at(oF, i), at(oFu, i), at(oFv, i), at(oFuu, i), at(oFuv, i), at(oFvv, i));
}

void KORMathSystem3x3sImp::EvalG(const double& iT, long iOptions, double* oG, double* oGt, double* oGtt) const
{
  auto at = [](double* oArray, long i) { return oArray ? oArray + i : nullptr; };
  for (long i = 0; i < 3; ++i)
    _curve[i]->Eval(iT, iOptions, at(oG, i), at(oGt, i), at(oGtt, i));
}
