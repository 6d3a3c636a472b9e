#ifndef KORCSOChangeNotification_h
#define KORCSOChangeNotification_h

#include "KORNotification.h"

// Sent by an editor's set of selected objects when the selection changes.
class KORCSOChangeNotification : public KORNotification
{
public:
  KORCSOChangeNotification() = default;
  std::unique_ptr<KORNotification> Clone() const override { return std::make_unique<KORCSOChangeNotification>(*this); }
  const char* GetName() const override { return "KORCSOChangeNotification"; }
};

#endif
