#include "KORDocLinksEmbedded.h"

#include "KORDocument.h"
#include "KORIOleInsertion.h"
#include "KORListValKORISpecObject_var.h"

#include <memory>

int KORDocLinksEmbeddedCount(KORDocument* iDocument)
{
  KORIOleInsertion_var insertion(static_cast<KORBaseUnknown*>(iDocument));
  if (!insertion)
    return 0;
  // The list is the caller's to free.
  const std::unique_ptr<KORListValKORISpecObject_var> objects(insertion->GetEmbeddedObjects());
  return objects ? objects->Size() : 0;
}
