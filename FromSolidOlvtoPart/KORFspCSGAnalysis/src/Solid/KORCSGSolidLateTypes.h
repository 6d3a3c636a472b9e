#ifndef KORCSGSolidLateTypes_h
#define KORCSGSolidLateTypes_h

#include "KORDictionary.h"
#include "KORFormat.h"
#include "KORICheckGeometry.h"
#include "KORIConvertEntity.h"
#include "KORINavigateProcedural.h"
#include "TIE_KORICheckGeometry.h"
#include "TIE_KORIConvertEntity.h"

#include <new>

// Registers a converted-solid class as the extension of a legacy solid's late type for the three
// interfaces it serves, and the two formats it converts to.
inline int KORCSGRegisterSolidLateType(const char* iLateType, KORDictionary::KORObjectExtensionFactory iFactory)
{
  KORFormat::RegisterFormat("KORVA_SPEC");
  KORFormat::RegisterFormat("KORVA_RESULT");
  KORDictionary& dictionary = KORDictionary::Instance();
  dictionary.AddLateTypeExtension(iLateType, KORIConvertEntity::MetaObject(), iFactory);
  dictionary.AddLateTypeExtension(iLateType, KORICheckGeometry::MetaObject(), iFactory);
  dictionary.AddLateTypeExtension(iLateType, KORINavigateProcedural::MetaObject(), iFactory);
  return 0;
}

// The adapters of the three interfaces for a converted-solid class, and its late type, registered when
// the library loads.
#define KORCSGServeSolidInterfaces(Class, LateType)                                                             \
  KORImplementTIE(KORIConvertEntity, Class)                                                                     \
  KORImplementTIE(KORICheckGeometry, Class)                                                                     \
  KORImplementTIE(KORINavigateProcedural, Class)                                                                \
  static const int KORCSGLateTypeRegistration##Class = KORCSGRegisterSolidLateType(LateType, &Class::CreateItself);

#endif
