#ifndef KORListPtrKORSaveDocEntry_h
#define KORListPtrKORSaveDocEntry_h

#include "KORListOfPtr.h"

// The entries of a Save All command, in the order of the session's documents (not owned by the list).
KORDeclareListPtr(KORSaveDocEntry);

#endif
