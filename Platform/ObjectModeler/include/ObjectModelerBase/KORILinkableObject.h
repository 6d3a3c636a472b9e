#ifndef KORILinkableObject_h
#define KORILinkableObject_h

#include "KORInterfaceMacros.h"
#include "_SEQUENCE_octet.h"

extern const IID IID_KORILinkableObject;

// An object a document can find again from its identifier: a tag octet, then its id (9 and four
// octets for the features and the cells of this system).
class KORILinkableObject : public KORBaseUnknown
{
  KORDeclareInterface(KORILinkableObject)

public:
  // oHoldsUuid: whether the identifier is a UUID (never, here).
  virtual void GetIdentifier(_SEQUENCE_octet& oIdentifier, bool& oHoldsUuid) const = 0;
};

KORDeclareHandler(KORILinkableObject, KORBaseUnknown);

#endif
