#ifndef KORListPtrKORCell_h
#define KORListPtrKORCell_h

#include "KORListOfPtr.h"

KORDeclareListPtr(KORCell);

#endif
