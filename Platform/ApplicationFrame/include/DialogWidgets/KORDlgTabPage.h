#ifndef KORDlgTabPage_h
#define KORDlgTabPage_h

#include "KORDialog.h"

// A page of a tab container: shown while it is the container's selected page.
class KORDlgTabPage : public KORDialog
{
public:
  KORDlgTabPage(KORDialog* iParent, const char* iName, unsigned long iStyle = 0) : KORDialog(iParent, iName, iStyle) {}
};

#endif
