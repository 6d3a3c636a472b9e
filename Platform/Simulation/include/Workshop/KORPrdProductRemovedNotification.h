#ifndef KORPrdProductRemovedNotification_h
#define KORPrdProductRemovedNotification_h

#include "KORNotification.h"

#include <memory>

// Sent by the product structure's root event dispatcher when a product was removed from the product structure.
class KORPrdProductRemovedNotification : public KORNotification
{
public:
  KORPrdProductRemovedNotification() = default;
  std::unique_ptr<KORNotification> Clone() const override { return std::make_unique<KORPrdProductRemovedNotification>(*this); }
  const char* GetName() const override { return "KORPrdProductRemovedNotification"; }
};

#endif
