#ifndef KORListPtrKORCurve_h
#define KORListPtrKORCurve_h

#include "KORListOfPtr.h"

KORDeclareListPtr(KORCurve);

#endif
