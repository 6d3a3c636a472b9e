#ifndef KORListPtrKOREnergyDeformableComponent_h
#define KORListPtrKOREnergyDeformableComponent_h

#include "KORListOfPtr.h"

// Ordered list of component pointers (ranks from 1); it owns nothing.
KORDeclareListPtr(KOREnergyDeformableComponent);

#endif
