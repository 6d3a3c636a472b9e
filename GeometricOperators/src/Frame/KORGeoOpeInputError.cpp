#include "KORGeoOpeInputError.h"

#include "Frame/KORGeoOpeErrorTables.h"

KORImplementClass(KORGeoOpeInputError, DataExtension, KORInputError, GeometricOperators)

void KORGeoOpeInputError::GetErrorTable(unsigned int* oCount, const KORErrDsc** oRows) const
{
  const std::span<const KORErrDsc> rows = KORGeoOpeErrorTables::InputRows();
  if (oCount)
    *oCount = static_cast<unsigned int>(rows.size());
  if (oRows)
    *oRows = rows.data();
}
