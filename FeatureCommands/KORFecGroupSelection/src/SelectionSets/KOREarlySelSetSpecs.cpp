#include "KOREarlySelSetPathSpec.h"
#include "KOREarlySelSetSpec.h"

#include "KORDictionary.h"
#include "KOREarlyDataSet.h"
#include "KOREarlyDataSetPath.h"
#include "KORICreateInstance.h"
#include "KORISelSet.h"
#include "KORUnicodeString.h"
#include "TIE_KORICreateInstance.h"
#include "TIE_KORISelSet.h"

#include <new>

KORImplementClass(KOREarlySelSetSpec, Implementation, KOREarlySpecAttr, FeatureCommands)
KORImplementClass(KOREarlySelSetPathSpec, Implementation, KOREarlySpecAttr, FeatureCommands)
KORImplementTIE(KORISelSet, KOREarlySelSetSpec)

namespace
{
// Adds the attribute with its data, makes it current and sets its integer 1 to 0.
template <class Data>
void KORSelSetsAddData(KOREarlySpecAttr& ioFeature, const char* iAttribute)
{
  if (!ioFeature.AddAttribute(iAttribute, Data::Create(), 1, 0, 1))
    return;
  ioFeature.SetCurrentAttribute(iAttribute);
  ioFeature.SetCurrentInteger(0, 1);
}

// The description of a type: the values of a fresh data of its attribute.
template <class Data>
KOREarlySpecDescription KORSelSetsDescribe(const char* iAttribute)
{
  KOREarlySpecDescription description;
  if (Data* data = Data::Create())
  {
    data->StoreValueDescriptions(iAttribute, description);
    Data::Erase(data);
  }
  return description;
}
} // namespace

KOREarlySelSetSpec::KOREarlySelSetSpec() : KOREarlySpecAttr("KOREarlySelSetSpec", nullptr) { AddSetAttribute(); }

KOREarlySelSetSpec::KOREarlySelSetSpec(const KORUnicodeString& iName, KORBaseUnknown* iContainer)
  : KOREarlySpecAttr("KOREarlySelSetSpec", iContainer)
{
  SetName(iName);
  AddSetAttribute();
}

KOREarlySelSetSpec::~KOREarlySelSetSpec() = default;

void KOREarlySelSetSpec::AddSetAttribute() { KORSelSetsAddData<KOREarlyDataSet>(*this, "Set"); }

KOREarlySelSetSpec* KOREarlySelSetSpec::Copy() const
{
  auto* copy = new (std::nothrow) KOREarlySelSetSpec();
  if (!copy)
    return nullptr;
  copy->SetName(GetName());
  copy->RestoreState(*SaveState());
  return copy;
}

const KOREarlySpecDescription& KOREarlySelSetSpec::GetTypeDescription()
{
  static const KOREarlySpecDescription description = KORSelSetsDescribe<KOREarlyDataSet>("Set");
  return description;
}

KOREarlySelSetPathSpec::KOREarlySelSetPathSpec() : KOREarlySpecAttr("KOREarlySelSetPathSpec", nullptr)
{
  AddSetPathAttribute();
}

KOREarlySelSetPathSpec::KOREarlySelSetPathSpec(const KORUnicodeString& iName, KORBaseUnknown* iContainer)
  : KOREarlySpecAttr("KOREarlySelSetPathSpec", iContainer)
{
  SetName(iName);
  AddSetPathAttribute();
}

KOREarlySelSetPathSpec::~KOREarlySelSetPathSpec() = default;

void KOREarlySelSetPathSpec::AddSetPathAttribute() { KORSelSetsAddData<KOREarlyDataSetPath>(*this, "SetPath"); }

KOREarlySelSetPathSpec* KOREarlySelSetPathSpec::Copy() const
{
  auto* copy = new (std::nothrow) KOREarlySelSetPathSpec();
  if (!copy)
    return nullptr;
  copy->RestoreState(*SaveState());
  return copy;
}

const KOREarlySpecDescription& KOREarlySelSetPathSpec::GetTypeDescription()
{
  static const KOREarlySpecDescription description = KORSelSetsDescribe<KOREarlyDataSetPath>("SetPath");
  return description;
}

// How the feature modeler makes both kinds from their late types, as a document being read does.
class KOREarlySelSetSpecCreate : public KORBaseUnknown
{
  KORDeclareClass

public:
  HRESULT CreateInstance(void** oObject)
  {
    if (!oObject)
      return E_POINTER;
    *oObject = static_cast<KORBaseUnknown*>(new (std::nothrow) KOREarlySelSetSpec());
    return *oObject ? S_OK : E_FAIL;
  }
};

class KOREarlySelSetPathSpecCreate : public KORBaseUnknown
{
  KORDeclareClass

public:
  HRESULT CreateInstance(void** oObject)
  {
    if (!oObject)
      return E_POINTER;
    *oObject = static_cast<KORBaseUnknown*>(new (std::nothrow) KOREarlySelSetPathSpec());
    return *oObject ? S_OK : E_FAIL;
  }
};

KORImplementClass(KOREarlySelSetSpecCreate, CodeExtension, KORBaseUnknown, FeatureCommands)
KORImplementClass(KOREarlySelSetPathSpecCreate, CodeExtension, KORBaseUnknown, FeatureCommands)
KORImplementTIE(KORICreateInstance, KOREarlySelSetSpecCreate)
KORImplementTIE(KORICreateInstance, KOREarlySelSetPathSpecCreate)

namespace
{
struct KORSelSetsSpecRegistration
{
  KORSelSetsSpecRegistration()
  {
    KORDictionary& dictionary = KORDictionary::Instance();
    dictionary.AddLateTypeExtension("KOREarlySelSetSpec", KORICreateInstance::MetaObject(),
                                    []() -> KORBaseUnknown* { return new KOREarlySelSetSpecCreate; });
    dictionary.AddLateTypeExtension("KOREarlySelSetPathSpec", KORICreateInstance::MetaObject(),
                                    []() -> KORBaseUnknown* { return new KOREarlySelSetPathSpecCreate; });
  }
};
const KORSelSetsSpecRegistration SelSetsSpecRegistration;
} // namespace
