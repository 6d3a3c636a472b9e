#include "KORProcCompInternalError.h"

KORImplementClass(KORProcCompInternalError, Implementation, KORInternalError, FromSolidOlvtoPart)

// Texts without parameters: one literal piece each (0x80 + its length).
const KORErrDsc KORProcCompInternalError::errorTable[] = {
  {0x20001, "IntError", "Internal Error", 1, {0x80 + 14}, "An Internal Error occured in procedure compare", 1,
   {0x80 + 46}},
};
const unsigned int KORProcCompInternalError::errorTableLength = 1;

void KORProcCompInternalError::GetErrorTable(unsigned int* oCount, const KORErrDsc** oRows) const
{
  if (oCount)
    *oCount = errorTableLength;
  if (oRows)
    *oRows = errorTable;
}

void KORProcCompRaise(const char* iFile, int iLine)
{
  KORProcCompInternalError(0x20001).Throw(iFile, iLine);
}
