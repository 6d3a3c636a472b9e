#ifndef KOREditObjectCmd_h
#define KOREditObjectCmd_h

#include "KORCommand.h"

// Edit Object: the one selected embedded object is handed to the conversion, which does nothing.
// Acts once per object.
class KOREditObjectCmd : public KORCommand
{
public:
  KOREditObjectCmd();
  KORStatusChangeRC Activate(KORCommand* iFromClient, KORNotification* iNotification) override;

private:
  bool _activated = false;
};

#endif
