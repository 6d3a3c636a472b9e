#ifndef KORListPtrKORExtruded_h
#define KORListPtrKORExtruded_h

#include "KORListOfPtr.h"

KORDeclareListPtr(KORExtruded);

#endif
