#include "KORFrFCCvLimits.h"

#include "KORFrFCompositeCurve.h"

KORFrFCCvLimits::KORFrFCCvLimits(KORFrFCompositeCurve* iCcv) : _ccv(iCcv)
{
  if (!iCcv || iCcv->GetNumberOfCurves() < 1)
    return;
  const long last = iCcv->GetNumberOfCurves() - 1;
  _limits[0] = KORFrFCCvParam(0, iCcv->GetOneCrvLimit(0, 0), 0.0);
  _limits[1] = KORFrFCCvParam(last, iCcv->GetOneCrvLimit(last, 1), 1.0);
}

KORFrFCCvLimits::KORFrFCCvLimits(KORFrFCCvParam iStart, KORFrFCCvParam iEnd, KORFrFCompositeCurve* iCcv, long iFlag,
                                 double iResolution)
  : _limits{iStart, iEnd}, _flag(iFlag), _resolution(iResolution), _ccv(iCcv)
{
}

KORFrFCCvLimits::KORFrFCCvLimits(const KORFrFCCvLimits& iOther)
{
  if (iOther.Check() < 0)
    return;
  _limits[0] = iOther.GetLimit(0);
  _limits[1] = iOther.GetLimit(1);
  _flag = iOther.GetFlag();
  _resolution = iOther.GetResolution();
  _ccv = iOther.GetCCv();
}

KORFrFCCvLimits& KORFrFCCvLimits::operator=(const KORFrFCCvLimits& iOther)
{
  if (iOther.Check() < 0 || this == &iOther)
    return *this;
  SetLimit(iOther.GetLimit(0), 0);
  SetLimit(iOther.GetLimit(1), 1);
  SetCCv(iOther.GetCCv());
  return *this;
}
