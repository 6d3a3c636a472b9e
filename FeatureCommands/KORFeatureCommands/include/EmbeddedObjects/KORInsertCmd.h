#ifndef KORInsertCmd_h
#define KORInsertCmd_h

#include "KORCommand.h"

// Insert Object: the OLE insert-object dialog, then a new embedded or linked object added to the
// current editor's document. The command asks for its own destruction after every activation.
class KORInsertCmd : public KORCommand
{
public:
  KORInsertCmd();
  KORStatusChangeRC Activate(KORCommand* iFromClient, KORNotification* iNotification) override;
  KORStatusChangeRC Cancel(KORCommand* iFromClient, KORNotification* iNotification) override;
};

#endif
