#ifndef KORDlgCombo_h
#define KORDlgCombo_h

#include "KORDialog.h"

#include <vector>

// A drop-down choice of text lines, one selected (-1 none). A user's choice sends the select
// notification; SetSelect from code sends nothing.
class KORDlgCombo : public KORDialog
{
public:
  KORDlgCombo(KORDialog* iParent, const char* iName, unsigned long iStyle = 0) : KORDialog(iParent, iName, iStyle) {}

  int SetLine(const KORUnicodeString& iText, int iIndex = -1, int iFlag = 64);
  int GetLine(int iIndex, KORUnicodeString& oText) const;
  int GetLineCount() const { return static_cast<int>(_lines.size()); }
  void ClearLine();
  void SetSelect(int iIndex) { _selected = iIndex >= 0 && iIndex < GetLineCount() ? iIndex : -1; }
  int GetSelect() const { return _selected; }
  KORNotification* GetComboSelectNotification() const;

protected:
  bool HandleUserEvent(const KORUserEvent& iEvent) override;

private:
  std::vector<KORUnicodeString> _lines;
  int _selected = -1;
};

#endif
