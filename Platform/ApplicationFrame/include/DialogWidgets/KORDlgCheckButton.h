#ifndef KORDlgCheckButton_h
#define KORDlgCheckButton_h

#include "KORDialog.h"

// A check button: state 0x40000 checked, 0x80000 not. A user's change sends its modify notification;
// SetState from code sends nothing.
class KORDlgCheckButton : public KORDialog
{
public:
  KORDlgCheckButton(KORDialog* iParent, const char* iName, unsigned long iStyle = 0)
    : KORDialog(iParent, iName, iStyle)
  {
  }
  void SetState(int iState) { _state = iState; }
  int GetState() const { return _state; }
  KORNotification* GetChkBModifyNotification() const;

protected:
  bool HandleUserEvent(const KORUserEvent& iEvent) override;

private:
  int _state = 0x80000;
};

#endif
