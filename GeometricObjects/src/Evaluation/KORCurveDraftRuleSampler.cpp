#include "KORCurveDraftRuleSampler.h"

#include "KORCurve.h"
#include "KORGeoThrow.h"
#include "KORMathConstants.h"
#include "KORMathFunctionX.h"

KORCurveDraftRuleSampler::KORCurveDraftRuleSampler(KORCurve* iCurve, const KORMathVector& iDirection, double iAngle,
                                                   double iRail1, double iRail2, double iLow, double iHigh,
                                                   const char* iName)
  : KORMathDraftRuleSampler(iDirection, iAngle * KORDegreeToRadian, iRail1, iRail2, KORMathInterval(iLow, iHigh))
  , _curve(iCurve)
  , _name(iName)
{
  if (!_curve)
    KORGeoThrowInternalError(0x20002, _name);
  _curve->Lock();
  const KORMathFunctionX* x = nullptr;
  const KORMathFunctionX* y = nullptr;
  const KORMathFunctionX* z = nullptr;
  _curve->GetGlobalEquation(x, y, z);
  if (!x || !y || !z)
  {
    _curve->Unlock();
    KORGeoThrowInternalError(0x20002, _name);
  }
  SetEquations(x, y, z);
}

KORCurveDraftRuleSampler::~KORCurveDraftRuleSampler() { _curve->Unlock(); }

void KORCurveDraftRuleSampler::Raise(Failure) const { KORGeoThrowInternalError(0x20002, _name); }
