#include "KORVariableFilletInitOnPCurveSystem.h"

#include "Connect/Geometry/KORFilletSupportEquation.h"
#include "KORCurve.h"
#include "KORMathFunctionX.h"
#include "KORMathNxNFullMatrix.h"
#include "KORPCurve.h"
#include "KORVariableFilletBall.h"
#include "KORVariableFilletSpine.h"
#include "KORVariableFilletTool.h"

KORVariableFilletInitOnPCurveSystem::KORVariableFilletInitOnPCurveSystem(KORSurface* iOther, long iOtherOrientation,
                                                                         KORPCurve* iPCurve, long iCurveOrientation,
                                                                         const KORVariableFilletTool& iTool)
  : KORMathSystem(4), _orientations{iOtherOrientation, iCurveOrientation}, _spine(iTool.GetSpine()),
    _radius(iTool.GetRadiusFunction())
{
  _supports[0] = std::make_unique<KORFilletSupportEquation>(iOther);
  _spine->Lock();
  _spine->GetGlobalEquation(_spineFunctions[0], _spineFunctions[1], _spineFunctions[2]);
  SetCurve(iPCurve, iCurveOrientation);
}

KORVariableFilletInitOnPCurveSystem::~KORVariableFilletInitOnPCurveSystem() { _spine->Unlock(); }

void KORVariableFilletInitOnPCurveSystem::SetCurve(KORPCurve* iPCurve, long iCurveOrientation)
{
  _orientations[1] = iCurveOrientation;
  iPCurve->GetGlobalEquationUV(_u, _v);
  KORSurface* carrier = iPCurve->GetSurface();
  if (!_supports[1] || _supports[1]->GetEvaluated() != carrier)
    _supports[1] = std::make_unique<KORFilletSupportEquation>(carrier);
}

void KORVariableFilletInitOnPCurveSystem::Eval(const double* iX, double* oF, KORMathNxNFullMatrix* oJacobian) const
{
  const int order = oJacobian ? 1 : 0;
  double u = 0.0;
  double v = 0.0;
  double du = 0.0;
  double dv = 0.0;
  _u->Eval(iX[2], KORMathFunctionX::OptionValue | KORMathFunctionX::OptionFirstDeriv, &u, &du, nullptr);
  _v->Eval(iX[2], KORMathFunctionX::OptionValue | KORMathFunctionX::OptionFirstDeriv, &v, &dv, nullptr);
  KORFilletSupportEquation::Jet jets[2];
  _supports[0]->Eval(iX[0], iX[1], order, jets[0]);
  _supports[1]->Eval(u, v, order, jets[1]);
  const KORVariableFilletBall::Spine spine = KORVariableFilletSpineAt(_spineFunctions, *_radius, iX[3]);
  const KORVariableFilletBall::Side a{&jets[0], _supports[0]->GetOffset(), _orientations[0]};
  const KORVariableFilletBall::Side b{&jets[1], _supports[1]->GetOffset(), _orientations[1]};
  if (!oJacobian)
  {
    KORVariableFilletBall::Evaluate(a, b, spine, oF, nullptr);
    return;
  }
  double columns[20];
  KORVariableFilletBall::Evaluate(a, b, spine, oF, columns);
  if (oJacobian->GetNumberOfRows() != 4)
    oJacobian->Resize(4);
  for (int i = 0; i < 4; ++i)
  {
    oJacobian->SetCoef(i, 0, columns[i]);
    oJacobian->SetCoef(i, 1, columns[4 + i]);
    oJacobian->SetCoef(i, 2, columns[8 + i] * du + columns[12 + i] * dv);
    oJacobian->SetCoef(i, 3, columns[16 + i]);
  }
}

void KORVariableFilletInitOnPCurveSystem::Eval(const double* iX, double* oF) const { Eval(iX, oF, nullptr); }

void KORVariableFilletInitOnPCurveSystem::EvalJacobian(const double* iX, KORMathNxNFullMatrix* oJacobian) const
{
  double f[4];
  Eval(iX, f, oJacobian);
}
