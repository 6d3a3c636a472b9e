#ifndef KORPrdRevisualizeNotification_h
#define KORPrdRevisualizeNotification_h

#include "KORNotification.h"

#include <memory>

// Sent by the product structure's root event dispatcher when the product structure asks to be shown again.
class KORPrdRevisualizeNotification : public KORNotification
{
public:
  KORPrdRevisualizeNotification() = default;
  std::unique_ptr<KORNotification> Clone() const override { return std::make_unique<KORPrdRevisualizeNotification>(*this); }
  const char* GetName() const override { return "KORPrdRevisualizeNotification"; }
};

#endif
