#include "KORProjectionCrvSurMk2.h"

#include "KORGeoOpeThrow.h"

// The closed-form projection onto a plane is not in this library yet: the marching projects instead.
long KORProjectionCrvSurMk2::RunOnCanonicalProj() { return 0; }

bool KORProjectionCrvSurMk2::IsInDomain()
{
  KORGeoOpeThrowInputError(0x20001, "KORProjectionCrvSur");
  return false;
}

void KORProjectionCrvSurMk2::RunOnSingularities() { KORGeoOpeThrowInputError(0x20001, "KORProjectionCrvSur"); }
