#include "KORSiMuExperiment.h"

#include "KORFeatContainer.h"
#include "KORFeature.h"
#include "KORFeatureDocument.h"
#include "KORICreateInstance.h"
#include "KORISiExperiment.h"
#include "KORISiExperimentFactory.h"
#include "KORSpecAttrKind.h"
#include "TIE_KORICreateInstance.h"
#include "TIE_KORISiExperiment.h"
#include "TIE_KORISiExperimentFactory.h"

#include <new>

KORImplementClass(KORSiMuExperiment, DataExtension, KORFeatureExtension, Simulation)
KORImplementTIE(KORISiExperiment, KORSiMuExperiment)

namespace
{
constexpr const char* KORSiMuSimulated = "Simulated";

KORISpecAttrKey_var KORSiMuSimulatedKey(const KORFeature* iFeature)
{
  KORISpecAttrKey* key = iFeature ? iFeature->GetAttrKey(KORSiMuSimulated) : nullptr;
  KORISpecAttrKey_var held(key);
  if (key)
    key->Release();
  return held;
}

// KORISiExperimentFactory on the experiment container.
class KORSiMuExperimentFactory : public KORExtensionAdapter
{
  KORDeclareClass

public:
  explicit KORSiMuExperimentFactory(KORBaseUnknown* iContainer) : KORExtensionAdapter(iContainer) {}

  KORISiExperiment* NewExperiment(const KORUnicodeString& iName)
  {
    KORBaseUnknown* implementation = GetExtendedObject() ? GetExtendedObject()->GetImpl(0) : nullptr;
    if (!implementation || !implementation->IsAKindOf("KORFeature"))
      return nullptr;
    return KORSiMuExperiment::NewExperimentIn(static_cast<KORFeature*>(implementation), iName);
  }
};

// Makes the experiment container again when a document is read.
class KORSiMuExperimentContCreate : public KORBaseUnknown
{
  KORDeclareClass

public:
  HRESULT CreateInstance(void** oObject) { return KORFeatContainer::CreateInstanceOf(KORSiMuExperiment::ContainerType, oObject); }
};
} // namespace

KORImplementClass(KORSiMuExperimentFactory, CodeExtension, KORExtensionAdapter, Simulation)
KORImplementTIE(KORISiExperimentFactory, KORSiMuExperimentFactory)
KORImplementClass(KORSiMuExperimentContCreate, CodeExtension, KORBaseUnknown, Simulation)
KORImplementTIE(KORICreateInstance, KORSiMuExperimentContCreate)

namespace
{
struct KORSiMuExperimentRegistration
{
  KORSiMuExperimentRegistration()
  {
    KORFeatureExtension::Register<KORSiMuExperiment>(KORSiMuExperiment::LateType, KORISiExperiment::MetaObject());
    KORDictionary& dictionary = KORDictionary::Instance();
    dictionary.AddLateTypeExtension(
      KORSiMuExperiment::ContainerType, KORISiExperimentFactory::MetaObject(),
      [](KORBaseUnknown* iContainer) -> KORExtensionAdapter* { return new KORSiMuExperimentFactory(iContainer); });
    dictionary.AddLateTypeExtension(KORSiMuExperiment::ContainerType, KORICreateInstance::MetaObject(),
                                    []() -> KORBaseUnknown* { return new KORSiMuExperimentContCreate; });
  }
};
const KORSiMuExperimentRegistration SiMuExperimentRegistration;
} // namespace

KORSiMuExperiment::KORSiMuExperiment(KORFeature* iFeature) : KORFeatureExtension(iFeature) {}

KORSiMuExperiment::~KORSiMuExperiment() = default;

int KORSiMuExperiment::GetNbSimulatedObjects() { return GetFeature()->GetListSize(KORSiMuSimulatedKey(GetFeature())); }

KORBaseUnknown* KORSiMuExperiment::GetSimulatedObject(int iIndex)
{
  return GetFeature()->GetSpecObject(KORSiMuSimulatedKey(GetFeature()), iIndex);
}

int KORSiMuExperiment::AddSimulatedObject(KORBaseUnknown* iObject)
{
  KORISpecObject_var object(iObject);
  const KORISpecAttrKey_var key = KORSiMuSimulatedKey(GetFeature());
  if (!object)
    return 0;
  return GetFeature()->SetSpecObject(key, object, GetFeature()->GetListSize(key) + 1);
}

KORISiExperiment* KORSiMuExperiment::NewExperimentIn(KORFeature* iContainer, const KORUnicodeString& iName)
{
  KORFeatureDocument* document = iContainer ? iContainer->GetDocument() : nullptr;
  if (!document || !iContainer->IsAKindOf("KORFeatContainer"))
    return nullptr;
  KORFeature* feature = document->CreateFeature(LateType, iName.ConvertToChar());
  if (!feature)
    return nullptr;
  feature->AddAttribute(KORSiMuSimulated, tk_specobject, 1);
  static_cast<KORFeatContainer*>(iContainer)->AddMember(feature);
  KORISiExperiment_var experiment(static_cast<KORBaseUnknown*>(feature));
  KORISiExperiment* answer = experiment;
  if (answer)
    answer->AddRef();
  return answer;
}
