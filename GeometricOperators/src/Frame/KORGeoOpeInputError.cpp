#include "KORGeoOpeInputError.h"

#include "Frame/KORGeoOpeErrorTables.h"
#include "KORCodedErrorTable.h"

KORImplementClass(KORGeoOpeInputError, DataExtension, KORInputError, GeometricOperators)

void KORGeoOpeInputError::GetErrorTable(unsigned int* oCount, const KORErrDsc** oRows) const
{
  KORHandErrorRows(KORGeoOpeInputRows(), oCount, oRows);
}
