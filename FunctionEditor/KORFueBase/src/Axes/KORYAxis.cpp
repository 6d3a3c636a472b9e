#include "KORYAxis.h"

#include "KORFEAxisRange.h"
#include "KORFEAxisUpdates.h"
#include "KORFunction.h"
#include "KORGraphicFunction.h"
#include "KORRawColldouble.h"
#include "KORYAxisRep.h"

#include <algorithm>
#include <cmath>

KORYAxis::KORYAxis(KORUnicodeString iName, KORUnicodeString iUnit, KORRawColldouble* iValues)
  : KORFEAxis(iName, iUnit, iValues), _functions(new KORListPtrKORGraphicFunction)
{
  ComputeMinMax();
}

KORYAxis::~KORYAxis()
{
  for (KORGraphicFunction* function : *_functions)
    RemoveSubscriberCallbacks(function);
  delete _functions;
}

void KORYAxis::AttachFunction(KORGraphicFunction* iFunction, int iSilent)
{
  if (!iFunction || _functions->Locate(iFunction))
    return;
  _functions->Append(iFunction);
  AddCallback(iFunction, UPDATE_EVENT(), &KORYAxis::FunctionUpdated, nullptr);
  Update();
  if (!iSilent)
    SendUpdate(GetNotificationCount());
}

void KORYAxis::DetachFunction(KORGraphicFunction* iFunction, int iSilent)
{
  if (!iFunction || !_functions->Locate(iFunction))
    return;
  _functions->RemoveValue(iFunction);
  RemoveSubscriberCallbacks(iFunction);
  Update();
  if (!iSilent)
    SendUpdate(GetNotificationCount());
}

KORListPtrKORGraphicFunction* KORYAxis::GetAttachedFunction() { return _functions; }

void KORYAxis::ComputeMinMax()
{
  double low = HUGE_VAL;
  double high = -HUGE_VAL;
  auto take = [&](double iValue) {
    if (!std::isfinite(iValue))
      return;
    low = std::min(low, iValue);
    high = std::max(high, iValue);
  };
  for (KORGraphicFunction* graphic : *_functions)
  {
    KORFunction* function = graphic ? graphic->GetFunction() : nullptr;
    // An empty function has no range (its minimum above its maximum).
    if (!function || !(function->GetYMin() <= function->GetYMax()))
      continue;
    take(function->GetYMin());
    take(function->GetYMax());
  }
  if (_explicitValues)
  {
    for (double value : *_values)
      take(value);
  }
  if (low > high)
  {
    low = 0.0;
    high = 1.0;
  }
  else
    KORFEAxisRange::RoundOutward(low, high);
  SetDataRange(low, high);
  FillValuesFromRange(low, high);
  UpdateDisplay();
}

void KORYAxis::Update()
{
  ComputeMinMax();
  // Colour, line style or name may have changed: shown again with them.
  if (GetViewer())
    BuildDisplay(GetViewer());
}

void KORYAxis::UpdateDisplay() { RefreshRep(); }

KORFEAxisRep* KORYAxis::GetRep()
{
  if (!_rep)
  {
    _rep = new KORYAxisRep(this);
    _rep->CreateGP();
  }
  return _rep;
}

void KORYAxis::FunctionUpdated(KORCallbackEvent, void*, KORNotification* iNotification, KORCallbackData,
                               KORCallback)
{
  const int number = KORFEReceivedNumber(iNotification);
  ComputeMinMax();
  SendUpdate(number);
}
