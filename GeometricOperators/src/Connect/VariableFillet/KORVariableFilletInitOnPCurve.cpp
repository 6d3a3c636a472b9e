#include "KORVariableFilletInitOnPCurve.h"

#include "KORCrvParam.h"
#include "KORCurve.h"
#include "KORMathAttrList.h"
#include "KORMathAttrNames.h"
#include "KORMathAttrString.h"
#include "KORMathIntervalND.h"
#include "KORPCurve.h"
#include "KORVariableFilletInitOnPCurveSystem.h"
#include "KORVariableFilletSpineRange.h"
#include "KORVariableFilletTool.h"

KORVariableFilletInitOnPCurve::KORVariableFilletInitOnPCurve(KORSurface* iOther, const KORSurLimits& iOtherLimits,
                                                             const long* iOtherOrientation, KORPCurve* iPCurve,
                                                             const KORCrvLimits& iCurveLimits,
                                                             const long* iCurveOrientation,
                                                             const KORVariableFilletTool* iTool,
                                                             const KORCrvParam* iSpineStart,
                                                             const KORCrvParam* iSpineEnd)
  : KORConnectInit(4), _tool(iTool), _spineStart(iSpineStart), _spineEnd(iSpineEnd)
{
  SetSupports(iOther, iOtherLimits, iOtherOrientation, iPCurve, iCurveLimits, iCurveOrientation);
}

KORVariableFilletInitOnPCurve::~KORVariableFilletInitOnPCurve() = default;

void KORVariableFilletInitOnPCurve::SetSupports(KORSurface* iOther, const KORSurLimits& iOtherLimits,
                                                const long* iOtherOrientation, KORPCurve* iPCurve,
                                                const KORCrvLimits& iCurveLimits, const long* iCurveOrientation)
{
  _system.reset();
  _other = iOther;
  _otherLimits = iOtherLimits;
  _otherOrientation = *iOtherOrientation;
  _pcurve = iPCurve;
  _curveLimits = iCurveLimits;
  _curveOrientation = *iCurveOrientation;
  _system = std::make_unique<KORVariableFilletInitOnPCurveSystem>(_other, _otherOrientation, _pcurve,
                                                                   _curveOrientation, *_tool);
}

void KORVariableFilletInitOnPCurve::SetCurve(KORPCurve* iPCurve, const KORCrvLimits& iCurveLimits,
                                             const long* iCurveOrientation)
{
  _pcurve = iPCurve;
  _curveLimits = iCurveLimits;
  _curveOrientation = *iCurveOrientation;
  _system->SetCurve(_pcurve, _curveOrientation);
}

KORMathIntervalND KORVariableFilletInitOnPCurve::Box() const
{
  double low[4];
  double high[4];
  _otherLimits.GetExtremities(low[0], low[1], high[0], high[1]);
  _curveLimits.GetExtremities(low[2], high[2]);
  KORVariableFilletSpineRange(*_tool->GetSpine(), _spineStart, _spineEnd, low[3], high[3]);
  return KORMathIntervalND(4, low, high);
}

long KORVariableFilletInitOnPCurve::Run()
{
  _inits = KORMathSetOfPointsND(4);
  const KORMathAttrString light(AttrSystemLightSingularityTreatment, 1);
  KORMathAttrList options;
  options.AddAttribute(light);
  _system->Solve(Box(), _inits, &options);
  return 0;
}

KORBoolean KORVariableFilletInitOnPCurve::Reconverge(double* ioPoint)
{
  return _system->SolveSafeNewton(Box(), ioPoint) ? 1 : 0;
}
