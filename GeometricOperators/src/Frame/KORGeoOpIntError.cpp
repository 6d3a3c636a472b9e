#include "KORGeoOpIntError.h"

#include "KORCodedErrorTable.h"

KORImplementClass(KORGeoOpIntError, DataExtension, KORInternalError, GeometricOperators)

const KORErrDsc* const KORGeoOpIntError::errorTable = nullptr;
const unsigned int KORGeoOpIntError::errorTableLength = 0;

// The message comes from the catalog by key: no table.
void KORGeoOpIntError::GetErrorTable(unsigned int* oCount, const KORErrDsc** oRows) const
{
  KORHandErrorRows(std::span<const KORErrDsc>(errorTable, errorTableLength), oCount, oRows);
}
