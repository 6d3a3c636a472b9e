#ifndef KORListPtrKORSurParam_h
#define KORListPtrKORSurParam_h

#include "KORListOfPtr.h"

KORDeclareListPtr(KORSurParam);

#endif
