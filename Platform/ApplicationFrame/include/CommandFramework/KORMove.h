#ifndef KORMove_h
#define KORMove_h

#include "KORViewerNotification.h"

// Sent when the mouse moved over the 3D viewer.
class KORMove : public KORViewerNotification
{
public:
  std::unique_ptr<KORNotification> Clone() const override { return std::make_unique<KORMove>(*this); }
  const char* GetName() const override { return "KORMove"; }
};

#endif
