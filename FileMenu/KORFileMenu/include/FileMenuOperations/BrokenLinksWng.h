#ifndef BrokenLinksWng_h
#define BrokenLinksWng_h

#include "KORBoxNotify.h"
#include "KORFrmDialog.h"
#include "KORString.h"

class KORDlgLabel;
class KORDlgSelectorList;
class KORListValKORUnicodeString;

// The warning that an opened document links to documents that were not found: the links in a list
// (five lines visible at most) between two labels. Choosing a line and then OK, or double-clicking a
// line, starts the command "Links" that edits document links; OK and the close box then hide the
// warning and ask for its delayed destruction. Shown when made; the lines stay the caller's.
class BrokenLinksWng : public KORFrmDialog
{
public:
  BrokenLinksWng(KORDialog* iParent, const KORString& iName, KORBoxNotify::TypeMode iMode,
                 KORListValKORUnicodeString* iLines);

  KORDlgSelectorList* GetList() const { return _list; }
  int IsLineSelected() const { return _selected; }

  void cb_OK_Warning(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  void Selection(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);

private:
  void DoubleClick(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);

  KORDialog* _parentDialog;
  KORDlgLabel* _begin;
  KORDlgSelectorList* _list;
  KORDlgLabel* _end;
  int _selected = 0;
};

#endif
