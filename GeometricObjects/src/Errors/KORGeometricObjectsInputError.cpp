#include "KORGeometricObjectsInputError.h"

#include "Errors/KORGeometricObjectsErrorTables.h"

// Kind 1 and no second base, as every modeler error class is registered.
KORImplementClass(KORGeometricObjectsInputError, DataExtension, KORInputError, GeometricObjects)

void KORGeometricObjectsInputError::GetErrorTable(unsigned int* oCount, const KORErrDsc** oRows) const
{
  const std::span<const KORErrDsc> rows = KORGeometricObjectsErrorTables::InputRows();
  if (oCount)
    *oCount = static_cast<unsigned int>(rows.size());
  if (oRows)
    *oRows = rows.data();
}
