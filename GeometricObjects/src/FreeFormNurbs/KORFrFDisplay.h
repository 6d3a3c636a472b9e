#ifndef KORFrFDisplay_h
#define KORFrFDisplay_h

#include "KORGeoFactory.h"

// Display helpers of the free-form forms.
namespace KORFrFDisplay
{
// Removes the objects of a previous display call from the factory and frees their array.
template <class Object>
void RemoveObjects(KORGeoFactory* iFactory, Object**& ioObjects, long& ioCount)
{
  if (ioObjects)
    for (long k = 0; k < ioCount; ++k)
      if (ioObjects[k])
        iFactory->Remove(ioObjects[k], KORITOVContainer::KORRemoveObjectOnly);
  delete[] ioObjects;
  ioObjects = nullptr;
  ioCount = 0;
}
} // namespace KORFrFDisplay

#endif
