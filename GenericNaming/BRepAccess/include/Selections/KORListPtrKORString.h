#ifndef KORListPtrKORString_h
#define KORListPtrKORString_h

#include "KORListOfPtr.h"
#include "KORString.h"

// Pointer list of strings; the selections hand out such lists with new strings, which the caller
// deletes together with the list.
KORDeclareListPtr(KORString);

#endif
