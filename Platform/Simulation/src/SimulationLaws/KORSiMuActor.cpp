#include "KORSiMuActor.h"

KORSiMuActor::KORSiMuActor(const char* iType) : _type(iType ? iType : "") {}

void KORSiMuActor::ActorRelease()
{
  if (--_count == 0)
    delete this;
}

void KORSiMuActor::MakeReceiverSensitive(const char* iNotification, KORSiMuActor* iReceiver, const char* iMethod)
{
  if (!iNotification || !iReceiver || !iMethod)
    return;
  _connections.push_back({iNotification, iReceiver, iMethod});
}
