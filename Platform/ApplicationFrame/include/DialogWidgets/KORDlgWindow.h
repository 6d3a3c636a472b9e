#ifndef KORDlgWindow_h
#define KORDlgWindow_h

#include "KORDialog.h"

// A top window (the main window of the application frame): shown from the start.
class KORDlgWindow : public KORDialog
{
public:
  KORDlgWindow(KORDialog* iParent, const char* iName, unsigned long iStyle = 0) : KORDialog(iParent, iName, iStyle) {}
  bool IsWindow() const override { return true; }
};

#endif
