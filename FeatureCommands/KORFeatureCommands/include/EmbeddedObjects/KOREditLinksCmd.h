#ifndef KOREditLinksCmd_h
#define KOREditLinksCmd_h

#include "KORCommand.h"

// Edit Links: the OLE links dialog over the links among the current document's embedded objects, or
// the error box when the document has none. Acts once per object.
class KOREditLinksCmd : public KORCommand
{
public:
  KOREditLinksCmd();
  KORStatusChangeRC Activate(KORCommand* iFromClient, KORNotification* iNotification) override;

protected:
  void DisplayError();

private:
  bool _activated = false;
};

#endif
