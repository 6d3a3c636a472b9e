#ifndef KORDlgRadioButton_h
#define KORDlgRadioButton_h

#include "KORDialog.h"

// A radio button: state 0x40000 set, 0x80000 not. A user setting it unsets the radio buttons beside
// it (same parent) and sends its modify notification; SetState from code sends nothing.
class KORDlgRadioButton : public KORDialog
{
public:
  KORDlgRadioButton(KORDialog* iParent, const char* iName, unsigned long iStyle = 0)
    : KORDialog(iParent, iName, iStyle)
  {
  }
  void SetState(int iState) { _state = iState; }
  int GetState() const { return _state; }
  KORNotification* GetRadBModifyNotification() const;

protected:
  bool HandleUserEvent(const KORUserEvent& iEvent) override;

private:
  int _state = 0x80000;
};

#endif
