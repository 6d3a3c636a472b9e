#include "KORCSGVolume.h"

KORImplementClass(KORCSGVolume, DataExtension, KORCSGExternalDatum, FromSolidOlvtoPart)

KORCSGVolume::KORCSGVolume(int iJele, KORCSGSolid* iSolid) : KORCSGExternalDatum(iJele, iSolid) {}

KORCSGVolume::~KORCSGVolume() = default;
