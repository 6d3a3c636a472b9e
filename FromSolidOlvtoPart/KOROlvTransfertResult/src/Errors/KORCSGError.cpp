#include "KORCSGError.h"

KORImplementClass(KORCSGError, DataExtension, KORInternalError, FromSolidOlvtoPart)

// The message is always named by key and catalog: an empty table.
const KORErrDsc KORCSGError::errorTable[1] = {};
const unsigned int KORCSGError::errorTableLength = 0;

void KORCSGError::GetErrorTable(unsigned int* oCount, const KORErrDsc** oRows) const
{
  if (oCount)
    *oCount = errorTableLength;
  if (oRows)
    *oRows = errorTable;
}

void KORCSGThrowImpossible(const char* iFile, int iLine)
{
  KORCSGError(0, "Impossible", "KORCSGCheckMsg").Throw(iFile, iLine);
}
