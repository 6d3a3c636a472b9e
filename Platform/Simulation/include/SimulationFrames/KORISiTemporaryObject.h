#ifndef KORISiTemporaryObject_h
#define KORISiTemporaryObject_h

#include "KORInterfaceMacros.h"

extern const IID IID_KORISiTemporaryObject;

// An object made for a command that may still be given up: temporary (1) until the command keeps it
// (0). Removing its owner removes a temporary object with it.
class KORISiTemporaryObject : public KORBaseUnknown
{
  KORDeclareInterface(KORISiTemporaryObject)

public:
  virtual void SetTemporary(int iTemporary) = 0;
  virtual int IsTemporary() = 0;
};

KORDeclareHandler(KORISiTemporaryObject, KORBaseUnknown);

#endif
