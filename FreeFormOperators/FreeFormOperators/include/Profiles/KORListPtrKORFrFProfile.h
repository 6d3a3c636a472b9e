#ifndef KORListPtrKORFrFProfile_h
#define KORListPtrKORFrFProfile_h

#include "KORListOfPtr.h"

KORDeclareListPtr(KORFrFProfile);

#endif
