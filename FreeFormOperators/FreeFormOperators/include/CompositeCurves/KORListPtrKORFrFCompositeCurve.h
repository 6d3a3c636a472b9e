#ifndef KORListPtrKORFrFCompositeCurve_h
#define KORListPtrKORFrFCompositeCurve_h

#include "KORListOfPtr.h"

KORDeclareListPtr(KORFrFCompositeCurve);

#endif
