#ifndef KORPrdShapeActivatedNotification_h
#define KORPrdShapeActivatedNotification_h

#include "KORNotification.h"

#include <memory>

// Sent by the product structure's root event dispatcher when a shape of a product was activated.
class KORPrdShapeActivatedNotification : public KORNotification
{
public:
  KORPrdShapeActivatedNotification() = default;
  std::unique_ptr<KORNotification> Clone() const override { return std::make_unique<KORPrdShapeActivatedNotification>(*this); }
  const char* GetName() const override { return "KORPrdShapeActivatedNotification"; }
};

#endif
