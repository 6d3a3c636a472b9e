#include "KORBrpError.h"

KORImplementClass(KORBrpError, Implementation, KORInternalError, GenericNaming)

namespace
{
constexpr char kBrpErrorRequest[] = "Error Reading BRepAccess Information : ";
constexpr char kBrpErrorWriting[] = "Error Writing BRepAccess Information : ";
constexpr unsigned char kBrpPrefix = 0x80 + sizeof(kBrpErrorRequest) - 1;
} // namespace

// Each text is the literal parts with the parameter slot left out: copy n characters (0x80 + n),
// string parameter k (0x30 + k).
const KORErrDsc KORBrpError::errorTable[] = {
  {0x20001, "Error", ".", 2, {0x31, 0x81}, ".", 2, {0x32, 0x81}},
  {0x20002, "StreamError", "Error Writing BRepAccess Information : .", 3, {kBrpPrefix, 0x31, 0x81},
   "Error Writing BRepAccess Information : .", 3, {kBrpPrefix, 0x32, 0x81}},
  {0x20003, "UnStreamError", "Error Reading BRepAccess Information : .", 3, {kBrpPrefix, 0x31, 0x81},
   "Error Reading BRepAccess Information : .", 3, {kBrpPrefix, 0x32, 0x81}},
};
const unsigned int KORBrpError::errorTableLength = 3;

static_assert(sizeof(kBrpErrorRequest) == sizeof(kBrpErrorWriting));

KORBrpError::KORBrpError(unsigned int iId, const char* iRequest, const char* iDiagnostic) : KORInternalError(iId)
{
  SetParameters(2, iRequest ? iRequest : "", iDiagnostic ? iDiagnostic : "");
}

KORBrpError::KORBrpError(unsigned int iId, const KORUnicodeString& iRequest, const KORUnicodeString& iDiagnostic)
  : KORBrpError(iId, iRequest.ConvertToChar(), iDiagnostic.ConvertToChar())
{
}

void KORBrpError::GetErrorTable(unsigned int* oCount, const KORErrDsc** oRows) const
{
  if (oCount)
    *oCount = errorTableLength;
  if (oRows)
    *oRows = errorTable;
}

void KORBrpRaise(unsigned int iId, const char* iRequest, const char* iDiagnostic, const char* iFile, int iLine)
{
  KORBrpError error(iId, iRequest, iDiagnostic);
  error.Throw(iFile, iLine);
}
