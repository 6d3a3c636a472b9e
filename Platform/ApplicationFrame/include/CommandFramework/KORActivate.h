#ifndef KORActivate_h
#define KORActivate_h

#include "KORDialogNotification.h"

// One object is ready for the command that takes the focus next: it asks the sender for it.
class KORActivate : public KORDialogNotification
{
public:
  KORActivate() : KORDialogNotification("KORActivate") {}
  static const char* ClassName() { return "KORActivate"; }
};

#endif
