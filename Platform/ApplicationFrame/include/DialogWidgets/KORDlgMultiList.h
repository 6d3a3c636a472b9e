#ifndef KORDlgMultiList_h
#define KORDlgMultiList_h

#include "KORDlgSelectorList.h"

#include <vector>

// A list of lines of several columns, selected and activated as a selector list (whose lines are the
// first column's texts). SetColumnItem appends a line at index -1 (flag 64; the other columns of the
// new line are empty) or replaces the text of an existing line's column (flag 128). Its lines are set
// through SetColumnItem only.
class KORDlgMultiList : public KORDlgSelectorList
{
public:
  KORDlgMultiList(KORDialog* iParent, const char* iName, unsigned long iStyle = 0)
    : KORDlgSelectorList(iParent, iName, iStyle)
  {
  }

  void SetColumnTitles(const std::vector<KORUnicodeString>& iTitles) { _titles = iTitles; }
  int GetColumnCount() const { return static_cast<int>(_titles.size()); }
  KORUnicodeString GetColumnTitle(int iColumn) const;
  void SetColumnVisibleTextWidth(int iColumn, int iWidth);
  int GetColumnVisibleTextWidth(int iColumn) const;
  // 0 done; 1 for a column the list does not have or a line that does not exist.
  int SetColumnItem(int iColumn, const KORUnicodeString& iText, int iIndex = -1, int iFlag = 64);
  int GetColumnItem(int iColumn, KORUnicodeString& oText, int iIndex) const;
  void ClearLine();
  int DeleteLine(int iIndex) override;

private:
  std::vector<KORUnicodeString> _titles;
  std::vector<int> _widths;
  std::vector<std::vector<KORUnicodeString>> _rows;
};

#endif
