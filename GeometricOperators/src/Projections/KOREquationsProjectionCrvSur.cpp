#include "Projections/KOREquationsProjectionCrvSur.h"

#include "KORCurve.h"
#include "KORMathFunctionX.h"
#include "KORMathFunctionXY.h"
#include "KORMathInterval.h"
#include "KORMathMxNFullMatrix.h"
#include "KORSurface.h"

#include <new>

KOREquationsProjectionCrvSur::KOREquationsProjectionCrvSur(const KORMathFunctionXY* const iSurface[3],
                                                           const KORMathFunctionX* const iCurve[3])
  : KORMathImplicitSystem(3), _surface{iSurface[0], iSurface[1], iSurface[2]}, _curve{iCurve[0], iCurve[1], iCurve[2]}
{
}

KOREquationsProjectionCrvSur::~KOREquationsProjectionCrvSur() = default;

void KOREquationsProjectionCrvSur::Eval(const double* iX, double* oF) const
{
  oF[0] = 0.0;
  oF[1] = 0.0;
  for (int k = 0; k < 3; ++k)
  {
    double s = 0.0, su = 0.0, sv = 0.0;
    _surface[k]->Eval(iX[0], iX[1], KORMathFunctionXY::OptionValue | KORMathFunctionXY::OptionFirstDeriv, &s, &su, &sv,
                      nullptr, nullptr, nullptr);
    const double gap = _curve[k]->Eval(iX[2]) - s;
    oF[0] += gap * su;
    oF[1] += gap * sv;
  }
}

void KOREquationsProjectionCrvSur::EvalJacobian(const double* iX, KORMathMxNFullMatrix* oJacobian) const
{
  if (!oJacobian)
    return;
  double j[2][3] = {};
  for (int k = 0; k < 3; ++k)
  {
    double s = 0.0, su = 0.0, sv = 0.0, suu = 0.0, suv = 0.0, svv = 0.0;
    _surface[k]->Eval(iX[0], iX[1], 0x7, &s, &su, &sv, &suu, &suv, &svv);
    double c = 0.0, dc = 0.0;
    _curve[k]->Eval(iX[2], KORMathFunctionX::OptionValue | KORMathFunctionX::OptionFirstDeriv, &c, &dc, nullptr);
    const double gap = c - s;
    j[0][0] += gap * suu - su * su;
    j[0][1] += gap * suv - su * sv;
    j[0][2] += dc * su;
    j[1][1] += gap * svv - sv * sv;
    j[1][2] += dc * sv;
  }
  j[1][0] = j[0][1];
  StoreJacobian(j, *oJacobian);
}

void KOREquationsProjectionCrvSur::StoreJacobian(const double (&iJacobian)[2][3], KORMathMxNFullMatrix& oJacobian)
{
  if (oJacobian.GetNumberOfRows() != 2 || oJacobian.GetNumberOfColumns() != 3)
    oJacobian.Resize(2, 3);
  for (int row = 0; row < 2; ++row)
    for (int column = 0; column < 3; ++column)
      oJacobian.SetCoef(row, column, iJacobian[row][column]);
}

void KOREquationsProjectionCrvSur::ReadEquations(const KORSurface* iSurface, const KORCurve* iCurve,
                                                 const KORMathFunctionXY* oSurface[3], const KORMathFunctionX* oCurve[3])
{
  iSurface->GetGlobalEquation(oSurface[0], oSurface[1], oSurface[2]);
  iCurve->GetGlobalEquation(oCurve[0], oCurve[1], oCurve[2]);
}

void KOREquationsProjectionCrvSur::EvalOnBox(const KORMathInterval* iBox, KORMathInterval* oF) const
{
  oF[0] = KORMathInterval(0.0, 0.0);
  oF[1] = KORMathInterval(0.0, 0.0);
  for (int k = 0; k < 3; ++k)
  {
    KORMathInterval s, su, sv;
    _surface[k]->Eval(iBox[0], iBox[1],
                      KORMathFunctionXY::OptionIntervalValue | KORMathFunctionXY::OptionIntervalFirstDeriv, &s, &su,
                      &sv, nullptr, nullptr, nullptr);
    const KORMathInterval gap = _curve[k]->Eval(iBox[2]) - s;
    oF[0] += gap * su;
    oF[1] += gap * sv;
  }
}

KOREquationsProjectionCrvSur* CreateEquationsProjectionCrvSur(const KORSurface* iSurface, const KORCurve* iCurve)
{
  const KORMathFunctionXY* surface[3];
  const KORMathFunctionX* curve[3];
  KOREquationsProjectionCrvSur::ReadEquations(iSurface, iCurve, surface, curve);
  return new (std::nothrow) KOREquationsProjectionCrvSur(surface, curve);
}
