#ifndef KORIUIActiveObjectEvents_h
#define KORIUIActiveObjectEvents_h

#include "KORInterfaceMacros.h"

class KOREventSubscriber;

extern const IID IID_KORIUIActiveObjectEvents;

// The event an editor sends once the change of its UI-active object is complete.
inline constexpr const char* KORUIActiveObjectChangeCompleted = "UIACTIVEOBJECT_CHANGECOMPLETED";

// Served on an editor (late type "KORFrmEditor"): the publisher of its UI-active object's changes, one
// per editor, alive while the editor or a holder of this interface is.
class KORIUIActiveObjectEvents : public KORBaseUnknown
{
  KORDeclareInterface(KORIUIActiveObjectEvents)

public:
  virtual KOREventSubscriber* GetUIActiveObjectPublisher() = 0;
};

KORDeclareHandler(KORIUIActiveObjectEvents, KORBaseUnknown);

#endif
