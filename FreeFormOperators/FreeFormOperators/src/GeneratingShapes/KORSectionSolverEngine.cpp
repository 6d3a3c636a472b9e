#include "KORSectionSolverEngine.h"

void KORSectionSolverEngine::SetOrientations(long*) {}
void KORSectionSolverEngine::SetBreakInfo(KORBreakInfo*) {}
