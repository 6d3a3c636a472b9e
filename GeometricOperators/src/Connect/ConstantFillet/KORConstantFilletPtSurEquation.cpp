#include "KORConstantFilletPtSurEquation.h"

#include "KORMathMxNFullMatrix.h"
#include "KORTOVOutput.h"

KORConstantFilletPtSurEquation::KORConstantFilletPtSurEquation(const KORMathPoint& iPoint, KORSurface* iSurface,
                                                               long iOrientation, double iRadius)
  : KORMathImplicitSystem(2), _point(iPoint), _surface(iSurface), _offset(iOrientation * iRadius),
    _squareRadius(iRadius * iRadius)
{
}

void KORConstantFilletPtSurEquation::Eval(const double* iX, double* oF) const { Eval(iX, oF, nullptr); }

void KORConstantFilletPtSurEquation::Eval(const double* iX, double* oF, KORMathMxNFullMatrix* oJacobian) const
{
  KORFilletSupportEquation::Jet jet;
  if (!_surface.Eval(iX[0], iX[1], oJacobian ? 1 : 0, jet))
    KORTOVOutput::_std_out << "KORConstantFilletPtSurEquation::Eval : Warning, evaluation at a point where the normal "
                              "is not defined."
                           << KORTOVOutput::endl;
  const KORMathVector reach = (jet.point + (_surface.GetOffset() + _offset) * jet.normal) - _point;
  oF[0] = reach.SquareNorm() - _squareRadius;
  if (!oJacobian)
    return;
  if (oJacobian->GetNumberOfRows() != 1 || oJacobian->GetNumberOfColumns() != 2)
    *oJacobian = KORMathMxNFullMatrix(1, 2);
  const double offset = _surface.GetOffset() + _offset;
  oJacobian->SetCoef(0, 0, 2.0 * (reach * (jet.su + offset * jet.nu)));
  oJacobian->SetCoef(0, 1, 2.0 * (reach * (jet.sv + offset * jet.nv)));
}

void KORConstantFilletPtSurEquation::EvalJacobian(const double* iX, KORMathMxNFullMatrix* oJacobian) const
{
  double f = 0.0;
  Eval(iX, &f, oJacobian);
}
