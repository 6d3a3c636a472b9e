#include "KORFileDescriptor.h"

#include "KORDictionary.h"

KORImplementClass(KORFileDescriptor, Implementation, KORBaseUnknown, ObjectModeler)

HRESULT KORFileDescriptor::QueryInterface(const IID& iIID, void** oPPV)
{
  const HRESULT own = KORBaseUnknown::QueryInterface(iIID, oPPV);
  if (SUCCEEDED(own) || own == E_POINTER)
    return own;
  return KORDictionary::Instance().QueryExtension(this, iIID, oPPV);
}
