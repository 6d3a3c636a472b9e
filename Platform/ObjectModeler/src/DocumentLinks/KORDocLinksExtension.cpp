#include "KORDocLinksExtension.h"

#include "KORDictionary.h"
#include "KORFeature.h"
#include "KORFeatureDocument.h"
#include "KORIDocEvents.h"
#include "KORIDocLinks.h"
#include "KORIPointedSymbols.h"
#include "KORListValKORBaseUnknown_var.h"
#include "KORListValKORUnicodeString.h"
#include "KORListVal_SEQUENCE_octet.h"
#include "KORRawCollint.h"
#include "KORSymbolProperty.h"
#include "TIE_KORIDocEvents.h"
#include "TIE_KORIDocLinks.h"
#include "TIE_KORIPointedSymbols.h"

KORImplementClass(KORDocLinksExtension, CodeExtension, KORExtensionAdapter, ObjectModeler)
KORImplementTIE(KORIDocLinks, KORDocLinksExtension)
KORImplementTIE(KORIPointedSymbols, KORDocLinksExtension)
KORImplementTIE(KORIDocEvents, KORDocLinksExtension)

namespace
{
KORExtensionAdapter* KORMakeDocLinksExtension(KORBaseUnknown* iDocument) { return new KORDocLinksExtension(iDocument); }

const int docLinksRegistration = []
{
  KORDictionary& dictionary = KORDictionary::Instance();
  dictionary.AddLateTypeExtension("KORFeatureDocument", KORIDocLinks::MetaObject(), &KORMakeDocLinksExtension);
  dictionary.AddLateTypeExtension("KORFeatureDocument", KORIPointedSymbols::MetaObject(), &KORMakeDocLinksExtension);
  dictionary.AddLateTypeExtension("KORFeatureDocument", KORIDocEvents::MetaObject(), &KORMakeDocLinksExtension);
  return 0;
}();
} // namespace

HRESULT KORDocLinksExtension::ListLinks(KORListValKORUnicodeString& oNames, KORListVal_SEQUENCE_octet& oStorageNames,
                                        KORRawCollint& oFlags)
{
  auto* document = static_cast<KORFeatureDocument*>(GetExtendedObject());
  KORListValKORBaseUnknown_var members;
  document->ListMembersHere(nullptr, members);
  for (const KORBaseUnknown_var& member : members)
  {
    auto* feature = static_cast<KORFeature*>(member.GetPointer());
    CORBAAny storage;
    _SEQUENCE_octet storageName;
    if (feature->GetProperty("KORLinkStorageName", storage) != S_OK || !storage.Get(storageName))
      continue;
    CORBAAny flag;
    long flagValue = 0;
    if (feature->GetProperty("KORLinkFlag", flag) == S_OK)
      flag.Get(flagValue);
    oNames.Append(feature->GetName());
    oStorageNames.Append(storageName);
    oFlags.Append(static_cast<int>(flagValue));
  }
  return S_OK;
}

HRESULT KORDocLinksExtension::ListSymbolProperties(KORListValKORBaseUnknown_var& oProperties)
{
  auto* document = static_cast<KORDocument*>(GetExtendedObject());
  for (const std::string& name : KORSymbolProperty::ListSets(*document))
  {
    KORBaseUnknown* property = new KORSymbolProperty(document, name);
    oProperties.Append(KORBaseUnknown_var(property));
    property->Release();
  }
  return S_OK;
}

int KORDocLinksExtension::GetSymbolProperty(const _SEQUENCE_octet& iStorageName, KORISymbolProperty_var& oProperty)
{
  auto* document = static_cast<KORDocument*>(GetExtendedObject());
  const std::string name = KORSymbolProperty::FindSet(*document, iStorageName);
  if (name.empty())
  {
    oProperty = nullptr;
    return 1;
  }
  auto* property = new KORSymbolProperty(document, name);
  oProperty = KORISymbolProperty_var(static_cast<KORISymbolProperty*>(property));
  property->Release();
  return 0;
}
