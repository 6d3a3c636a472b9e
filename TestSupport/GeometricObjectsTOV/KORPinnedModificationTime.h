#ifndef KORPinnedModificationTime_h
#define KORPinnedModificationTime_h

#include "KORGeoFactory.h"
#include "KORRootContainerTOV.h"
#include "KORTOVObject.h"
#include "KORTime.h"

#include <ctime>

// A saved container carries the clock's time of its last change: streams compared byte for byte (golden
// files, saves of one scene in two processes) pin it first. A later change to the container gives it
// the clock's time again.
inline void KORPinModificationTime(KORRootContainerTOV& ioRoot, time_t iTime)
{
  // Reading the time first settles a pending change, which would otherwise replace the pinned time by
  // the clock's at the save.
  KORTOVContainer* working = ioRoot.GetImplicitContainer();
  working->GetLastModificationTime();
  const KORTime pinned(iTime);
  working->SetLastModificationTime(&pinned);
}

// The same for the root container that iFactory stands for; false when it stands for none.
inline bool KORPinModificationTime(const KORGeoFactory* iFactory, time_t iTime)
{
  auto* root = dynamic_cast<KORRootContainerTOV*>(KORTOVObject::GetImpl(iFactory));
  if (!root)
    return false;
  KORPinModificationTime(*root, iTime);
  return true;
}

#endif
