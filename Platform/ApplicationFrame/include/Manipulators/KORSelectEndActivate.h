#ifndef KORSelectEndActivate_h
#define KORSelectEndActivate_h

#include "KORNotification.h"

// Sent by the select command of a manipulation when a selection ends and its agents are made.
class KORSelectEndActivate : public KORNotification
{
public:
  KORSelectEndActivate() = default;
  std::unique_ptr<KORNotification> Clone() const override { return std::make_unique<KORSelectEndActivate>(*this); }
  const char* GetName() const override { return "KORSelectEndActivate"; }
};

#endif
