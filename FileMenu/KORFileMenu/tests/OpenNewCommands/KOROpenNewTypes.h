#ifndef KOROpenNewTypes_h
#define KOROpenNewTypes_h

#include "KORDictionary.h"
#include "KORMetaClass.h"

// The document types the Open and New commands are tested with, registered once per process as the
// applications would: the types with an editor, and those that can be created (with a type alias).
inline void KORRegisterOpenNewTypes()
{
  static const bool registered = [] {
    static const IID editorId{0x6b0e1a01, 0x1, 0x1, {1, 2, 3, 4, 5, 6, 7, 8}};
    static const IID aliasId{0x6b0e1a02, 0x1, 0x1, {1, 2, 3, 4, 5, 6, 7, 8}};
    static const KORMetaClass editor(&editorId, "KORIEditor", nullptr, nullptr, Interface);
    static const KORMetaClass alias(&aliasId, "KORIDocAlias", nullptr, nullptr, Interface);
    KORDictionary::KORExtensionFactory none = []() -> KORBaseUnknown* { return nullptr; };
    for (const char* type : {"Part", "KORDocument", "KORPart", "KORProduct", "asm", "bmp", "catalog", "dxf", "igs",
                             "jpg", "library", "model", "step", "tif", "KORExchangeTest"})
      KORDictionary::Instance().AddLateTypeExtension(type, &editor, none);
    for (const char* type : {"Part", "asm", "3dmap", "CatalogDocument", "cgr", "Drawing", "ProductStructureDesign"})
      KORDictionary::Instance().AddLateTypeExtension(type, &alias, none);
    return true;
  }();
  (void)registered;
}

#endif
