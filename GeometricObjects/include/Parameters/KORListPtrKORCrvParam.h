#ifndef KORListPtrKORCrvParam_h
#define KORListPtrKORCrvParam_h

#include "KORListOfPtr.h"

KORDeclareListPtr(KORCrvParam);

#endif
