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

protected:
  bool HandleUserEvent(const KORUserEvent& iEvent) override;

private:
  int _defaultButton = -1;
};

#endif
