#ifndef KORDlgSeparator_h
#define KORDlgSeparator_h

#include "KORDialog.h"

// A line separating groups of widgets.
class KORDlgSeparator : public KORDialog
{
public:
  KORDlgSeparator(KORDialog* iParent, const char* iName, unsigned long iStyle = 0) : KORDialog(iParent, iName, iStyle) {}
};

#endif
