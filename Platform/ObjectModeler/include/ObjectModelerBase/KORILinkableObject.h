#ifndef KORILinkableObject_h
#define KORILinkableObject_h

#include "KORInterfaceMacros.h"
#include "_SEQUENCE_octet.h"

extern const IID IID_KORILinkableObject;

// The first octet of an identifier: the kind of object it names. The id that follows counts within
// its kind only (feature ids per document, B-rep tags per factory), so a document finds an object by
// its kind first and never takes one kind's id for another's.
enum KORLinkableKind : unsigned char
{
  KORLinkableFeature = 9,     // a feature of a document, then its id's four octets, low first
  KORLinkableBRepObject = 10  // a body or a cell of a B-rep, then its tag's four octets, low first
};

// An object a document can find again from its identifier: its kind octet, then its id.
class KORILinkableObject : public KORBaseUnknown
{
  KORDeclareInterface(KORILinkableObject)

public:
  // oHoldsUuid: whether the identifier is a UUID (never, here).
  virtual void GetIdentifier(_SEQUENCE_octet& oIdentifier, bool& oHoldsUuid) const = 0;
};

KORDeclareHandler(KORILinkableObject, KORBaseUnknown);

#endif
