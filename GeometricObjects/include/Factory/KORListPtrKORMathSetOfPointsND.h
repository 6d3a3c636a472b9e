#ifndef KORListPtrKORMathSetOfPointsND_h
#define KORListPtrKORMathSetOfPointsND_h

#include "KORListOfPtr.h"

KORDeclareListPtr(KORMathSetOfPointsND);

#endif
