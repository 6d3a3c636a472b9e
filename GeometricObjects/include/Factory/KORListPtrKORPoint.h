#ifndef KORListPtrKORPoint_h
#define KORListPtrKORPoint_h

#include "KORListOfPtr.h"

KORDeclareListPtr(KORPoint);

#endif
