#ifndef KORBrpHost_h
#define KORBrpHost_h

// What the naming graph asks of the host's object model: octet sequences, identities, identifiers of
// linkable objects, naming contexts and the naming state of generic-named objects. Every call to the
// host goes through here.

#include "KORBaseUnknown.h"
#include "_SEQUENCE_octet.h"

#include <cstddef>

class KORINamingContext;

// Octet sequences.
size_t KORBrpOctetCount(const _SEQUENCE_octet& iOctets);
const unsigned char* KORBrpOctetData(const _SEQUENCE_octet& iOctets);
void KORBrpOctetAssign(_SEQUENCE_octet& oOctets, const unsigned char* iData, size_t iCount);
bool KORBrpOctetEqual(const _SEQUENCE_octet& iLeft, const _SEQUENCE_octet& iRight);

// The identity of an object (its implementation), with one reference taken; null for null.
KORBaseUnknown* KORBrpIdentity(KORBaseUnknown* iObject);

// The identifier of a linkable object: false when the object is not linkable; oUuid tells whether the
// identifier holds a UUID.
bool KORBrpGetIdentifier(KORBaseUnknown* iObject, _SEQUENCE_octet& oIdentifier, bool& oUuid);

// The object of an identifier in a naming context, asked for an interface by name; one reference
// taken, or null.
KORBaseUnknown* KORBrpContextObject(KORINamingContext* iContext, const _SEQUENCE_octet& iIdentifier,
                                    const char* iInterfaceName);
void KORBrpContextCreateIndex(KORINamingContext* iContext);
void KORBrpContextUnsetIndex(KORINamingContext* iContext);

// Naming state of an associated object: 0 enters a scope, 1 leaves it, 2 disposed of for good.
void KORBrpTellNamingState(KORBaseUnknown* iObject, int iState);

#endif
