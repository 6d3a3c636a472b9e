#include "KORGeoObInError.h"

// Kind 1 and no second base, as every modeler error class is registered.
KORImplementClass(KORGeoObInError, DataExtension, KORInputError, GeometricObjects)

// The message comes from the catalog by key: no table.
void KORGeoObInError::GetErrorTable(unsigned int* oCount, const KORErrDsc** oRows) const
{
  if (oCount)
    *oCount = 0;
  if (oRows)
    *oRows = nullptr;
}
