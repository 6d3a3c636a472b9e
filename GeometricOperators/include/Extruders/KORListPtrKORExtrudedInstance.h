#ifndef KORListPtrKORExtrudedInstance_h
#define KORListPtrKORExtrudedInstance_h

#include "KORListOfPtr.h"

KORDeclareListPtr(KORExtrudedInstance);

#endif
