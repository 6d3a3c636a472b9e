#include "KORIFileMenuMethodsImpl.h"

#include "KORDictionary.h"
#include "KORIFileMenuMethods.h"
#include "TIE_KORIFileMenuMethods.h"

#include <cstring>

KORImplementClass(KORIFileMenuMethodsImpl, CacheExtension, KORBaseUnknown, FileMenu)
KORImplementClass(KORSessionFileMenuMethods, CacheExtension, KORBaseUnknown, FileMenu)
KORImplementTIE(KORIFileMenuMethods, KORIFileMenuMethodsImpl)
KORImplementTIE(KORIFileMenuMethods, KORSessionFileMenuMethods)

KORBaseUnknown* KORIFileMenuMethodsImpl::CreateItself() { return new KORIFileMenuMethodsImpl; }

KORBaseUnknown* KORSessionFileMenuMethods::CreateItself()
{
  // One for the process: it keeps its adapter, which keeps it.
  static KORSessionFileMenuMethods* const methods = new KORSessionFileMenuMethods;
  methods->AddRef();
  return methods;
}

HRESULT KORSessionFileMenuMethods::QueryInterface(const IID& iIID, void** oPPV)
{
  if (!oPPV)
    return E_POINTER;
  if (iIID != IID_KORIFileMenuMethods)
    return KORBaseUnknown::QueryInterface(iIID, oPPV);
  if (!_adapter)
  {
    void* made = nullptr;
    const HRESULT result = KORBaseUnknown::QueryInterface(iIID, &made);
    if (FAILED(result))
      return result;
    _adapter = static_cast<KORBaseUnknown*>(made);
  }
  _adapter->AddRef();
  *oPPV = _adapter;
  return S_OK;
}

namespace
{
const int fileMenuMethodsLateTypes =
  (KORDictionary::Instance().AddLateTypeExtension("KORApplicationFrame", KORIFileMenuMethods::MetaObject(),
                                                  &KORIFileMenuMethodsImpl::CreateItself),
   KORDictionary::Instance().AddLateTypeExtension("KORSession", KORIFileMenuMethods::MetaObject(),
                                                  &KORSessionFileMenuMethods::CreateItself),
   0);
} // namespace
