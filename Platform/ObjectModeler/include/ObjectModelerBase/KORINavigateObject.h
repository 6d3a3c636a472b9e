#ifndef KORINavigateObject_h
#define KORINavigateObject_h

#include "KORInterfaceMacros.h"

class KORListValKORBaseUnknown_var;
class KORListValKORUnicodeString;

extern const IID IID_KORINavigateObject;

// An object shown in a navigation graph: the texts that name it and the objects under it, both new
// lists owned by the caller.
class KORINavigateObject : public KORBaseUnknown
{
  KORDeclareInterface(KORINavigateObject)

public:
  virtual KORListValKORUnicodeString* GetIdentificators() = 0;
  virtual KORListValKORBaseUnknown_var* GetChildren() = 0;
};

KORDeclareHandler(KORINavigateObject, KORBaseUnknown);

#endif
