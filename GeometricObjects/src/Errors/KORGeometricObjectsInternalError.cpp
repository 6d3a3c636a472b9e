#include "KORGeometricObjectsInternalError.h"

#include "Errors/KORGeometricObjectsErrorTables.h"

// Kind 1 and no second base, as every modeler error class is registered.
KORImplementClass(KORGeometricObjectsInternalError, DataExtension, KORInternalError, GeometricObjects)

void KORGeometricObjectsInternalError::GetErrorTable(unsigned int* oCount, const KORErrDsc** oRows) const
{
  const std::span<const KORErrDsc> rows = KORGeometricObjectsErrorTables::InternalRows();
  if (oCount)
    *oCount = static_cast<unsigned int>(rows.size());
  if (oRows)
    *oRows = rows.data();
}
