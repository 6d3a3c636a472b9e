#ifndef KORListPtrKORTOVAttribute_h
#define KORListPtrKORTOVAttribute_h

#include "KORListOfPtr.h"

KORDeclareListPtr(KORTOVAttribute);

#endif
