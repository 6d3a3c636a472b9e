#ifndef KORVABinding_h
#define KORVABinding_h

#include "KORSysTypes.h"

class KORBaseUnknown;
class KORImplementationKORVA;

// The element number and the model number of a legacy object: an object of a legacy element, or an
// interface or extension that resolves to one (GetImpl); 0 for anything else.
int GetKORVAJele(const KORBaseUnknown* iObject);
int GetKORVAMnum(const KORBaseUnknown* iObject);
// The legacy element's object that iObject resolves to, null for anything else.
const KORImplementationKORVA* GetKORVAObject(const KORBaseUnknown* iObject);

// The element's object asked for an interface by name or identifier: a new reference for the caller,
// or null for an unknown (or erased) element or an interface it does not answer. iFlag is passed as
// the callers give it (1) and not used.
KORBaseUnknown* KORVABindInterface(const int& iElement, const char* iInterfaceName, const int& iFlag);
KORBaseUnknown* KORVABindInterface(const int& iElement, const IID& iInterfaceId, const int& iFlag);

#endif
