#include "KORFrFTangentExtractionSupport.h"

#include "KORGeoFactory.h"
#include "KORITOVObject.h"
#include "KORLaw.h"

std::shared_ptr<KORLaw> KORFrFHoldLaw(KORGeoFactory* iFactory, KORLaw* iLaw)
{
  if (!iLaw)
    return nullptr;
  return std::shared_ptr<KORLaw>(iLaw, [iFactory](KORLaw* ioLaw) {
    KORITOVObject* object = nullptr;
    if (ioLaw->QueryInterface(IID_KORITOVObject, reinterpret_cast<void**>(&object)) != 0 || !object)
      return;
    iFactory->Remove(object, KORITOVContainer::KORRemoveObjectOnly);
    object->Release();
  });
}
