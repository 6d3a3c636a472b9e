#ifndef KORListPtrKORPCurve_h
#define KORListPtrKORPCurve_h

#include "KORListOfPtr.h"

KORDeclareListPtr(KORPCurve);

#endif
