#ifndef KORGviQuery_h
#define KORGviQuery_h

#include "KORDictionary.h"

// An interface of an object with a reference of its own: the object's own answer, else one of the
// extensions of its implementation's type (geometric objects leave their extensions to the
// dictionary); null when neither answers.
template <class Itf>
Itf* KORGviQuery(KORBaseUnknown* iObject, const IID& iIID)
{
  if (!iObject)
    return nullptr;
  void* answer = nullptr;
  if (SUCCEEDED(iObject->QueryInterface(iIID, &answer)) && answer)
    return static_cast<Itf*>(answer);
  KORBaseUnknown* implementation = iObject->GetImpl();
  if (FAILED(KORDictionary::Instance().QueryExtension(implementation ? implementation : iObject, iIID, &answer)))
    return nullptr;
  return static_cast<Itf*>(answer);
}

#endif
