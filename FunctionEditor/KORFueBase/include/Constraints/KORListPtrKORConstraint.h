#ifndef KORListPtrKORConstraint_h
#define KORListPtrKORConstraint_h

#include "KORListOfPtr.h"

// The constraints of a piece (ranked from 1); the piece owns the list and the constraints in it.
KORDeclareListPtr(KORConstraint);

#endif
