#include "KORGeoObIntError.h"

// Kind 1 and no second base, as every modeler error class is registered.
KORImplementClass(KORGeoObIntError, DataExtension, KORInternalError, GeometricObjects)

// The message comes from the catalog by key: no table.
void KORGeoObIntError::GetErrorTable(unsigned int* oCount, const KORErrDsc** oRows) const
{
  if (oCount)
    *oCount = 0;
  if (oRows)
    *oRows = nullptr;
}
