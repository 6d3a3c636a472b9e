#ifndef KORCCP_CutCom_h
#define KORCCP_CutCom_h

#include "KORCCP_Command.h"

// Copies the selected objects onto the session's clipboard, then removes them and drops them from the
// selection.
class KORCCP_CutCom : public KORCCP_Command
{
public:
  KORCCP_CutCom();

protected:
  void Run() override;
};

// The factory the host finds by the class name.
extern "C" KORCommand* fctCreateKORCCP_CutCom();

#endif
