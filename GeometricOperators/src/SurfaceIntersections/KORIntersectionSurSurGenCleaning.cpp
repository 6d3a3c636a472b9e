// Cleaning of the solutions, indexes and confused faces (owner: ssclean).
#include "KORIntersectionSurSurGen.h"

long KORIntersectionSurSurGen::CleanSolutions() { return 0; }

void KORIntersectionSurSurGen::ComputeIndexes() {}

void KORIntersectionSurSurGen::ComputeConfusedFaces() {}
