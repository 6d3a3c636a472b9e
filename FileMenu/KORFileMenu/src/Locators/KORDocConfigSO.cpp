#include "KORDocConfigSO.h"

#include "KORDictionary.h"
#include "KORVAConfigureDocLocator.h"
#include "SearchOrder.h"
#include "TIE_KORVAConfigureDocLocator.h"

const KORMetaClass* KORDocConfigSO::MetaObject()
{
  static const KORMetaClass* const meta =
    fct_RetrieveMetaObject("KORDocConfigSO", CacheExtension, KORBaseUnknown::MetaObject(), "File_SearchOrder", "FileMenu");
  return meta;
}

const IID& KORDocConfigSO::ClassId() { return MetaObject()->GetClassId(); }

const char* KORDocConfigSO::ClassName() { return MetaObject()->GetClassName(); }

const KORMetaClass* KORDocConfigSO::GetMetaObject() const { return MetaObject(); }

KORBaseUnknown* KORDocConfigSO::CreateItself() { return new KORDocConfigSO; }

HRESULT KORDocConfigSO::ConfigureDocLocator()
{
  // The dialog lives on its own and ends itself.
  new SearchOrder();
  return S_OK;
}

KORImplementTIE(KORVAConfigureDocLocator, KORDocConfigSO)

namespace
{
const KORFillDictionary docConfigSORegistration(KORDocConfigSO::ClassId(), CLSID_KORMetaClass,
                                                KORDocConfigSO::MetaObject(), KORVAConfigureDocLocator::MetaObject());
const int docConfigSOLateType =
  (KORDictionary::Instance().AddLateTypeExtension("File_SearchOrder", KORVAConfigureDocLocator::MetaObject(),
                                                  &KORDocConfigSO::CreateItself),
   0);
} // namespace
