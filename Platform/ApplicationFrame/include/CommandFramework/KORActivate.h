#ifndef KORActivate_h
#define KORActivate_h

#include "KORViewerNotification.h"

// Sent when the 3D viewer was clicked; also what a command ending with one object ready sends the command
// selector (KORCommandSelector).
class KORActivate : public KORViewerNotification
{
public:
  std::unique_ptr<KORNotification> Clone() const override { return std::make_unique<KORActivate>(*this); }
  const char* GetName() const override { return "KORActivate"; }
};

#endif
