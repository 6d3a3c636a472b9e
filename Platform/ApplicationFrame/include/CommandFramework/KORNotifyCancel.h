#ifndef KORNotifyCancel_h
#define KORNotifyCancel_h

#include "KORDialogNotification.h"

// A command tells its father that it ends without its work done.
class KORNotifyCancel : public KORDialogNotification
{
public:
  KORNotifyCancel() : KORDialogNotification("KORNotifyCancel") {}
  static const char* ClassName() { return "KORNotifyCancel"; }
};

#endif
