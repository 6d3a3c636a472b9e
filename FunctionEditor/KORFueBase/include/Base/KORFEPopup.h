#ifndef KORFEPopup_h
#define KORFEPopup_h

#include "KORDlgDialog.h"
#include "KORString.h"

// Base of the editor's small pop-up windows: OK, Apply, Cancel and the window's close box call the
// virtuals below. By default closing requests the dialog's delayed destruction, OK and Cancel close,
// Apply does nothing.
class KORFEPopup : public KORDlgDialog
{
public:
  KORFEPopup(KORDialog* iParent, const KORString& iName, unsigned long iStyle);
  ~KORFEPopup() override;

  virtual void ApplyAndExit();
  virtual void Apply();
  using KORDlgDialog::Cancel;
  virtual void Cancel();
  virtual void CloseWindow();

private:
  void DoApplyAndExit(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  void DoApply(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  void DoCancel(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  void DoCloseWindow(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
};

#endif
