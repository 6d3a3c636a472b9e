#include "KORVariableFilletInitAtSpine.h"

#include "KORMathIntervalND.h"
#include "KORVariableFilletInitAtSpineSystem.h"

KORVariableFilletInitAtSpine::KORVariableFilletInitAtSpine(KORSurface* iSurface1, const KORSurLimits& iLimits1,
                                                           KORSurface* iSurface2, const KORSurLimits& iLimits2,
                                                           const long* iOrientation1, const long* iOrientation2,
                                                           const double* iT0, const KORVariableFilletTool* iTool)
  : KORConnectInit(4), _limits{iLimits1, iLimits2}, _t0(*iT0),
    _system(std::make_unique<KORVariableFilletInitAtSpineSystem>(iSurface1, *iOrientation1, iSurface2,
                                                                  *iOrientation2, _t0, *iTool))
{
}

KORVariableFilletInitAtSpine::~KORVariableFilletInitAtSpine() = default;

KORMathIntervalND KORVariableFilletInitAtSpine::Box() const
{
  double low[4];
  double high[4];
  _limits[0].GetExtremities(low[0], low[1], high[0], high[1]);
  _limits[1].GetExtremities(low[2], low[3], high[2], high[3]);
  return KORMathIntervalND(4, low, high);
}

long KORVariableFilletInitAtSpine::Run()
{
  _inits = KORMathSetOfPointsND(4);
  _system->Solve(Box(), _inits);
  return 0;
}

KORBoolean KORVariableFilletInitAtSpine::Reconverge(double* ioPoint)
{
  return _system->SolveSafeNewton(Box(), ioPoint) ? 1 : 0;
}
