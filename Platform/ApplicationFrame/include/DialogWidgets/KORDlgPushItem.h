#ifndef KORDlgPushItem_h
#define KORDlgPushItem_h

#include "KORDlgPushButton.h"

// An item of a menu: choosing it (the user's Activate) sends its menu-item activate notification.
class KORDlgPushItem : public KORDlgPushButton
{
public:
  KORDlgPushItem(KORDialog* iParent, const char* iName, unsigned long iStyle = 0)
    : KORDlgPushButton(iParent, iName, iStyle)
  {
  }
  KORNotification* GetMenuIActivateNotification() const { return GetPushBActivateNotification(); }
};

#endif
