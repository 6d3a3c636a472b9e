#include "KORGeometricObjectsInternalError.h"

#include "Errors/KORGeometricObjectsErrorTables.h"
#include "KORCodedErrorTable.h"

// Kind 1 and no second base, as every modeler error class is registered.
KORImplementClass(KORGeometricObjectsInternalError, DataExtension, KORInternalError, GeometricObjects)

void KORGeometricObjectsInternalError::GetErrorTable(unsigned int* oCount, const KORErrDsc** oRows) const
{
  KORHandErrorRows(KORGeometricObjectsErrorTables::InternalRows(), oCount, oRows);
}
