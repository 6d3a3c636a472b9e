#include "KORSiMuRemovalEvents.h"

#include "KORIModelEvents.h"
#include "KORSiMuNotifications.h"

namespace
{
int KORDispatchOn(KORBaseUnknown* iObject, const KORNotification& iNotification)
{
  KORIModelEvents_var events(iObject);
  if (!events)
    return 0;
  events->Dispatch(iNotification);
  return 1;
}
} // namespace

int KORSiMuDeleteModelEvent(KORBaseUnknown* iObject, const KORNotification* iNotification)
{
  if (iNotification)
    return KORDispatchOn(iObject, *iNotification);
  return KORDispatchOn(iObject, KORSiMuModelChange(iObject, "KORSiMuDelete"));
}

int KORSiMuModifAllSpecEvent(KORBaseUnknown* iContainer)
{
  return KORDispatchOn(iContainer, KORSiMuModelChange(iContainer, "KORSiMuModifAllSpec"));
}
