#ifndef KORSelSetCreationNotification_h
#define KORSelSetCreationNotification_h

#include "KORDialogNotification.h"

// The selection-sets panel's button "createSet" was pressed: the panel command makes a new set.
class KORSelSetCreationNotification : public KORDialogNotification
{
public:
  KORSelSetCreationNotification() : KORDialogNotification(ClassName()) {}
  static const char* ClassName() { return "KORSelSetCreationNotification"; }
};

#endif
