#ifndef KORDlgEditor_h
#define KORDlgEditor_h

#include "KORDialog.h"

// A text editor: a user's typing sends its modify notification; SetText from code sends nothing.
class KORDlgEditor : public KORDialog
{
public:
  KORDlgEditor(KORDialog* iParent, const char* iName, unsigned long iStyle = 0) : KORDialog(iParent, iName, iStyle) {}
  void SetText(const KORUnicodeString& iText) { _text = iText; }
  void SetLine(const KORUnicodeString& iText) { _text = iText; }
  KORUnicodeString GetText() const { return _text; }
  void SetVisibleTextWidth(int iWidth) { _visibleWidth = iWidth; }
  int GetVisibleTextWidth() const { return _visibleWidth; }
  KORNotification* GetEditModifyNotification() const;

protected:
  bool HandleUserEvent(const KORUserEvent& iEvent) override;

private:
  KORUnicodeString _text;
  int _visibleWidth = 0;
};

#endif
