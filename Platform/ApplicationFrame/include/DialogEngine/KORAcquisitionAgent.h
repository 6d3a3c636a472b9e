#ifndef KORAcquisitionAgent_h
#define KORAcquisitionAgent_h

#include "KORDialogAgent.h"
#include "KORPathElement.h"

#include <memory>

// An agent whose subclass computes its value from the notification of a pick: ValuateFromNotification
// answers the path it takes (a new one, the agent keeps it) or null to let the pick go by.
class KORAcquisitionAgent : public KORDialogAgent
{
public:
  using KORDialogAgent::KORDialogAgent;

  virtual KORPathElement* ValuateFromNotification(KORCommand* iFrom, KORNotification* iNotification) = 0;
  int OfferPick(const KORPathElement& iPath, KORNotification* iNotification) override;
  // The path taken (null while the agent has no value).
  KORPathElement* GetValue() const { return IsOutputSet() ? _value.get() : nullptr; }

private:
  std::unique_ptr<KORPathElement> _value;
};

#endif
