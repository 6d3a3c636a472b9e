#ifndef KORListPtrKORMathFunctionX_h
#define KORListPtrKORMathFunctionX_h

#include "KORListOfPtr.h"

KORDeclareListPtr(KORMathFunctionX);

#endif
