#include "KORImplementationKORVA.h"

#include "KORClassMacros.h"
#include "KORDictionary.h"

#include <cstring>

namespace
{
constexpr const char* kLegacyFramework = "ObjectModelerKORVA";
}

const KORMetaClass* KORImplementationKORVA::MetaObject()
{
  static const KORMetaClass* meta =
    fct_RetrieveMetaObject("KORImplementationKORVA", Implementation, KORBaseUnknown::MetaObject(), "KORNull",
                           kLegacyFramework);
  return meta;
}

const IID& KORImplementationKORVA::ClassId() { return MetaObject()->GetClassId(); }

const char* KORImplementationKORVA::ClassName() { return MetaObject()->GetClassName(); }

const KORMetaClass* KORImplementationKORVA::ElementMetaObject()
{
  static const KORMetaClass* meta =
    fct_RetrieveMetaObject("KORElement", Implementation, MetaObject(), "KORNull", kLegacyFramework);
  return meta;
}

KORImplementationKORVA::KORImplementationKORVA(int iModel, int iElement, const char* iLateType)
  : _model(iModel), _element(iElement)
{
  const bool element = iLateType && std::strncmp(iLateType, "KOR_", 4) == 0;
  _meta = fct_RetrieveMetaObject(iLateType ? iLateType : "KORElement", Implementation,
                                 element ? ElementMetaObject() : MetaObject(), "KORNull", kLegacyFramework);
}

KORImplementationKORVA::~KORImplementationKORVA() = default;

HRESULT KORImplementationKORVA::QueryInterface(const IID& iIID, void** oPPV)
{
  HRESULT own = KORBaseUnknown::QueryInterface(iIID, oPPV);
  if (SUCCEEDED(own) || !oPPV)
    return own;
  return KORDictionary::Instance().QueryExtension(this, iIID, oPPV);
}
