#include "KORReflectCurveSystem.h"

#include "KORFunctionInitReflectBorder.h"
#include "KORFunctionInitReflectLoop.h"
#include "KORMathInterval2D.h"
#include "KORMathMxNFullMatrix.h"
#include "KORMathSetOfPointsND.h"

#include <cmath>

KORReflectCurveSystem::KORReflectCurveSystem(const KORMathFunctionXY* const iFunctions[3],
                                             const double iDirection[3], double iAngle, const double iBounds[4])
  : KORMathImplicitSystem(2), _functions{iFunctions[0], iFunctions[1], iFunctions[2]},
    _condition(iFunctions, iDirection, std::cos(iAngle)), _bounds{iBounds[0], iBounds[1], iBounds[2], iBounds[3]}
{
  _condition.SetDomainCenter(0.5 * (_bounds[0] + _bounds[1]), 0.5 * (_bounds[2] + _bounds[3]));
}

void KORReflectCurveSystem::Eval(const double* iX, double* oF) const { oF[0] = _condition.Value(iX[0], iX[1]); }

void KORReflectCurveSystem::Eval(const double* iX, double* oF, KORMathMxNFullMatrix* oJacobian) const
{
  if (!oJacobian)
  {
    Eval(iX, oF);
    return;
  }
  double du = 0.0, dv = 0.0;
  oF[0] = _condition.Value(iX[0], iX[1], du, dv);
  if (oJacobian->GetNumberOfRows() != 1 || oJacobian->GetNumberOfColumns() != 2)
    oJacobian->Resize(1, 2);
  oJacobian->SetCoef(0, 0, du);
  oJacobian->SetCoef(0, 1, dv);
}

void KORReflectCurveSystem::EvalJacobian(const double* iX, KORMathMxNFullMatrix* oJacobian) const
{
  double value = 0.0;
  Eval(iX, &value, oJacobian);
}

void KORReflectCurveSystem::SearchOnBorder(double iFixed, int iUVaries, KORMathSetOfPointsND& ioStarts) const
{
  const KORFunctionInitReflectBorder border(_condition, iFixed, iUVaries);
  const KORMathInterval range = iUVaries ? KORMathInterval(_bounds[0], _bounds[1])
                                         : KORMathInterval(_bounds[2], _bounds[3]);
  KORMathSetOfPointsND roots(1);
  border.Solve(range, roots);
  for (long k = 0; k < roots.GetNumberOfPoints(); ++k)
  {
    const double root = roots.GetPoint(k)[0];
    const double start[2] = {iUVaries ? root : iFixed, iUVaries ? iFixed : root};
    ioStarts.AddPoint(start);
  }
}

void KORReflectCurveSystem::SearchOnBorders(int iMode, KORMathSetOfPointsND& ioStarts) const
{
  if (iMode == 1)
  {
    SearchOnBorder(_bounds[2], 1, ioStarts);
    return;
  }
  SearchOnBorder(_bounds[0], 0, ioStarts);
  SearchOnBorder(_bounds[1], 0, ioStarts);
  SearchOnBorder(_bounds[2], 1, ioStarts);
  SearchOnBorder(_bounds[3], 1, ioStarts);
}

void KORReflectCurveSystem::SearchLoops(KORMathSetOfPointsND& ioStarts) const
{
  KORFunctionInitReflectLoop loop(_functions, _condition);
  KORMathSetOfPointsND roots(2);
  loop.Solve(KORMathInterval2D(_bounds[0], _bounds[1], _bounds[2], _bounds[3]), roots);
  for (long k = 0; k < roots.GetNumberOfPoints(); ++k)
  {
    const double* root = roots.GetPoint(k);
    loop.EvalG(root[0], root[1]);
    if (!loop.IsDegenerate())
      ioStarts.AddPoint(root);
  }
}
