#ifndef KORListPtrKORPrimaryFunction_h
#define KORListPtrKORPrimaryFunction_h

// The pieces of a function, in order of their starts.
#include "KORFEListTypes.h"

#endif
