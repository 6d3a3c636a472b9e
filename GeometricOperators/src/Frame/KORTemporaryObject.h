#ifndef KORTemporaryObject_h
#define KORTemporaryObject_h

#include "KORGeoFactory.h"
#include "KORITOVContainer.h"

// Removes a temporary object from its factory on every exit.
struct KORTemporaryObject
{
  KORGeoFactory* factory;
  KORITOVObject* object;
  ~KORTemporaryObject()
  {
    if (object)
      factory->Remove(object, KORITOVContainer::KORRemoveObjectOnly);
  }
};

#endif
