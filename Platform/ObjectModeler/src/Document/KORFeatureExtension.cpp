#include "KORFeatureExtension.h"

#include "KORFeature.h"

KORImplementClass(KORFeatureExtension, DataExtension, KORExtensionAdapter, ObjectModeler)

KORFeatureExtension::KORFeatureExtension(KORFeature* iFeature) : _feature(iFeature)
{
  // The feature answers for its extension, unreferenced: it keeps the extension, not the reverse.
  _impl = iFeature;
}

KORFeatureExtension::~KORFeatureExtension()
{
  // The base would release the feature, which holds no reference from here.
  _impl = nullptr;
}

ULONG KORFeatureExtension::AddRef() { return _feature ? _feature->AddRef() : ++_count; }

ULONG KORFeatureExtension::Release()
{
  if (_feature)
    return _feature->Release();
  return BaseRelease();
}

KORFeatureExtension* KORFeatureExtension::FindOrMake(KORBaseUnknown* iObject, const KORMetaClass* iClass,
                                                     KORFeatureExtension* (*iMake)(KORFeature*))
{
  KORBaseUnknown* implementation = iObject ? iObject->GetImpl(0) : nullptr;
  if (!implementation || !implementation->IsAKindOf("KORFeature") || !iClass || !iMake)
    return nullptr;
  auto* feature = static_cast<KORFeature*>(implementation);
  auto* extension = static_cast<KORFeatureExtension*>(feature->FindKeptExtension(iClass));
  if (!extension)
  {
    extension = iMake(feature);
    if (!extension)
      return nullptr;
    feature->KeepExtension(extension);
  }
  extension->AddRef();
  return extension;
}
