#ifndef KORDlgFrame_h
#define KORDlgFrame_h

#include "KORDialog.h"

// A frame grouping widgets.
class KORDlgFrame : public KORDialog
{
public:
  KORDlgFrame(KORDialog* iParent, const char* iName, unsigned long iStyle = 0) : KORDialog(iParent, iName, iStyle) {}
  // How widgets without attachments are laid out (0 or 1, kept as given).
  void SetDefaultOrientation(int iOrientation) { _orientation = iOrientation; }
  int GetDefaultOrientation() const { return _orientation; }

private:
  int _orientation = 0;
};

#endif
