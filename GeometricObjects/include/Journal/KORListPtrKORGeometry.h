#ifndef KORListPtrKORGeometry_h
#define KORListPtrKORGeometry_h

#include "KORListOfPtr.h"

KORDeclareListPtr(KORGeometry);

#endif
