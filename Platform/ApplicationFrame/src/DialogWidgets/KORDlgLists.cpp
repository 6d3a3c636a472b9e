#include "KORDialogNotification.h"
#include "KORDlgCombo.h"
#include "KORDlgSelectorList.h"
#include "KORUserEvent.h"

#include <algorithm>

namespace
{
// Appends (flag 64, index -1) or replaces an existing line (flag 128); 1 when neither applies.
int SetListLine(std::vector<KORUnicodeString>& ioLines, const KORUnicodeString& iText, int iIndex, int iFlag)
{
  if (iFlag == 128 && iIndex >= 0 && iIndex < static_cast<int>(ioLines.size()))
  {
    ioLines[iIndex] = iText;
    return 0;
  }
  if (iFlag == 128)
    return 1;
  if (iIndex < 0 || iIndex >= static_cast<int>(ioLines.size()))
    ioLines.push_back(iText);
  else
    ioLines.insert(ioLines.begin() + iIndex, iText);
  return 0;
}

int GetListLine(const std::vector<KORUnicodeString>& iLines, int iIndex, KORUnicodeString& oText)
{
  if (iIndex < 0 || iIndex >= static_cast<int>(iLines.size()))
    return 1;
  oText = iLines[iIndex];
  return 0;
}
} // namespace

int KORDlgSelectorList::SetLine(const KORUnicodeString& iText, int iIndex, int iFlag)
{
  return SetListLine(_lines, iText, iIndex, iFlag);
}

int KORDlgSelectorList::GetLine(int iIndex, KORUnicodeString& oText) const { return GetListLine(_lines, iIndex, oText); }

void KORDlgSelectorList::ClearLine()
{
  _lines.clear();
  _selected.clear();
}

int KORDlgSelectorList::DeleteLine(int iIndex)
{
  if (iIndex < 0 || iIndex >= GetLineCount())
    return 1;
  _lines.erase(_lines.begin() + iIndex);
  std::erase(_selected, iIndex);
  for (int& line : _selected)
  {
    if (line > iIndex)
      --line;
  }
  return 0;
}

bool KORDlgSelectorList::Select(const std::vector<int>& iLines)
{
  std::vector<int> lines;
  for (int line : iLines)
  {
    if (line < 0 || line >= GetLineCount())
      return false;
    if (std::find(lines.begin(), lines.end(), line) == lines.end())
      lines.push_back(line);
  }
  std::sort(lines.begin(), lines.end());
  _selected = lines;
  return true;
}

void KORDlgSelectorList::SetSelect(const std::vector<int>& iLines, int iNotify)
{
  std::vector<int> existing;
  for (int line : iLines)
  {
    if (line >= 0 && line < GetLineCount())
      existing.push_back(line);
  }
  Select(existing);
  if (iNotify)
    Send(GetListSelectNotification());
}

void KORDlgSelectorList::SetSelect(const int* iLines, int iCount, int iNotify)
{
  SetSelect(iLines && iCount > 0 ? std::vector<int>(iLines, iLines + iCount) : std::vector<int>(), iNotify);
}

int KORDlgSelectorList::GetSelect(int* oLines, int iSize) const
{
  const int count = std::min(iSize, GetSelectCount());
  for (int i = 0; oLines && i < count; ++i)
    oLines[i] = _selected[i];
  return oLines ? std::max(count, 0) : 0;
}

KORNotification* KORDlgSelectorList::GetListSelectNotification() const
{
  static KORDialogNotification notification("KORDlgListSelectNotification");
  return &notification;
}

KORNotification* KORDlgSelectorList::GetListActivateNotification() const
{
  static KORDialogNotification notification("KORDlgListActivateNotification");
  return &notification;
}

bool KORDlgSelectorList::HandleUserEvent(const KORUserEvent& iEvent)
{
  if (iEvent.kind == KORUserEvent::Select && Select(iEvent.lines))
  {
    Send(GetListSelectNotification());
    return true;
  }
  if (iEvent.kind == KORUserEvent::DoubleClick && iEvent.lines.size() == 1 && Select(iEvent.lines))
  {
    Send(GetListActivateNotification());
    return true;
  }
  return false;
}

int KORDlgCombo::SetLine(const KORUnicodeString& iText, int iIndex, int iFlag)
{
  return SetListLine(_lines, iText, iIndex, iFlag);
}

int KORDlgCombo::GetLine(int iIndex, KORUnicodeString& oText) const { return GetListLine(_lines, iIndex, oText); }

void KORDlgCombo::ClearLine()
{
  _lines.clear();
  _selected = -1;
}

KORNotification* KORDlgCombo::GetComboSelectNotification() const
{
  static KORDialogNotification notification("KORDlgComboSelectNotification");
  return &notification;
}

bool KORDlgCombo::HandleUserEvent(const KORUserEvent& iEvent)
{
  if (iEvent.kind != KORUserEvent::Select || iEvent.lines.size() != 1 || iEvent.lines[0] < 0 ||
      iEvent.lines[0] >= GetLineCount())
    return false;
  _selected = iEvent.lines[0];
  Send(GetComboSelectNotification());
  return true;
}
