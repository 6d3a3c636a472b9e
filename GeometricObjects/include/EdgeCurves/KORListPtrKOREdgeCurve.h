#ifndef KORListPtrKOREdgeCurve_h
#define KORListPtrKOREdgeCurve_h

#include "KORListOfPtr.h"

KORDeclareListPtr(KOREdgeCurve);

#endif
