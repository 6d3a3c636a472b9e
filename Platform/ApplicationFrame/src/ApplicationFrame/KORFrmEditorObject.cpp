#include "KORFrmEditorObject.h"

#include "KORDictionary.h"

KORImplementClass(KORFrmEditorObject, Implementation, KORBaseUnknown, ApplicationFrame)

KORFrmEditorObject::KORFrmEditorObject() = default;

KORFrmEditorObject::~KORFrmEditorObject() = default;

HRESULT KORFrmEditorObject::QueryInterface(const IID& iIID, void** oPPV)
{
  if (!oPPV)
    return E_POINTER;
  if (SUCCEEDED(KORBaseUnknown::QueryInterface(iIID, oPPV)))
    return S_OK;
  for (const KORBaseUnknown_var& extension : _extensions)
  {
    if (SUCCEEDED(extension->QueryInterface(iIID, oPPV)))
      return S_OK;
  }
  void* made = nullptr;
  if (FAILED(KORDictionary::Instance().QueryLateType(IsA(), iIID, &made)) || !made)
    return E_NOINTERFACE;
  _extensions.emplace_back(static_cast<KORBaseUnknown*>(made));
  *oPPV = made;
  return S_OK;
}
