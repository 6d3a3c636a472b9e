#include "KORCSGSurface.h"

KORImplementClass(KORCSGSurface, DataExtension, KORCSGExternalDatum, FromSolidOlvtoPart)

KORCSGSurface::KORCSGSurface(int iJele, KORCSGSolid* iSolid) : KORCSGExternalDatum(iJele, iSolid) {}

KORCSGSurface::KORCSGSurface(int iJele, KORCSGSolid* iSolid, int iElement)
  : KORCSGExternalDatum(iJele, iSolid, iElement)
{
}

KORCSGSurface::~KORCSGSurface() = default;
