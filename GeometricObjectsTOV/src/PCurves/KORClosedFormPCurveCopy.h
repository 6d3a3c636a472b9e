#ifndef KORClosedFormPCurveCopy_h
#define KORClosedFormPCurveCopy_h

#include "Curves/KORCurveServices.h"
#include "KORClosedFormPCurveTOV.h"
#include "KORCloneManager.h"

template <class Data>
template <class Curve>
Curve* KORClosedFormPCurveTOV<Data>::NewCopy(KORCloneManager& iManager, KORSurface*& oSupport) const
{
  oSupport = dynamic_cast<KORSurface*>(_data.support ? iManager.ComputeImage(_data.support) : nullptr);
  KORGeoFactory* target = iManager.GetFactory();
  Curve* copy = KORCurveServices::NewInFactory<Curve>(target);
  try
  {
    copy->SubscribeTo(oSupport, nullptr, KORFullSubscription);
  }
  catch (...)
  {
    KORCurveServices::Discard(target, copy->GetInterface());
    throw;
  }
  return copy;
}

#endif
