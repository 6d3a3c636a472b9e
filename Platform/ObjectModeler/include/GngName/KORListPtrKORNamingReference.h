#ifndef KORListPtrKORNamingReference_h
#define KORListPtrKORNamingReference_h

#include "KORListOfPtr.h"

KORDeclareListPtr(KORNamingReference);

#endif
