#ifndef KORFeatureExtension_h
#define KORFeatureExtension_h

#include "KORExtensionAdapter.h"

class KORFeature;

// A data extension kept per feature: made on the first query of one of its interfaces and kept by the
// feature until the feature ends, so that its run-time state lasts as long as the feature does. It
// counts with its feature (a handle on the extension keeps the feature alive) and holds no reference
// of its own on it, so that the two never keep each other.
//
// Register it with KORFeatureExtension::Register<T>(late type, interface meta): T is made with the
// feature and must be constructible from a KORFeature*.
class KORFeatureExtension : public KORExtensionAdapter
{
  KORDeclareClass

public:
  explicit KORFeatureExtension(KORFeature* iFeature);
  ~KORFeatureExtension() override;

  ULONG AddRef() override;
  ULONG Release() override;

  KORFeature* GetFeature() const { return _feature; }

  // The extension of that class kept by the feature, made with iMake when there is none yet; one
  // reference for the caller (on the feature), or null for a null feature.
  static KORFeatureExtension* FindOrMake(KORBaseUnknown* iObject, const KORMetaClass* iClass,
                                         KORFeatureExtension* (*iMake)(KORFeature*));

  // Serves iInterface for features of iLateType through the extension of class T kept by the feature.
  template <class T>
  static void Register(const char* iLateType, const KORMetaClass* iInterface);

private:
  KORFeature* _feature;
};

#include "KORDictionary.h"

template <class T>
void KORFeatureExtension::Register(const char* iLateType, const KORMetaClass* iInterface)
{
  KORDictionary::Instance().AddLateTypeExtension(
    iLateType, iInterface, [](KORBaseUnknown* iObject) -> KORExtensionAdapter* {
      return FindOrMake(iObject, T::MetaObject(), [](KORFeature* iFeature) -> KORFeatureExtension* {
        return new T(iFeature);
      });
    });
}

#endif
