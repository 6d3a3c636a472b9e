#include "KORSiMuRemovalEvents.h"

#include "KORSiMuNotifications.h"
#include "Simulation/KORSiMuDispatch.h"

int KORSiMuDeleteModelEvent(KORBaseUnknown* iObject, const KORNotification* iNotification)
{
  if (iNotification)
    return KORSiMuDispatch(iObject, *iNotification);
  return KORSiMuDispatch(iObject, KORSiMuModelChange(iObject, "KORSiMuDelete"));
}

int KORSiMuModifAllSpecEvent(KORBaseUnknown* iContainer)
{
  return KORSiMuDispatch(iContainer, KORSiMuModelChange(iContainer, "KORSiMuModifAllSpec"));
}
