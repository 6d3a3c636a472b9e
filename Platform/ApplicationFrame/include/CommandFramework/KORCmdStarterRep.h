#ifndef KORCmdStarterRep_h
#define KORCmdStarterRep_h

#include "KORCommand.h"

class KORCmdStarter;
class KORCommandHeader;
class KORDialog;

// What a command header shows for a starter in a menu: a command under the dialog the items go into.
class KORCmdStarterRep : public KORCommand
{
public:
  KORCmdStarterRep(KORCmdStarter* iStarter, KORDialog* iDialog, KORCommandHeader* iHeader)
    : KORCommand("KORCmdStarterRep"), _starter(iStarter), _dialog(iDialog), _header(iHeader)
  {
  }
  KORCmdStarter* GetStarter() const { return _starter; }
  KORDialog* GetDialog() const { return _dialog; }
  KORCommandHeader* GetHeader() const { return _header; }

private:
  KORCmdStarter* _starter;
  KORDialog* _dialog;
  KORCommandHeader* _header;
};

#endif
