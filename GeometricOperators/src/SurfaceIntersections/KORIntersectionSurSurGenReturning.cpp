// Returning points of closed loops (owner: ssclean).
#include "KORIntersectionSurSurGen.h"

void KORIntersectionSurSurGen::ComputeReturningPoints() {}
