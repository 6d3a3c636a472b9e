#ifndef KORListPtrKORMacroPoint_h
#define KORListPtrKORMacroPoint_h

#include "KORListOfPtr.h"

KORDeclareListPtr(KORMacroPoint);

#endif
