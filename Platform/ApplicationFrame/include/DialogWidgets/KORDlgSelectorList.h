#ifndef KORDlgSelectorList_h
#define KORDlgSelectorList_h

#include "KORDialog.h"

#include <vector>

// A list of text lines. SetLine appends at index -1 (flag 64) or replaces line iIndex (flag 128). A
// user's selection sends the select notification, a double-click selects the line and sends the
// activate notification; SetSelect from code sends nothing unless asked.
class KORDlgSelectorList : public KORDialog
{
public:
  KORDlgSelectorList(KORDialog* iParent, const char* iName, unsigned long iStyle = 0)
    : KORDialog(iParent, iName, iStyle)
  {
  }

  // 0 done; 1 for a replacement of a line that does not exist.
  int SetLine(const KORUnicodeString& iText, int iIndex = -1, int iFlag = 64);
  int GetLine(int iIndex, KORUnicodeString& oText) const;
  int GetLineCount() const { return static_cast<int>(_lines.size()); }
  void ClearLine();
  // Removes line iIndex; the lines below move up one, and so do their selections (the line's own
  // selection goes). 0 done; 1 for a line that does not exist.
  virtual int DeleteLine(int iIndex);
  // Selects the lines that exist among iLines (every other selection cleared).
  void SetSelect(const std::vector<int>& iLines, int iNotify = 0);
  void SetSelect(const int* iLines, int iCount, int iNotify = 0);
  int GetSelectCount() const { return static_cast<int>(_selected.size()); }
  int GetSelect(int* oLines, int iSize) const;
  const std::vector<int>& GetSelect() const { return _selected; }
  void ClearSelect() { _selected.clear(); }
  void SetVisibleTextHeight(int iLines) { _visibleHeight = iLines; }
  void SetVisibleTextWidth(int iWidth) { _visibleWidth = iWidth; }
  int GetVisibleTextWidth() const { return _visibleWidth; }
  int GetVisibleTextHeight() const { return _visibleHeight; }
  KORNotification* GetListSelectNotification() const;
  KORNotification* GetListActivateNotification() const;

protected:
  bool HandleUserEvent(const KORUserEvent& iEvent) override;

private:
  bool Select(const std::vector<int>& iLines);

  std::vector<KORUnicodeString> _lines;
  std::vector<int> _selected;
  int _visibleHeight = 0;
  int _visibleWidth = 0;
};

#endif
