#ifndef KORDlgLabel_h
#define KORDlgLabel_h

#include "KORDialog.h"

// A label: its text is the title; its help is what the pointer over it shows, kept as set.
class KORDlgLabel : public KORDialog
{
public:
  KORDlgLabel(KORDialog* iParent, const char* iName, unsigned long iStyle = 0) : KORDialog(iParent, iName, iStyle) {}
  void SetHelp(const KORUnicodeString& iHelp) { _help = iHelp; }
  const KORUnicodeString& GetHelp() const { return _help; }

private:
  KORUnicodeString _help;
};

#endif
