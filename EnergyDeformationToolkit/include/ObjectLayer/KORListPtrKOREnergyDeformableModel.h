#ifndef KORListPtrKOREnergyDeformableModel_h
#define KORListPtrKOREnergyDeformableModel_h

#include "KORListOfPtr.h"

// Ordered list of model pointers (ranks from 1); it owns nothing.
KORDeclareListPtr(KOREnergyDeformableModel);

#endif
