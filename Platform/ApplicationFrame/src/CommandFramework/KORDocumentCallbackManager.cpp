#include "KORDocumentCallbackManager.h"

#include "KORCallbackManager.h"
#include "KORDocument.h"

#include <memory>

KORCallbackManager* KORGetDocumentCallbackManager(KORDocument* iDocument)
{
  if (!iDocument)
    return nullptr;
  std::shared_ptr<void>& slot = iDocument->GetPublisherSlot();
  if (!slot)
    slot = std::make_shared<KORCallbackManager>();
  return static_cast<KORCallbackManager*>(slot.get());
}
