#include "KORDraftSurfaceSampler.h"

#include "KORCurve.h"
#include "KORGeoThrow.h"
#include "KORMathConstants.h"
#include "KORMathDirection.h"
#include "KORMathFunctionX.h"

KORDraftSurfaceSampler::KORDraftSurfaceSampler(KORCurve* iCurve, const KORMathDirection& iDirection,
                                               const double& iAngle, const double& iRail1, const double& iRail2,
                                               double iLow, double iHigh)
  : KORMathDraftRuleSampler(iDirection, iAngle * KORDegreeToRadian, iRail1, iRail2, KORMathInterval(iLow, iHigh))
  , _curve(iCurve)
{
  if (!_curve)
    KORGeoThrowInputError(0x20001, "InvalidPointer");
  _curve->Lock();
  const KORMathFunctionX* x = nullptr;
  const KORMathFunctionX* y = nullptr;
  const KORMathFunctionX* z = nullptr;
  _curve->GetGlobalEquation(x, y, z);
  if (!x || !y || !z)
  {
    _curve->Unlock();
    KORGeoThrowInternalError(0x20002, "KORDraftSurfaceSampler");
  }
  SetEquations(x, y, z);
}

KORDraftSurfaceSampler::~KORDraftSurfaceSampler() { _curve->Unlock(); }

void KORDraftSurfaceSampler::Raise(Failure) const { KORGeoThrowInternalError(0x20002, "KORDraftSurfaceSampler"); }
