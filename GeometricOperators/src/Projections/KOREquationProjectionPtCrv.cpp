#include "Projections/KOREquationProjectionPtCrv.h"

#include "KORClassNameMacros.h"

#include <cstring>
#include <new>

KOREquationProjectionPtCrv::KOREquationProjectionPtCrv(const KORMathFunctionX* iX, const KORMathFunctionX* iY,
                                                       const KORMathFunctionX* iZ, const KORMathPoint& iPoint)
  : _distance(iPoint, iX, iY, iZ), _curve{iX, iY, iZ}
{
  iPoint.GetCoord(_point);
}

KORImplementIsA(KOREquationProjectionPtCrv, KORMathFunctionX)

int KOREquationProjectionPtCrv::IsOption(long iMask) const { return (iMask & 0x77) == 0x77 ? 1 : 0; }

KORMathFunctionX* KOREquationProjectionPtCrv::Duplicate() const
{
  return new (std::nothrow) KOREquationProjectionPtCrv(*this);
}

void KOREquationProjectionPtCrv::SetCurve(const KORMathFunctionX* iX, const KORMathFunctionX* iY,
                                          const KORMathFunctionX* iZ)
{
  _distance.SetCurve(iX, iY, iZ);
  _curve[0] = iX;
  _curve[1] = iY;
  _curve[2] = iZ;
}

void KOREquationProjectionPtCrv::SetPoint(const KORMathPoint& iPoint)
{
  _distance.SetPoint(iPoint);
  iPoint.GetCoord(_point);
}

void KOREquationProjectionPtCrv::Eval(const double& iT, long iMask, double* oF, double* oD1, double* oD2) const
{
  if ((iMask & 0x7) != 0x3)
  {
    KORMathFunctionX::Eval(iT, iMask, oF, oD1, oD2);
    return;
  }
  double d1 = 0.0;
  double d2 = 0.0;
  _distance.Eval(iT, 0x6, nullptr, &d1, &d2);
  if (oF)
    *oF = -0.5 * d1;
  if (oD1)
    *oD1 = -0.5 * d2;
}

double KOREquationProjectionPtCrv::Eval(const double& iT) const { return -0.5 * _distance.EvalFirstDeriv(iT); }

double KOREquationProjectionPtCrv::EvalFirstDeriv(const double& iT) const
{
  return -0.5 * _distance.EvalSecondDeriv(iT);
}

double KOREquationProjectionPtCrv::EvalSecondDeriv(const double& iT) const
{
  double sum = 0.0;
  for (int i = 0; i < 3; ++i)
  {
    double c = 0.0;
    double d1 = 0.0;
    double d2 = 0.0;
    _curve[i]->Eval(iT, 0x7, &c, &d1, &d2);
    sum += (_point[i] - c) * _curve[i]->EvalThirdDeriv(iT) - 3.0 * d1 * d2;
  }
  return sum;
}

KORMathInterval KOREquationProjectionPtCrv::Eval(const KORMathInterval& iT) const
{
  return -0.5 * _distance.EvalFirstDeriv(iT);
}

KORMathInterval KOREquationProjectionPtCrv::EvalFirstDeriv(const KORMathInterval& iT) const
{
  return -0.5 * _distance.EvalSecondDeriv(iT);
}

KORMathInterval KOREquationProjectionPtCrv::EvalSecondDeriv(const KORMathInterval& iT) const
{
  KORMathInterval sum(0.0);
  for (int i = 0; i < 3; ++i)
    sum += (_point[i] - _curve[i]->Eval(iT)) * _curve[i]->EvalThirdDeriv(iT) -
           3.0 * _curve[i]->EvalFirstDeriv(iT) * _curve[i]->EvalSecondDeriv(iT);
  return sum;
}
