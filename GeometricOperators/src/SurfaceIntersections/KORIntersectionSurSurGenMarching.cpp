// Marching steps of the generic surface/surface intersection (owner: ssrun).
#include "KORIntersectionSurSurGen.h"

void KORIntersectionSurSurGen::MultiMarching() {}

void KORIntersectionSurSurGen::SingleComponentMarching(KORSurSurResultPoint*) {}

void KORIntersectionSurSurGen::ComputeMarchingTangent(const double*, long& oStatus, double*) { oStatus = 0; }
