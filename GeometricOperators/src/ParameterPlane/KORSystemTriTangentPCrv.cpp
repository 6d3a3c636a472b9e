#include "KORSystemTriTangentPCrv.h"

#include "KORClassNameMacros.h"
#include "KORMathNxNFullMatrix.h"
#include "KORTriTangentContact.h"

#include <cstring>

KORSystemTriTangentPCrv::KORSystemTriTangentPCrv(const KORMathFunctionX* iX1, const KORMathFunctionX* iY1,
                                                 const KORMathFunctionX* iX2, const KORMathFunctionX* iY2,
                                                 const KORMathFunctionX* iX3, const KORMathFunctionX* iY3,
                                                 long iSide1, long iSide2, long iSide3)
  : KORMathSystem(4), _x{iX1, iX2, iX3}, _y{iY1, iY2, iY3}, _side{iSide1, iSide2, iSide3}
{
}

KORSystemTriTangentPCrv::~KORSystemTriTangentPCrv()
{
  for (int i = 0; i < 3; ++i)
    _x[i] = _y[i] = nullptr;
}

void KORSystemTriTangentPCrv::Eval(const double* iX, double* oF) const
{
  KORTriTangentContact c[3];
  for (int i = 0; i < 3; ++i)
    c[i].Read(_x[i], _y[i], double(_side[i]), iX[i], false);
  const double radius = iX[3];
  for (int k = 1; k < 3; ++k)
  {
    oF[2 * k - 2] = (c[k].s * c[k].b - c[0].s * c[0].b) * radius + (c[0].x - c[k].x);
    oF[2 * k - 1] = (c[0].s * c[0].a - c[k].s * c[k].a) * radius + (c[0].y - c[k].y);
  }
}

void KORSystemTriTangentPCrv::EvalJacobian(const double* iX, KORMathNxNFullMatrix* oJacobian) const
{
  KORTriTangentContact c[3];
  for (int i = 0; i < 3; ++i)
    c[i].Read(_x[i], _y[i], double(_side[i]), iX[i], true);
  const double radius = iX[3];
  if (oJacobian->GetDimension() != 4)
    oJacobian->Resize(4);
  for (int k = 1; k < 3; ++k)
  {
    // Rows of O1 - Ok: zero in the parameter of the third curve.
    double rowX[4] = {-c[0].s * c[0].db * radius + c[0].dx, 0.0, 0.0, c[k].s * c[k].b - c[0].s * c[0].b};
    double rowY[4] = {c[0].s * c[0].da * radius + c[0].dy, 0.0, 0.0, c[0].s * c[0].a - c[k].s * c[k].a};
    rowX[k] = c[k].s * c[k].db * radius - c[k].dx;
    rowY[k] = -c[k].s * c[k].da * radius - c[k].dy;
    for (int column = 0; column < 4; ++column)
    {
      oJacobian->SetCoef(2 * k - 2, column, rowX[column]);
      oJacobian->SetCoef(2 * k - 1, column, rowY[column]);
    }
  }
}

KORImplementIsA(KORSystemTriTangentPCrv, KORMathSystem)
