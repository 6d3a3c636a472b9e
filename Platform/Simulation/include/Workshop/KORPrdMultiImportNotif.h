#ifndef KORPrdMultiImportNotif_h
#define KORPrdMultiImportNotif_h

#include "KORNotification.h"

#include <memory>

// Sent by the product structure's root event dispatcher when several products were imported at once.
class KORPrdMultiImportNotif : public KORNotification
{
public:
  KORPrdMultiImportNotif() = default;
  std::unique_ptr<KORNotification> Clone() const override { return std::make_unique<KORPrdMultiImportNotif>(*this); }
  const char* GetName() const override { return "KORPrdMultiImportNotif"; }
};

#endif
