#include "KORVariableFilletInitAtSpineSystem.h"

#include "Connect/Geometry/KORFilletSupportEquation.h"
#include "KORCurve.h"
#include "KORMathNxNFullMatrix.h"
#include "KORVariableFilletSpine.h"
#include "KORVariableFilletTool.h"
#include "ReflectLines/KORLockScope.h"

KORVariableFilletInitAtSpineSystem::KORVariableFilletInitAtSpineSystem(KORSurface* iSurface1, long iOrientation1,
                                                                       KORSurface* iSurface2, long iOrientation2,
                                                                       double iT0, const KORVariableFilletTool& iTool)
  : KORMathSystem(4), _orientations{iOrientation1, iOrientation2}
{
  _supports[0] = std::make_unique<KORFilletSupportEquation>(iSurface1);
  _supports[1] = std::make_unique<KORFilletSupportEquation>(iSurface2);
  KORCurve* spine = iTool.GetSpine();
  const KORLockScope<KORCurve> lock(spine);
  const KORMathFunctionX* functions[3] = {};
  spine->GetGlobalEquation(functions[0], functions[1], functions[2]);
  _spine = KORVariableFilletSpineAt(functions, *iTool.GetRadiusFunction(), iT0);
  _spine.tangent = KORMathVector(0.0, 0.0, 0.0);
  _spine.radiusRate = 0.0;
}

KORVariableFilletInitAtSpineSystem::~KORVariableFilletInitAtSpineSystem() = default;

void KORVariableFilletInitAtSpineSystem::Eval(const double* iX, double* oF, KORMathNxNFullMatrix* oJacobian) const
{
  const int order = oJacobian ? 1 : 0;
  KORFilletSupportEquation::Jet jets[2];
  _supports[0]->Eval(iX[0], iX[1], order, jets[0]);
  _supports[1]->Eval(iX[2], iX[3], order, jets[1]);
  const KORVariableFilletBall::Side a{&jets[0], _supports[0]->GetOffset(), _orientations[0]};
  const KORVariableFilletBall::Side b{&jets[1], _supports[1]->GetOffset(), _orientations[1]};
  if (!oJacobian)
  {
    KORVariableFilletBall::Evaluate(a, b, _spine, oF, nullptr);
    return;
  }
  double columns[20];
  KORVariableFilletBall::Evaluate(a, b, _spine, oF, columns);
  if (oJacobian->GetNumberOfRows() != 4)
    oJacobian->Resize(4);
  for (int j = 0; j < 4; ++j)
    for (int i = 0; i < 4; ++i)
      oJacobian->SetCoef(i, j, columns[4 * j + i]);
}

void KORVariableFilletInitAtSpineSystem::Eval(const double* iX, double* oF) const { Eval(iX, oF, nullptr); }

void KORVariableFilletInitAtSpineSystem::EvalJacobian(const double* iX, KORMathNxNFullMatrix* oJacobian) const
{
  double f[4];
  Eval(iX, f, oJacobian);
}
