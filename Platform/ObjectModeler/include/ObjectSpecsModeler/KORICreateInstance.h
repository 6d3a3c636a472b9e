#ifndef KORICreateInstance_h
#define KORICreateInstance_h

#include "KORInterfaceMacros.h"

extern const IID IID_KORICreateInstance;

// Makes a new object of a class known by name (how a document rebuilds its features when it reads).
class KORICreateInstance : public KORBaseUnknown
{
  KORDeclareInterface(KORICreateInstance)

public:
  // S_OK and the new object in *oObject, or a failure code.
  virtual HRESULT CreateInstance(void** oObject) = 0;
};

KORDeclareHandler(KORICreateInstance, KORBaseUnknown);

#endif
