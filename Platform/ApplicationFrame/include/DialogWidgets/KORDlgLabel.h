#ifndef KORDlgLabel_h
#define KORDlgLabel_h

#include "KORDialog.h"

// A label: its text is the title.
class KORDlgLabel : public KORDialog
{
public:
  KORDlgLabel(KORDialog* iParent, const char* iName, unsigned long iStyle = 0) : KORDialog(iParent, iName, iStyle) {}
};

#endif
