#include "KORITRQFittingAddin.h"

#include "KORDictionary.h"

// Identifiers fixed by the workbench's published interfaces, not derived from the names.
const IID IID_KORITRQFittingAddin = {0x879B0B99, 0x8AB7, 0x0000, {0x02, 0x80, 0x03, 0x0B, 0x09, 0x00, 0x00, 0x00}};

const KORMetaClass* KORITRQFittingAddin::MetaObject()
{
  static const KORMetaClass* meta = KORCreateInterfaceMetaObject(IID_KORITRQFittingAddin, "KORITRQFittingAddin",
                                                                 KORIWorkbenchAddin::MetaObject(), "FittingSimulation");
  return meta;
}
const IID& KORITRQFittingAddin::ClassId() { return MetaObject()->GetClassId(); }
const char* KORITRQFittingAddin::ClassName() { return MetaObject()->IsA(); }
static const KORFillDictionary KORRegistrationKORITRQFittingAddin(IID_KORITRQFittingAddin, CLSID_KORMetaClass,
                                                                   KORITRQFittingAddin::MetaObject());
