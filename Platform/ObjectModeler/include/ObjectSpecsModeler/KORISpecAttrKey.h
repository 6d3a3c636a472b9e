#ifndef KORISpecAttrKey_h
#define KORISpecAttrKey_h

#include "KORInterfaceMacros.h"

extern const IID IID_KORISpecAttrKey;

// The key of one attribute of a feature type: its name, kind and whether it is a list.
class KORISpecAttrKey : public KORBaseUnknown
{
  KORDeclareInterface(KORISpecAttrKey)

public:
  virtual const char* GetName() const = 0;
  virtual int GetKind() const = 0;
  virtual int IsList() const = 0;
};

KORDeclareHandler(KORISpecAttrKey, KORBaseUnknown);

#endif
