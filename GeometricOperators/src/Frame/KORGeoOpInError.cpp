#include "KORGeoOpInError.h"

#include "KORCodedErrorTable.h"

KORImplementClass(KORGeoOpInError, DataExtension, KORInputError, GeometricOperators)

const KORErrDsc* const KORGeoOpInError::errorTable = nullptr;
const unsigned int KORGeoOpInError::errorTableLength = 0;

// The message comes from the catalog by key: no table.
void KORGeoOpInError::GetErrorTable(unsigned int* oCount, const KORErrDsc** oRows) const
{
  KORHandErrorRows(std::span<const KORErrDsc>(errorTable, errorTableLength), oCount, oRows);
}
