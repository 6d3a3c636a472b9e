#include "KORGeoOpeInternError.h"

#include "Frame/KORGeoOpeErrorTables.h"

KORImplementClass(KORGeoOpeInternError, DataExtension, KORInternalError, GeometricOperators)

void KORGeoOpeInternError::GetErrorTable(unsigned int* oCount, const KORErrDsc** oRows) const
{
  const std::span<const KORErrDsc> rows = KORGeoOpeErrorTables::InternalRows();
  if (oCount)
    *oCount = static_cast<unsigned int>(rows.size());
  if (oRows)
    *oRows = rows.data();
}
