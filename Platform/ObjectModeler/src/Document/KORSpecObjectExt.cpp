#include "KORSpecObjectExt.h"

#include "KORFeature.h"
#include "KORFeatureDocument.h"

KORImplementClass(KORSpecObjectExt, CodeExtension, KORExtensionAdapter, ObjectModeler)

KORFeature* KORSpecObjectExt::GetFeature() const
{
  KORBaseUnknown* extended = GetExtendedObject();
  return extended && extended->IsAKindOf("KORFeature") ? static_cast<KORFeature*>(extended) : nullptr;
}

void KORSpecObjectExt::remove(int)
{
  KORFeature* feature = GetFeature();
  if (feature && feature->GetDocument())
    feature->GetDocument()->RemoveMember(feature);
}
