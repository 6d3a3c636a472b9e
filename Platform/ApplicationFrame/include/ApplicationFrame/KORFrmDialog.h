#ifndef KORFrmDialog_h
#define KORFrmDialog_h

#include "KORDlgDialog.h"

// The application frame's dialog window: a KORDlgDialog whose parent is the frame's main
// window when none is given.
class KORFrmDialog : public KORDlgDialog
{
public:
  KORFrmDialog(KORDialog* iParent, const char* iName, unsigned long iStyle = 0);
};

#endif
