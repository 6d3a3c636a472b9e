#ifndef KORListPtrKORCrvLimits_h
#define KORListPtrKORCrvLimits_h

#include "KORListOfPtr.h"

KORDeclareListPtr(KORCrvLimits);

#endif
