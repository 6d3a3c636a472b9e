#include "KORSiLaList_SiList.h"

#include "KORFeature.h"
#include "KORFeatureDocument.h"
#include "KORISiList.h"
#include "KORISiListFactory.h"
#include "KORSpecAttrKind.h"
#include "TIE_KORISiList.h"
#include "TIE_KORISiListFactory.h"

KORImplementClass(KORSiLaList_SiList, DataExtension, KORFeatureExtension, Simulation)
KORImplementTIE(KORISiList, KORSiLaList_SiList)

namespace
{
constexpr const char* KORSiLaObjects = "Objects";
constexpr const char* KORSiLaType = "Type";
constexpr const char* KORSiLaRebuildMark = "RebuildMark";
constexpr const char* KORSiLaComplementary = "Complementary";

KORISpecAttrKey_var KORSiLaKey(const KORFeature* iFeature, const char* iName)
{
  KORISpecAttrKey* key = iFeature ? iFeature->GetAttrKey(iName) : nullptr;
  KORISpecAttrKey_var held(key);
  if (key)
    key->Release();
  return held;
}

// KORISiListFactory on any feature of a document: lists made beside it.
class KORSiLaListFactory : public KORExtensionAdapter
{
  KORDeclareClass

public:
  explicit KORSiLaListFactory(KORBaseUnknown* iObject) : KORExtensionAdapter(iObject) {}

  KORISiList* NewList(const KORUnicodeString& iName, int iType, int)
  {
    KORBaseUnknown* implementation = GetExtendedObject() ? GetExtendedObject()->GetImpl(0) : nullptr;
    if (!implementation || !implementation->IsAKindOf("KORFeature"))
      return nullptr;
    return KORSiLaList_SiList::CreateList(static_cast<KORFeature*>(implementation)->GetDocument(), iName, iType);
  }
};
} // namespace

KORImplementClass(KORSiLaListFactory, CodeExtension, KORExtensionAdapter, Simulation)
KORImplementTIE(KORISiListFactory, KORSiLaListFactory)

namespace
{
struct KORSiLaListRegistration
{
  KORSiLaListRegistration()
  {
    KORFeatureExtension::Register<KORSiLaList_SiList>(KORSiLaList_SiList::LateType, KORISiList::MetaObject());
    KORDictionary::Instance().AddLateTypeExtension(
      "KORFeature", KORISiListFactory::MetaObject(),
      [](KORBaseUnknown* iObject) -> KORExtensionAdapter* { return new KORSiLaListFactory(iObject); });
  }
};
const KORSiLaListRegistration SiLaListRegistration;
} // namespace

KORSiLaList_SiList::KORSiLaList_SiList(KORFeature* iFeature) : KORFeatureExtension(iFeature) {}

KORSiLaList_SiList::~KORSiLaList_SiList() = default;

KORISiList* KORSiLaList_SiList::CreateList(KORFeatureDocument* iDocument, const KORUnicodeString& iName, int iType)
{
  if (!iDocument)
    return nullptr;
  KORFeature* feature = iDocument->CreateFeature(LateType, iName.ConvertToChar());
  if (!feature)
    return nullptr;
  feature->AddAttribute(KORSiLaObjects, tk_specobject, 1);
  feature->AddAttribute(KORSiLaType, tk_integer, 0);
  feature->AddAttribute(KORSiLaRebuildMark, tk_integer, 0);
  feature->AddAttribute(KORSiLaComplementary, tk_specobject, 0);
  feature->SetInteger(KORSiLaKey(feature, KORSiLaType), iType, 0);
  KORISiList_var list(static_cast<KORBaseUnknown*>(feature));
  KORISiList* answer = list;
  if (answer)
    answer->AddRef();
  return answer;
}

void KORSiLaList_SiList::GetListOfObjects(KORListValKORBaseUnknown_var& oObjects)
{
  oObjects.RemoveAll();
  KORFeature* feature = GetFeature();
  const KORISpecAttrKey_var key = KORSiLaKey(feature, KORSiLaObjects);
  const int count = feature->GetListSize(key);
  for (int i = 1; i <= count; ++i)
  {
    KORISpecObject* object = feature->GetSpecObject(key, i);
    if (!object)
      continue;
    // A deleted object is no longer one of the list's.
    if (!object->IsNull())
      oObjects.Append(KORBaseUnknown_var(object));
    object->Release();
  }
}

KORUnicodeString KORSiLaList_SiList::GetListName() { return GetFeature()->GetName(); }

void KORSiLaList_SiList::SetListName(const KORUnicodeString& iName) { GetFeature()->SetName(iName); }

int KORSiLaList_SiList::GetRebuildMark()
{
  return static_cast<int>(GetFeature()->GetInteger(KORSiLaKey(GetFeature(), KORSiLaRebuildMark), 0));
}

void KORSiLaList_SiList::SetRebuildMark(int iMark)
{
  GetFeature()->SetInteger(KORSiLaKey(GetFeature(), KORSiLaRebuildMark), iMark, 0);
}

KORISiList* KORSiLaList_SiList::GetComplementaryList()
{
  KORISpecObject* object = GetFeature()->GetSpecObject(KORSiLaKey(GetFeature(), KORSiLaComplementary), 0);
  if (!object)
    return nullptr;
  KORISiList_var list(static_cast<KORBaseUnknown*>(object));
  object->Release();
  KORISiList* answer = list;
  if (answer)
    answer->AddRef();
  return answer;
}

void KORSiLaList_SiList::SetComplementaryList(KORISiList* iList)
{
  KORISpecObject_var object(static_cast<KORBaseUnknown*>(iList));
  GetFeature()->SetSpecObject(KORSiLaKey(GetFeature(), KORSiLaComplementary), object, 0);
}

int KORSiLaList_SiList::GetListType()
{
  return static_cast<int>(GetFeature()->GetInteger(KORSiLaKey(GetFeature(), KORSiLaType), 0));
}

int KORSiLaList_SiList::AddObject(KORBaseUnknown* iObject, int iIndex, int iValidate)
{
  KORISpecObject_var object(iObject);
  KORFeature* feature = GetFeature();
  const KORISpecAttrKey_var key = KORSiLaKey(feature, KORSiLaObjects);
  if (!object || !key || object->GetImpl(0) == feature)
    return 0;
  const int count = feature->GetListSize(key);
  if (iIndex <= 0 || iIndex > count)
  {
    if (!feature->SetSpecObject(key, object, count + 1))
      return 0;
  }
  else
  {
    // Moves the later objects down by one, then puts the new one in place.
    std::vector<KORISpecObject_var> later;
    for (int i = iIndex; i <= count; ++i)
    {
      KORISpecObject* held = feature->GetSpecObject(key, i);
      later.emplace_back(held);
      if (held)
        held->Release();
    }
    feature->SetSpecObject(key, object, iIndex);
    for (size_t i = 0; i < later.size(); ++i)
      feature->SetSpecObject(key, later[i], iIndex + 1 + static_cast<int>(i));
  }
  NotifyModified(iValidate);
  return 1;
}

int KORSiLaList_SiList::RemoveObject(int iIndex, int iValidate)
{
  if (!GetFeature()->RemoveListValue(KORSiLaKey(GetFeature(), KORSiLaObjects), iIndex))
    return 0;
  NotifyModified(iValidate);
  return 1;
}

void KORSiLaList_SiList::NotifyModified(int iValidate)
{
  GetCallbackManager()->DispatchCallbacks(iValidate ? ModifyNotification : ModifyNoValidateNotification, nullptr,
                                          static_cast<KORFeatureExtension*>(this));
}
