#ifndef KORListPtrKORCldCell_h
#define KORListPtrKORCldCell_h

#include "KORListOfPtr.h"

KORDeclareListPtr(KORCldCell);

#endif
