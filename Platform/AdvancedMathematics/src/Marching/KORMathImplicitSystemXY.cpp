#include "KORMathImplicitSystemXY.h"

#include "KORClassNameMacros.h"
#include "KORMathFunctionXY.h"
#include "KORMathMxNFullMatrix.h"
#include "KORMathSetOfPointsNDWithVectors.h"
#include "Systems/KORSystemSupport.h"

#include <cstring>

KORMathImplicitSystemXY::KORMathImplicitSystemXY(const KORMathFunctionXY* iFunction)
  : KORMathImplicitSystem(2)
  , _function(iFunction)
{
  KORRequireSystemDimension(iFunction != nullptr, "KORMathImplicitSystemXY");
}

void KORMathImplicitSystemXY::Eval(const double* iX, double* oF) const
{
  oF[0] = _function->Eval(iX[0], iX[1]);
}

void KORMathImplicitSystemXY::Eval(const double* iX, double* oF, KORMathMxNFullMatrix* oJacobian) const
{
  if (!oJacobian)
  {
    Eval(iX, oF);
    return;
  }
  if (oJacobian->GetNumberOfRows() != 1 || oJacobian->GetNumberOfColumns() != 2)
    oJacobian->Resize(1, 2);
  double fx = 0.0;
  double fy = 0.0;
  const long mask = KORMathFunctionXY::OptionValue | KORMathFunctionXY::OptionFirstDeriv;
  _function->Eval(iX[0], iX[1], mask, oF, &fx, &fy, nullptr, nullptr, nullptr);
  oJacobian->SetCoef(0, 0, fx);
  oJacobian->SetCoef(0, 1, fy);
}

void KORMathImplicitSystemXY::EvalJacobian(const double* iX, KORMathMxNFullMatrix* oJacobian) const
{
  double value = 0.0;
  if (oJacobian)
    Eval(iX, &value, oJacobian);
}

void KORMathImplicitSystemXY::EvalHessian(const double* iX, double* oHessians) const
{
  double fxx = 0.0;
  double fxy = 0.0;
  double fyy = 0.0;
  _function->Eval(iX[0], iX[1], KORMathFunctionXY::OptionSecondDeriv, nullptr, nullptr, nullptr, &fxx, &fxy,
                  &fyy);
  oHessians[0] = fxx;
  oHessians[1] = oHessians[2] = fxy;
  oHessians[3] = fyy;
}

KORMathDiagnostic KORMathImplicitSystemXY::Solve(const KORMathIntervalND& iBox, const double* iStart,
                                                 const double* iDirection, KORMathSetOfPointsND& oPoints,
                                                 const KORMathAttrList* iOptions)
{
  KORRequireSystemDimension(oPoints.GetDimension() == 2, "KORMathImplicitSystemXY::Solve");
  KORMathSetOfPointsNDWithVectors track(2);
  const KORMathDiagnostic diagnostic = Solve(iBox, iStart, iDirection, track, iOptions);
  oPoints.Reset();
  oPoints.Reserve(track.GetNumberOfPoints());
  for (long k = 0; k < track.GetNumberOfPoints(); ++k)
    oPoints.AddPoint(track.GetPoint(k));
  return diagnostic;
}

KORImplementIsA(KORMathImplicitSystemXY, KORMathImplicitSystem)
