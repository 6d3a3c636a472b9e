#include "KORDraftSampler.h"

#include "KORCurve.h"
#include "KORGeoThrow.h"
#include "KORMathConstants.h"
#include "KORMathFunctionX.h"

KORDraftSampler::KORDraftSampler(KORCurve* iCurve, const KORMathVector& iDirection, double iAngle, double iHalfStart,
                                 double iHalfEnd, double iLow, double iHigh)
  : KORMathDraftRuleSampler(iDirection, iAngle * KORDegreeToRadian, iHalfStart, iHalfEnd,
                            KORMathInterval(iLow, iHigh))
  , _curve(iCurve)
{
  if (!_curve)
    KORGeoThrowInternalError(0x20002, "KORRuledSurface");
  _curve->Lock();
  const KORMathFunctionX* x = nullptr;
  const KORMathFunctionX* y = nullptr;
  const KORMathFunctionX* z = nullptr;
  _curve->GetGlobalEquation(x, y, z);
  if (!x || !y || !z)
  {
    _curve->Unlock();
    KORGeoThrowInternalError(0x20002, "KORRuledSurface");
  }
  SetEquations(x, y, z);
}

KORDraftSampler::~KORDraftSampler() { _curve->Unlock(); }

void KORDraftSampler::Raise(Failure) const { KORGeoThrowInternalError(0x20002, "KORRuledSurface"); }
