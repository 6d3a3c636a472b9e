#ifndef KORSelSetDeletionNotification_h
#define KORSelSetDeletionNotification_h

#include "KORDialogNotification.h"

// The selection-sets panel's button "deleteSet" was pressed: the panel command deletes the selected sets.
class KORSelSetDeletionNotification : public KORDialogNotification
{
public:
  KORSelSetDeletionNotification() : KORDialogNotification(ClassName()) {}
  static const char* ClassName() { return "KORSelSetDeletionNotification"; }
};

#endif
