#ifndef KORListPtrKORSurface_h
#define KORListPtrKORSurface_h

#include "KORListOfPtr.h"

KORDeclareListPtr(KORSurface);

#endif
