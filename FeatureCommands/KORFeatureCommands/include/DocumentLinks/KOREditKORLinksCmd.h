#ifndef KOREditKORLinksCmd_h
#define KOREditKORLinksCmd_h

#include "KORCommand.h"

// Edit Links: shows the links window on the document the current editor really edits, or the message
// window when it has neither listed links nor embedded objects, then ends itself. Without a current
// editor it shows nothing.
class KOREditKORLinksCmd : public KORCommand
{
public:
  KOREditKORLinksCmd();
  KORStatusChangeRC Activate(KORCommand* iFromClient, KORNotification* iNotification) override;
};

// Makes the command; the command framework's entry for "KOREditKORLinksCmd".
extern "C" KORCommand* fctCreateKOREditKORLinksCmd();

#endif
