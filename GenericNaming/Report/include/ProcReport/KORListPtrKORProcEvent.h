#ifndef KORListPtrKORProcEvent_h
#define KORListPtrKORProcEvent_h

#include "KORListOfPtr.h"

KORDeclareListPtr(KORProcEvent);

#endif
