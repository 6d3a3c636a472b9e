#include "KORProjectionCrvSurMk2.h"

#include "KORGeoOpeThrow.h"

// The p-curves, distances and mappings of the solutions are not in this library yet (0x20001).

KORPCurve* KORProjectionCrvSurMk2::GetPCurve()
{
  KORGeoOpeThrowInputError(0x20001, "KORProjectionCrvSur");
  return nullptr;
}

double KORProjectionCrvSurMk2::GetDistance()
{
  KORGeoOpeThrowInputError(0x20001, "KORProjectionCrvSur");
  return 0.;
}

double KORProjectionCrvSurMk2::GetDistance(const KORPCurve*, const KORCrvLimits*) { return GetDistance(); }

void KORProjectionCrvSurMk2::GetMappingParam(KORCrvParam&, KORCrvParam&)
{
  KORGeoOpeThrowInputError(0x20001, "KORProjectionCrvSur");
}

KORMapX* KORProjectionCrvSurMk2::GetMapX()
{
  KORGeoOpeThrowInputError(0x20001, "KORProjectionCrvSur");
  return nullptr;
}

void KORProjectionCrvSurMk2::TestGetMapX(long, KORCurve*) { KORGeoOpeThrowInputError(0x20001, "KORProjectionCrvSur"); }
