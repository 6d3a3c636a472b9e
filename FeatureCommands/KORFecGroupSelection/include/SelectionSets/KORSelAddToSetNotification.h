#ifndef KORSelAddToSetNotification_h
#define KORSelAddToSetNotification_h

#include "KORDialogNotification.h"

// The selection-sets panel asks for what is highlighted to be added to its selected sets (its button "saveFromCSO", or a refresh).
class KORSelAddToSetNotification : public KORDialogNotification
{
public:
  KORSelAddToSetNotification() : KORDialogNotification(ClassName()) {}
  static const char* ClassName() { return "KORSelAddToSetNotification"; }
};

#endif
