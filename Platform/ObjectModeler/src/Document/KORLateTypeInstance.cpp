#include "KORLateTypeInstance.h"

#include "KORDictionary.h"
#include "KORICreateInstance.h"

KORLateTypeMade KORMakeOfLateType(const char* iLateType, const IID& iKind, KORBaseUnknown*& oObject)
{
  oObject = nullptr;
  KORICreateInstance* factory = nullptr;
  if (KORDictionary::Instance().QueryLateType(iLateType, KORICreateInstance::ClassId(),
                                              reinterpret_cast<void**>(&factory)) != S_OK ||
      !factory)
    return KORLateTypeMade::None;
  void* made = nullptr;
  const HRESULT created = factory->CreateInstance(&made);
  factory->Release();
  auto* object = static_cast<KORBaseUnknown*>(made);
  if (created != S_OK || !object)
    return KORLateTypeMade::Failed;
  const KORMetaClass* meta = object->GetMetaObject();
  if (!meta || !meta->IsAKindOf(iKind) || object->GetImpl(0) != object)
  {
    object->Release();
    return KORLateTypeMade::OtherKind;
  }
  oObject = object;
  return KORLateTypeMade::Made;
}
