#ifndef KORListPtrKORPointOnEdgeCurve_h
#define KORListPtrKORPointOnEdgeCurve_h

#include "KORListOfPtr.h"

KORDeclareListPtr(KORPointOnEdgeCurve);

#endif
