#ifndef KORPointSetCount_h
#define KORPointSetCount_h

#include "KORMathSetOfPointsND.h"

// Points of a set, -1 for no set, so that a missing set never matches the count of another.
inline long PointCountOf(const KORMathSetOfPointsND* iSet) { return iSet ? iSet->GetNumberOfPoints() : -1; }

#endif
