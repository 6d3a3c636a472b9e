#ifndef KORCCP_PasteCom_h
#define KORCCP_PasteCom_h

#include "KORCCP_Command.h"

// Pastes copies of the clipboard's objects, beside the selected objects (none needed).
class KORCCP_PasteCom : public KORCCP_Command
{
public:
  KORCCP_PasteCom();

protected:
  void Run() override;
};

// The factory the host finds by the class name.
extern "C" KORCommand* fctCreateKORCCP_PasteCom();

#endif
