#include "Projections/KOREquaProjectionInDirectionCrvSur.h"

#include "KORCurve.h"
#include "KORMathFunctionX.h"
#include "KORMathFunctionXY.h"
#include "KORMathInterval.h"
#include "KORMathMxNFullMatrix.h"
#include "KORMathVector.h"
#include "KORSurface.h"

#include <cmath>
#include <new>

KOREquaProjectionInDirectionCrvSur::KOREquaProjectionInDirectionCrvSur(const KORMathVector& iDirection,
                                                                       const KORMathFunctionXY* const iSurface[3],
                                                                       const KORMathFunctionX* const iCurve[3])
  : KOREquationsProjectionCrvSur(iSurface, iCurve)
{
  const double a = iDirection.GetX(), b = iDirection.GetY(), c = iDirection.GetZ();
  // Built on the largest component so that neither vector vanishes for a nonzero direction; ties
  // keep the earlier component.
  int largest = 0;
  if (std::fabs(b) > std::fabs(a))
    largest = 1;
  if (std::fabs(c) > std::fabs(largest == 0 ? a : b))
    largest = 2;
  const double normals[3][2][3] = {{{-b, a, 0.0}, {-c, 0.0, a}}, {{b, -a, 0.0}, {0.0, -c, b}},
                                   {{c, 0.0, -a}, {0.0, c, -b}}};
  for (int n = 0; n < 2; ++n)
    for (int k = 0; k < 3; ++k)
      _normals[n][k] = normals[largest][n][k];
}

KOREquaProjectionInDirectionCrvSur::~KOREquaProjectionInDirectionCrvSur() = default;

void KOREquaProjectionInDirectionCrvSur::Eval(const double* iX, double* oF) const
{
  oF[0] = 0.0;
  oF[1] = 0.0;
  for (int k = 0; k < 3; ++k)
  {
    const double gap = _curve[k]->Eval(iX[2]) - _surface[k]->Eval(iX[0], iX[1]);
    oF[0] += gap * _normals[0][k];
    oF[1] += gap * _normals[1][k];
  }
}

void KOREquaProjectionInDirectionCrvSur::EvalJacobian(const double* iX, KORMathMxNFullMatrix* oJacobian) const
{
  if (!oJacobian)
    return;
  double j[2][3] = {};
  for (int k = 0; k < 3; ++k)
  {
    double su = 0.0, sv = 0.0;
    _surface[k]->Eval(iX[0], iX[1], KORMathFunctionXY::OptionFirstDeriv, nullptr, &su, &sv, nullptr, nullptr,
                      nullptr);
    const double dc = _curve[k]->EvalFirstDeriv(iX[2]);
    for (int row = 0; row < 2; ++row)
    {
      j[row][0] -= su * _normals[row][k];
      j[row][1] -= sv * _normals[row][k];
      j[row][2] += dc * _normals[row][k];
    }
  }
  StoreJacobian(j, *oJacobian);
}

void KOREquaProjectionInDirectionCrvSur::EvalOnBox(const KORMathInterval* iBox, KORMathInterval* oF) const
{
  oF[0] = KORMathInterval(0.0, 0.0);
  oF[1] = KORMathInterval(0.0, 0.0);
  for (int k = 0; k < 3; ++k)
  {
    const KORMathInterval gap = _curve[k]->Eval(iBox[2]) - _surface[k]->Eval(iBox[0], iBox[1]);
    oF[0] += gap * _normals[0][k];
    oF[1] += gap * _normals[1][k];
  }
}

KOREquaProjectionInDirectionCrvSur* CreateEquaProjectionInDirectionCrvSur(const KORMathVector& iDirection,
                                                                          const KORSurface* iSurface,
                                                                          const KORCurve* iCurve)
{
  const KORMathFunctionXY* surface[3];
  const KORMathFunctionX* curve[3];
  KOREquationsProjectionCrvSur::ReadEquations(iSurface, iCurve, surface, curve);
  return new (std::nothrow) KOREquaProjectionInDirectionCrvSur(iDirection, surface, curve);
}
