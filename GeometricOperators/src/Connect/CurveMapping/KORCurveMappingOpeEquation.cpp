#include "KORCurveMappingOpeEquation.h"

#include "KORCurveMappingImage.h"
#include "KORMathMxNFullMatrix.h"
#include "KORPCurve.h"

KORCurveMappingOpeEquation::KORCurveMappingOpeEquation(KORPCurve* iPCurve, const KORCurveMappingOpeTool* iTool)
  : KORMathImplicitSystem(3), _use(iPCurve), _tool(iTool)
{
  iPCurve->GetGlobalEquationUV(_u, _v);
}

KORCurveMappingOpeEquation::~KORCurveMappingOpeEquation() = default;

void KORCurveMappingOpeEquation::Eval(const double* iX, double* oF) const
{
  const KORCurveMappingImage image = KORCurveMappingImageAt(_u, _v, *_tool, iX[0]);
  oF[0] = image.u - iX[1];
  oF[1] = image.v - iX[2];
}

void KORCurveMappingOpeEquation::Eval(const double* iX, double* oF, KORMathMxNFullMatrix* oJacobian) const
{
  const KORCurveMappingImage image = KORCurveMappingImageAt(_u, _v, *_tool, iX[0]);
  oF[0] = image.u - iX[1];
  oF[1] = image.v - iX[2];
  if (!oJacobian)
    return;
  if (oJacobian->GetNumberOfRows() != 2 || oJacobian->GetNumberOfColumns() != 3)
    oJacobian->Resize(2, 3);
  oJacobian->SetCoef(0, 0, image.du);
  oJacobian->SetCoef(0, 1, -1.0);
  oJacobian->SetCoef(0, 2, 0.0);
  oJacobian->SetCoef(1, 0, image.dv);
  oJacobian->SetCoef(1, 1, 0.0);
  oJacobian->SetCoef(1, 2, -1.0);
}

void KORCurveMappingOpeEquation::EvalJacobian(const double* iX, KORMathMxNFullMatrix* oJacobian) const
{
  double values[2];
  Eval(iX, values, oJacobian);
}
