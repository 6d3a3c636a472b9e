#include "KORAcquisitionAgent.h"

#include "KORStateCommand.h"

int KORAcquisitionAgent::OfferPick(const KORPathElement&, KORNotification* iNotification)
{
  std::unique_ptr<KORPathElement> value(ValuateFromNotification(GetStateCommand(), iNotification));
  if (!value)
    return 0;
  _value = std::move(value);
  Accept(iNotification);
  return 1;
}
