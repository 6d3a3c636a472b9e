#ifndef KORSelSetSelectionNotification_h
#define KORSelSetSelectionNotification_h

#include "KORDialogNotification.h"

// Registered with the other notifications of the selection-sets panel; nothing sends it.
class KORSelSetSelectionNotification : public KORDialogNotification
{
public:
  KORSelSetSelectionNotification() : KORDialogNotification(ClassName()) {}
  static const char* ClassName() { return "KORSelSetSelectionNotification"; }
};

#endif
