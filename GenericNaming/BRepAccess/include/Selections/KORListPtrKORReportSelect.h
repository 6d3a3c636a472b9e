#ifndef KORListPtrKORReportSelect_h
#define KORListPtrKORReportSelect_h

#include "KORListOfPtr.h"

// Pointer list of selections; it does not own them.
KORDeclareListPtr(KORReportSelect);

#endif
