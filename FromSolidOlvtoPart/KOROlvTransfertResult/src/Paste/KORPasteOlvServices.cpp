#include "Paste/KORPasteOlvServices.h"

#include "KORIConvertEntity.h"
#include "KORIPrtPart.h"
#include "KORVABinding.h"
#include "KORISpecObject.h"
#include "KOROlvConversionServices.h"

void KORPasteOlvName(const KORBaseUnknown_var& iFeature, const std::string& iName)
{
  SetNameOnFeature(KORISpecObject_var(iFeature), KORUnicodeString(iName.c_str()), 0);
}

void KORPasteOlvOutput(int iModel, KORBaseUnknown* iPart, const KORBaseUnknown_var& iFeature, int iElement,
                       const KORRawCollint& iFailed, int iStatus)
{
  GenerateOutputOlvNuv(iModel, KORIPrtPart_var(iPart), KORISpecObject_var(iFeature), iElement, iFailed, 0, iStatus);
}

int KORPasteOlvRegister(std::initializer_list<const char*> iLateTypes,
                        KORDictionary::KORObjectExtensionFactory iCreate)
{
  for (const char* lateType : iLateTypes)
    KORDictionary::Instance().AddLateTypeExtension(lateType, KORIConvertEntity::MetaObject(), iCreate);
  return 0;
}

KORIConvertEntity_var KORPasteOlvConverterOf(int iElement, bool& oBound)
{
  KORBaseUnknown* object = KORVABindInterface(iElement, "KORBaseUnknown", 1);
  oBound = object != nullptr;
  const KORIConvertEntity_var converter(object);
  if (object)
    object->Release();
  return converter;
}

bool KORPasteOlvSame(const KORBaseUnknown* iFirst, const KORBaseUnknown* iSecond)
{
  return iFirst && iSecond && (iFirst == iSecond || iFirst->IsEqual(iSecond));
}
