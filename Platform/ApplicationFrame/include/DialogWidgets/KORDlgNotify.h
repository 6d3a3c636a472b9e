#ifndef KORDlgNotify_h
#define KORDlgNotify_h

#include "KORDialog.h"

// A message box. Its buttons follow the style: 0x100000 OK, 0x200000 OK and Cancel, 0x800000 Yes and
// No, 0x1000000 Yes, No and Cancel (0x8100200 OK only, 0x8200200 OK and Cancel, 0x2800200 Yes and No,
// 0x1000200 Yes, No and Cancel, 0x10100200 an error with OK);
// the close box is always there. Showing it asks the event loop's script for the answer, which comes as
// an event; a blocking display takes the answer at once and returns its code.
class KORDlgNotify : public KORDialog
{
public:
  KORDlgNotify(KORDialog* iParent, const char* iName, unsigned long iStyle);
  bool IsWindow() const override { return true; }
  void SetText(const KORUnicodeString& iText) { _text = iText; }
  KORUnicodeString GetText() const { return _text; }
  void SetVisibility(int iVisibility) override;
  // Shows the box until answered: 1 OK, 2 Cancel, 3 Yes, 4 No, 5 closed; 0 when the script has no
  // answer for it or one the box has no button for (a failure recorded by the loop). The box is hidden
  // again and sends no notification.
  int DisplayBlocked();

  int HasOK() const;
  int HasCancel() const;
  int HasYesNo() const;

  KORNotification* GetNfyOKNotification() const;
  KORNotification* GetNfyCancelNotification() const;
  KORNotification* GetNfyYesNotification() const;
  KORNotification* GetNfyNoNotification() const;

protected:
  bool HandleUserEvent(const KORUserEvent& iEvent) override;

private:
  KORUnicodeString _text;
};

#endif
