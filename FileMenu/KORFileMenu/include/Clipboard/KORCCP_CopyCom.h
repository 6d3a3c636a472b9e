#ifndef KORCCP_CopyCom_h
#define KORCCP_CopyCom_h

#include "KORCCP_Command.h"

// Copies the selected objects onto the session's clipboard.
class KORCCP_CopyCom : public KORCCP_Command
{
public:
  KORCCP_CopyCom();

protected:
  void Run() override;
};

// The factory the host finds by the class name.
extern "C" KORCommand* fctCreateKORCCP_CopyCom();

#endif
