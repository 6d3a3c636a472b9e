// Run and rejection steps of the generic surface/surface intersection (owner: ssrun).
#include "KORIntersectionSurSurGen.h"

int KORIntersectionSurSurGen::Run()
{
  Reset();
  Run2();
  ShowRunForDebug();
  BeginningPoint();
  BeginningCurve();
  BeginningSurface();
  return 0;
}

void KORIntersectionSurSurGen::Run2() {}

long KORIntersectionSurSurGen::IsIntersecting() { return 1; }

void KORIntersectionSurSurGen::ComputeBorderPoints() {}

long KORIntersectionSurSurGen::CheckInfiniteSurface(long) { return 0; }
