#ifndef KORDlgDialog_h
#define KORDlgDialog_h

#include "KORDialog.h"

// A dialog window: hidden until shown; its OK, Apply and Cancel buttons and its close box send their
// notifications.
class KORDlgDialog : public KORDialog
{
public:
  KORDlgDialog(KORDialog* iParent, const char* iName, unsigned long iStyle = 0);
  bool IsWindow() const override { return true; }
  KORNotification* GetDiaOKNotification() const;
  KORNotification* GetDiaAPPLYNotification() const;
  KORNotification* GetDiaCANCELNotification() const;
  // Which button answers the Return key; nothing is drawn, the value is kept (-1 until set).
  void SetDefaultButton(int iButton) { _defaultButton = iButton; }
  int GetDefaultButton() const { return _defaultButton; }
  // A title for the Cancel button, for a dialog that gives it another role; empty: its usual title.
  void SetCancelTitle(const KORUnicodeString& iTitle) { _cancelTitle = iTitle; }
  const KORUnicodeString& GetCancelTitle() const { return _cancelTitle; }

protected:
  bool HandleUserEvent(const KORUserEvent& iEvent) override;

private:
  int _defaultButton = -1;
  KORUnicodeString _cancelTitle;
};

#endif
