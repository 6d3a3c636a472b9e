#include "KORGeoOpeThrow.h"
#include "KORIntersectionTriSurImp.h"

void KORIntersectionTriSurImp::RunGeneral() { KORGeoOpeThrowInputError(0x20001, "KORIntersectionSurSur"); }
