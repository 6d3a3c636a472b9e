#include "KORXAxis.h"

#include "KORFEAxisRange.h"
#include "KORFEAxisUpdates.h"
#include "KORFunction.h"
#include "KORGraphicFunction.h"
#include "KORRawColldouble.h"
#include "KORXAxisRep.h"
#include "KORXYPlotDocument.h"

#include <algorithm>
#include <cmath>

KORXAxis::KORXAxis(KORXYPlotDocument* iEditor, KORUnicodeString iName, KORUnicodeString iUnit,
                   KORRawColldouble* iValues)
  : KORFEAxis(iName, iUnit, iValues), _editor(iEditor)
{
  SetDataRange(0.0, 1.0);
  FillValuesFromRange(0.0, 1.0);
}

void KORXAxis::SetDataRange(double iMin, double iMax)
{
  KORFEAxis::SetDataRange(iMin, iMax);
  // The X axis is shown over its whole range: plot x is the value itself.
  _minToDisplay = iMin;
  _maxToDisplay = iMax;
}

KORXAxis::~KORXAxis() = default;

KORXYPlotDocument* KORXAxis::GetEditor() { return _editor; }

void KORXAxis::SetCallback(KORFunction* iFunction)
{
  if (!iFunction)
    return;
  RemoveSubscriberCallbacks(iFunction);
  AddCallback(iFunction, UPDATE_EVENT(), &KORXAxis::FunctionUpdated, nullptr);
}

void KORXAxis::RemCallback(KORFunction* iFunction)
{
  if (iFunction)
    RemoveSubscriberCallbacks(iFunction);
}

void KORXAxis::ComputeMinMax(int iSilent)
{
  double low = HUGE_VAL;
  double high = -HUGE_VAL;
  if (_editor)
  {
    for (KORGraphicFunction* graphic : *_editor->GetGraphicFunctions())
    {
      KORFunction* function = graphic ? graphic->GetFunction() : nullptr;
      if (!function || function->GetNumberOfPrimaryFunction() <= 0)
        continue;
      const double start = function->GetFunctionStart();
      const double end = function->GetFunctionEnd();
      if (!std::isfinite(start) || !std::isfinite(end))
        continue;
      low = std::min({low, start, end});
      high = std::max({high, start, end});
    }
  }
  if (_explicitValues)
  {
    for (double value : *_values)
    {
      if (std::isfinite(value))
      {
        low = std::min(low, value);
        high = std::max(high, value);
      }
    }
  }
  if (low > high)
  {
    low = 0.0;
    high = 1.0;
  }
  else
    KORFEAxisRange::RoundOutward(low, high);
  if (low == _min && high == _max)
    return;
  SetDataRange(low, high);
  FillValuesFromRange(low, high);
  UpdateDisplay();
  if (!iSilent)
    SendUpdate(GetNotificationCount());
}

void KORXAxis::Update()
{
  ComputeMinMax(0);
  // Colour, line style or name may have changed: shown again with them.
  if (GetViewer())
    BuildDisplay(GetViewer());
}

void KORXAxis::UpdateDisplay() { RefreshRep(); }

KORFEAxisRep* KORXAxis::GetRep()
{
  if (!_rep)
  {
    _rep = new KORXAxisRep(this);
    _rep->CreateGP();
  }
  return _rep;
}

void KORXAxis::FunctionUpdated(KORCallbackEvent, void*, KORNotification* iNotification, KORCallbackData, KORCallback)
{
  const int number = KORFEReceivedNumber(iNotification);
  const double oldMin = _min;
  const double oldMax = _max;
  ComputeMinMax(1);
  if (oldMin != _min || oldMax != _max)
    SendUpdate(number);
}
