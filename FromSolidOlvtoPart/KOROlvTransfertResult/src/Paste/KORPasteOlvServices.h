#ifndef KORPasteOlvServices_h
#define KORPasteOlvServices_h

#include "KORBaseUnknown_var.h"
#include "KORDictionary.h"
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

void KORPasteOlvOutput(int iModel, KORBaseUnknown* iPart, const KORBaseUnknown_var& iFeature, int iElement,
                       const KORRawCollint& iFailed, int iStatus);

#endif
