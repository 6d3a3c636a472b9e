#ifndef KORPasteOlvServices_h
#define KORPasteOlvServices_h

#include "KORBaseUnknown_var.h"
#include "KORDictionary.h"
#include "KORIConvertEntity.h"
#include "KORRawCollint.h"

#include <initializer_list>
#include <string>

// What the converters ask of the conversion services, in one place: the feature named after its
// element, and the element's final output (status as GenerateOutputOlvNuv takes it).
void KORPasteOlvName(const KORBaseUnknown_var& iFeature, const std::string& iName);
// Registers the converter that iCreate makes as the KORIConvertEntity of each late type; answers 0.
int KORPasteOlvRegister(std::initializer_list<const char*> iLateTypes,
                        KORDictionary::KORObjectExtensionFactory iCreate);

// A new reference handed over to a handle.
inline KORBaseUnknown_var KORPasteOlvHeld(KORBaseUnknown* iCreated)
{
  KORBaseUnknown_var held(iCreated);
  if (iCreated)
    iCreated->Release();
  return held;
}

// The converter of a legacy element: oBound tells whether the element has an object at all; the
// handle is null when that object converts nothing.
KORIConvertEntity_var KORPasteOlvConverterOf(int iElement, bool& oBound);
// The same object (both given).
bool KORPasteOlvSame(const KORBaseUnknown* iFirst, const KORBaseUnknown* iSecond);

void KORPasteOlvOutput(int iModel, KORBaseUnknown* iPart, const KORBaseUnknown_var& iFeature, int iElement,
                       const KORRawCollint& iFailed, int iStatus);

#endif
