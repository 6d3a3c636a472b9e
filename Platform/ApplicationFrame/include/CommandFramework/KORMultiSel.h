#ifndef KORMultiSel_h
#define KORMultiSel_h

#include "KORDialogNotification.h"

// Several objects are ready for the command that takes the focus next: it asks the sender for them.
class KORMultiSel : public KORDialogNotification
{
public:
  KORMultiSel() : KORDialogNotification("KORMultiSel") {}
  static const char* ClassName() { return "KORMultiSel"; }
};

#endif
