#ifndef KORCCP_LinkCom_h
#define KORCCP_LinkCom_h

#include "KORCCP_Command.h"

// Pastes the clipboard as links to the objects copied, beside the selected objects (none needed).
class KORCCP_LinkCom : public KORCCP_Command
{
public:
  KORCCP_LinkCom();

protected:
  void Run() override;
};

// The factory the host finds by the class name.
extern "C" KORCommand* fctCreateKORCCP_LinkCom();

#endif
