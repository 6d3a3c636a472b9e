#ifndef KORListPtrKORITOVObject_h
#define KORListPtrKORITOVObject_h

#include "KORListOfPtr.h"

KORDeclareListPtr(KORITOVObject);

#endif
