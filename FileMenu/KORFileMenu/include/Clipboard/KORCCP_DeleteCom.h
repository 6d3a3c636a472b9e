#ifndef KORCCP_DeleteCom_h
#define KORCCP_DeleteCom_h

#include "KORCCP_Command.h"

// Removes the selected objects and drops them from the selection; the clipboard is left alone.
class KORCCP_DeleteCom : public KORCCP_Command
{
public:
  KORCCP_DeleteCom();

protected:
  void Run() override;
};

// The factory the host finds by the class name.
extern "C" KORCommand* fctCreateKORCCP_DeleteCom();

#endif
