#ifndef KORListPtrConstrainedSetOfSurParams_h
#define KORListPtrConstrainedSetOfSurParams_h

#include "KORListOfPtr.h"

// Ordered list of constrained sets of a reflection line, ranked from 1.
KORDeclareListPtr(ConstrainedSetOfSurParams);

#endif
