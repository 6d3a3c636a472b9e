#ifndef KORDlgPushButton_h
#define KORDlgPushButton_h

#include "KORDialog.h"

// A push button: pressing it sends its activate notification.
class KORDlgPushButton : public KORDialog
{
public:
  KORDlgPushButton(KORDialog* iParent, const char* iName, unsigned long iStyle = 0)
    : KORDialog(iParent, iName, iStyle)
  {
  }
  KORNotification* GetPushBActivateNotification() const;

protected:
  bool HandleUserEvent(const KORUserEvent& iEvent) override;
};

#endif
