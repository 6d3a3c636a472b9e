#ifndef KORFEAxisUpdates_h
#define KORFEAxisUpdates_h

#include "KORFECommand.h"
#include "KORFEUpdateNotification.h"

#include <cstring>

// The number an update carries, so that a change passed on keeps it; a fresh one for anything else.
inline int KORFEReceivedNumber(KORNotification* iNotification)
{
  if (iNotification && std::strcmp(iNotification->GetName(), KORFEUpdateNotification::ClassName()) == 0)
    return static_cast<KORFEUpdateNotification*>(iNotification)->GetNotificationNumber();
  return KORFECommand::GetNotificationCount();
}

#endif
