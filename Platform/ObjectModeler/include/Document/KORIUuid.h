#ifndef KORIUuid_h
#define KORIUuid_h

#include "KORInterfaceMacros.h"
#include "_SEQUENCE_octet.h"

extern const IID IID_KORIUuid;

// The identifier that stays with a document through its files.
class KORIUuid : public KORBaseUnknown
{
  KORDeclareInterface(KORIUuid)

public:
  virtual _SEQUENCE_octet GetUuid() const = 0;
};

KORDeclareHandler(KORIUuid, KORBaseUnknown);

#endif
