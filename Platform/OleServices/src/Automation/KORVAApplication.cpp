#include "KORVAApplication.h"

KORVADocument* KORVAApplication::GetDocumentObject(KORDocument* iDocument)
{
  if (!iDocument)
    return nullptr;
  std::unique_ptr<KORVADocument>& object = _objects[iDocument];
  if (!object)
    object = std::make_unique<KORVADocument>(iDocument);
  return object.get();
}
