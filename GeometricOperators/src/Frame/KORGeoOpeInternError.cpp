#include "KORGeoOpeInternError.h"

#include "Frame/KORGeoOpeErrorTables.h"
#include "KORCodedErrorTable.h"

KORImplementClass(KORGeoOpeInternError, DataExtension, KORInternalError, GeometricOperators)

void KORGeoOpeInternError::GetErrorTable(unsigned int* oCount, const KORErrDsc** oRows) const
{
  KORHandErrorRows(KORGeoOpeInternalRows(), oCount, oRows);
}
