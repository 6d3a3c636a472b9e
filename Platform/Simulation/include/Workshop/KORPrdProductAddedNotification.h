#ifndef KORPrdProductAddedNotification_h
#define KORPrdProductAddedNotification_h

#include "KORNotification.h"

#include <memory>

// Sent by the product structure's root event dispatcher when a product was added to the product structure.
class KORPrdProductAddedNotification : public KORNotification
{
public:
  KORPrdProductAddedNotification() = default;
  std::unique_ptr<KORNotification> Clone() const override { return std::make_unique<KORPrdProductAddedNotification>(*this); }
  const char* GetName() const override { return "KORPrdProductAddedNotification"; }
};

#endif
