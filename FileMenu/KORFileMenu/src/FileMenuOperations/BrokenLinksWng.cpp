#include "BrokenLinksWng.h"

#include "KORCommandHeader.h"
#include "KORDlgLabel.h"
#include "KORDlgSelectorList.h"
#include "KORListValKORUnicodeString.h"
#include "KORString.h"

#include <algorithm>

namespace
{
constexpr int KORBrokenLinksVisibleLines = 5;
}

BrokenLinksWng::BrokenLinksWng(KORDialog* iParent, const KORString& iName, KORBoxNotify::TypeMode,
                               KORListValKORUnicodeString* iLines)
  : KORFrmDialog(iParent, iName.CastToCharPtr(), 0), _parentDialog(iParent)
{
  _begin = new KORDlgLabel(this, "BrokenLinksBegin");
  _list = new KORDlgSelectorList(this, "List");
  _end = new KORDlgLabel(this, "BrokenLinksEnd");
  const int count = iLines ? iLines->Size() : 0;
  for (int rank = 1; rank <= count; ++rank)
    _list->SetLine((*iLines)[rank]);
  _list->SetVisibleTextHeight(std::min(count, KORBrokenLinksVisibleLines));
  SetVerticalAttachment(0, 0, {_begin, _list, _end});
  SetHorizontalAttachment(0, 0, {_begin});
  SetHorizontalAttachment(0, 0, {_list});
  SetHorizontalAttachment(0, 0, {_end});

  AddAnalyseNotificationCB(this, GetWindCloseNotification(), &BrokenLinksWng::cb_OK_Warning, nullptr);
  AddAnalyseNotificationCB(this, GetDiaOKNotification(), &BrokenLinksWng::cb_OK_Warning, nullptr);
  AddAnalyseNotificationCB(_list, _list->GetListActivateNotification(), &BrokenLinksWng::DoubleClick, nullptr);
  AddAnalyseNotificationCB(_list, _list->GetListSelectNotification(), &BrokenLinksWng::Selection, nullptr);
  SetVisibility(2);
}

void BrokenLinksWng::Selection(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  _selected = 1;
}

void BrokenLinksWng::DoubleClick(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  // The list selects the line it activates without a select notification of its own.
  _selected = 1;
  Send(GetDiaOKNotification());
}

void BrokenLinksWng::cb_OK_Warning(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  if (_selected)
  {
    if (KORCommandHeader* links = KORCommandHeader::GetHeaderFromList("Links"))
      links->StartCommand();
  }
  SetVisibility(4);
  RequestDelayedDestruction();
}
