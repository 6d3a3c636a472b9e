#include "KORGeometricObjectsInputError.h"

#include "Errors/KORGeometricObjectsErrorTables.h"
#include "KORCodedErrorTable.h"

// Kind 1 and no second base, as every modeler error class is registered.
KORImplementClass(KORGeometricObjectsInputError, DataExtension, KORInputError, GeometricObjects)

void KORGeometricObjectsInputError::GetErrorTable(unsigned int* oCount, const KORErrDsc** oRows) const
{
  KORHandErrorRows(KORGeometricObjectsErrorTables::InputRows(), oCount, oRows);
}
