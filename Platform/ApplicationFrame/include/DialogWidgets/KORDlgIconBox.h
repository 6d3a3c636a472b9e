#ifndef KORDlgIconBox_h
#define KORDlgIconBox_h

#include "KORDialog.h"

// An icon box: a drop-down of push buttons (its children), one of which shows as the chosen entry.
class KORDlgIconBox : public KORDialog
{
public:
  KORDlgIconBox(KORDialog* iParent, const char* iName, unsigned long iStyle = 0) : KORDialog(iParent, iName, iStyle) {}
  // The entry shown as chosen (an index among the children); -1 for none. Out of range: none.
  void SetSelect(int iIndex)
  {
    _selected = iIndex >= 0 && iIndex < static_cast<int>(GetChildren().size()) ? iIndex : -1;
  }
  int GetSelect() const { return _selected; }

private:
  int _selected = -1;
};

#endif
