#ifndef KORDlgFrame_h
#define KORDlgFrame_h

#include "KORDialog.h"

// A frame grouping widgets.
class KORDlgFrame : public KORDialog
{
public:
  KORDlgFrame(KORDialog* iParent, const char* iName, unsigned long iStyle = 0) : KORDialog(iParent, iName, iStyle) {}
};

#endif
