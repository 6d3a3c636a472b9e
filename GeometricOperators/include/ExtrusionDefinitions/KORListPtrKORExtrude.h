#ifndef KORListPtrKORExtrude_h
#define KORListPtrKORExtrude_h

#include "KORListOfPtr.h"

KORDeclareListPtr(KORExtrude);

#endif
