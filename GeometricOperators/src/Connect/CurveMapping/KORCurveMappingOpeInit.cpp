#include "KORCurveMappingOpeInit.h"

#include "KORPCurve.h"

KORCurveMappingOpeInit::KORCurveMappingOpeInit(KORPCurve* iInput, const KORCrvLimits& iInputLimits,
                                               KORPCurve* iTarget, const KORCrvLimits& iTargetLimits,
                                               const KORCurveMappingOpeTool* iTool)
  : KORConnectInit(2), _inputLimits(iInputLimits), _targetLimits(iTargetLimits), _inputUse(iInput),
    _targetUse(iTarget)
{
  const KORMathFunctionX* u = nullptr;
  const KORMathFunctionX* v = nullptr;
  iInput->GetGlobalEquationUV(u, v);
  _system = std::make_unique<KORCurveMappingOpeInitSystem>(u, v, iTool);
  iTarget->GetGlobalEquationUV(u, v);
  _system->SetTarget(u, v);
}

KORCurveMappingOpeInit::~KORCurveMappingOpeInit() = default;

KORMathIntervalND KORCurveMappingOpeInit::Box() const
{
  const double mins[2] = {_inputLimits.GetLowParam(), _targetLimits.GetLowParam()};
  const double maxs[2] = {_inputLimits.GetHighParam(), _targetLimits.GetHighParam()};
  return KORMathIntervalND(2, mins, maxs);
}

long KORCurveMappingOpeInit::Run()
{
  _inits = KORMathSetOfPointsND(2);
  _system->Solve(Box(), _inits, nullptr);
  return 0;
}

KORBoolean KORCurveMappingOpeInit::Reconverge(double* ioPoint)
{
  return _system->SolveSafeNewton(Box(), ioPoint) ? 1 : 0;
}
