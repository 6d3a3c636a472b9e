#include "KORCSGFace.h"

KORImplementClass(KORCSGFace, DataExtension, KORCSGExternalDatum, FromSolidOlvtoPart)

KORCSGFace::KORCSGFace(int iJele, KORCSGSolid* iSolid) : KORCSGExternalDatum(iJele, iSolid) {}

KORCSGFace::KORCSGFace(int iJele, KORCSGSolid* iSolid, int iElement) : KORCSGExternalDatum(iJele, iSolid, iElement) {}

KORCSGFace::~KORCSGFace() = default;
