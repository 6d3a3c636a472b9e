#ifndef KORILinkableObject_h
#define KORILinkableObject_h

#include "KORInterfaceMacros.h"
#include "_SEQUENCE_octet.h"

class KORISymbolicLink;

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
  // The symbolic link that points to the object: a new reference, null when nothing serves one.
  virtual KORISymbolicLink* GetSymbolicLink() = 0;
  // The object that this one stands for asked for the interface named: a new reference, or null.
  virtual KORBaseUnknown* BindInterface(const char* iInterfaceName) = 0;
  // oHoldsUuid: whether the identifier is a UUID (never, here).
  virtual void GetIdentifier(_SEQUENCE_octet& oIdentifier, bool& oHoldsUuid) const = 0;
  // The document holding the object (not referenced), null when none.
  virtual KORBaseUnknown* GetDocument() const = 0;
  // The key of the object within its document's storage: empty when the identifier alone finds it.
  virtual _SEQUENCE_octet GetDocumentKey() const = 0;
  // How a link finds the document again; empty for the document in session.
  virtual _SEQUENCE_octet GetLocatorType() const = 0;
  virtual _SEQUENCE_octet GetAdditionalInfos() const = 0;
};

KORDeclareHandler(KORILinkableObject, KORBaseUnknown);

#endif
