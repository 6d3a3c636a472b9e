#include "KORSiMuRemovalEvents.h"

#include "KORIModelEvents.h"
#include "KORSiMuNotifications.h"

namespace
{
int KORSiMuRemovalDispatch(KORBaseUnknown* iObject, const KORNotification& iNotification)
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
    return KORSiMuRemovalDispatch(iObject, *iNotification);
  return KORSiMuRemovalDispatch(iObject, KORSiMuModelChange(iObject, "KORSiMuDelete"));
}

int KORSiMuModifAllSpecEvent(KORBaseUnknown* iContainer)
{
  return KORSiMuRemovalDispatch(iContainer, KORSiMuModelChange(iContainer, "KORSiMuModifAllSpec"));
}
