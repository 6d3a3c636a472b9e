#include "KORDlgMultiList.h"

KORUnicodeString KORDlgMultiList::GetColumnTitle(int iColumn) const
{
  return iColumn >= 0 && iColumn < GetColumnCount() ? _titles[iColumn] : KORUnicodeString();
}

void KORDlgMultiList::SetColumnVisibleTextWidth(int iColumn, int iWidth)
{
  if (iColumn < 0 || iColumn >= GetColumnCount())
    return;
  _widths.resize(_titles.size(), 0);
  _widths[iColumn] = iWidth;
}

int KORDlgMultiList::GetColumnVisibleTextWidth(int iColumn) const
{
  return iColumn >= 0 && iColumn < static_cast<int>(_widths.size()) ? _widths[iColumn] : 0;
}

int KORDlgMultiList::SetColumnItem(int iColumn, const KORUnicodeString& iText, int iIndex, int iFlag)
{
  if (iColumn < 0 || iColumn >= GetColumnCount())
    return 1;
  const int count = static_cast<int>(_rows.size());
  if (iFlag == 128)
  {
    if (iIndex < 0 || iIndex >= count)
      return 1;
    _rows[iIndex][iColumn] = iText;
    return iColumn == 0 ? KORDlgSelectorList::SetLine(iText, iIndex, 128) : 0;
  }
  std::vector<KORUnicodeString> row(_titles.size());
  row[iColumn] = iText;
  const int at = iIndex < 0 || iIndex >= count ? count : iIndex;
  _rows.insert(_rows.begin() + at, row);
  return KORDlgSelectorList::SetLine(row[0], at == count ? -1 : at, 64);
}

int KORDlgMultiList::GetColumnItem(int iColumn, KORUnicodeString& oText, int iIndex) const
{
  if (iColumn < 0 || iColumn >= GetColumnCount() || iIndex < 0 || iIndex >= static_cast<int>(_rows.size()))
    return 1;
  oText = _rows[iIndex][iColumn];
  return 0;
}

void KORDlgMultiList::ClearLine()
{
  _rows.clear();
  KORDlgSelectorList::ClearLine();
}

int KORDlgMultiList::DeleteLine(int iIndex)
{
  if (KORDlgSelectorList::DeleteLine(iIndex))
    return 1;
  if (iIndex < static_cast<int>(_rows.size()))
    _rows.erase(_rows.begin() + iIndex);
  return 0;
}
