#ifndef KORBrpLists_h
#define KORBrpLists_h

#include "KORListOfPtr.h"

// Pointer lists of the naming graph; they do not own what they point to.
KORDeclareListPtr(KORBrpObject);
KORDeclareListPtr(KORBrpScope);
KORDeclareListPtr(KORBaseUnknown);

#endif
