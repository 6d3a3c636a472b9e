#include "KORMetaClass.h"

#include <cstring>

KORMetaClass::KORMetaClass(const IID* iClassId, const char* iClassName, const KORMetaClass* iBaseMeta,
                           const KORMetaClass* iExtensionMeta, ENUMTypeOfClass iTypeOfClass)
  : _classId(iClassId ? *iClassId : IID{}), _className(iClassName ? iClassName : ""), _baseMeta(iBaseMeta),
    _extensionMeta(iExtensionMeta), _typeOfClass(iTypeOfClass)
{
}

KORMetaClass::~KORMetaClass() = default;

const IID& KORMetaClass::GetClassId() const { return _classId; }
const char* KORMetaClass::IsA() const { return _className.c_str(); }
const char* KORMetaClass::GetClassName() const { return _className.c_str(); }
const KORMetaClass* KORMetaClass::GetBaseMetaObject() const { return _baseMeta; }
const KORMetaClass* KORMetaClass::GetExtensionMetaObject() const { return _extensionMeta; }
ENUMTypeOfClass KORMetaClass::GetTypeOfClass() const { return _typeOfClass; }

void KORMetaClass::SetFWname(const char* iFrameworkName) { _frameworkName = iFrameworkName ? iFrameworkName : ""; }
const char* KORMetaClass::GetFWname() const { return _frameworkName.c_str(); }

int KORMetaClass::IsAKindOf(const IID& iClassId) const
{
  for (const KORMetaClass* meta = this; meta; meta = meta->_baseMeta)
  {
    if (meta->_classId == iClassId)
      return 1;
    if (meta->_extensionMeta && meta->_extensionMeta->IsAKindOf(iClassId))
      return 1;
  }
  return 0;
}

int KORMetaClass::IsAKindOf(const char* iClassName) const
{
  if (!iClassName)
    return 0;
  for (const KORMetaClass* meta = this; meta; meta = meta->_baseMeta)
  {
    if (meta->_className == iClassName)
      return 1;
    if (meta->_extensionMeta && meta->_extensionMeta->IsAKindOf(iClassName))
      return 1;
  }
  return 0;
}
