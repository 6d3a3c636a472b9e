#ifndef KORBrpError_h
#define KORBrpError_h

#include "KORError.h"
#include "KORUnicodeString.h"

// Errors of the naming graph library: 0x20001 "Error", 0x20002 "StreamError" (writing),
// 0x20003 "UnStreamError" (reading). Parameter 1 goes to the request, parameter 2 to the diagnostic.
class KORBrpError : public KORInternalError
{
  KORDeclareErrorClass(KORBrpError, KORInternalError)

public:
  KORBrpError(unsigned int iId, const char* iRequest, const char* iDiagnostic);
  KORBrpError(unsigned int iId, const KORUnicodeString& iRequest, const KORUnicodeString& iDiagnostic);

  static const KORErrDsc errorTable[];
  static const unsigned int errorTableLength;

  void GetErrorTable(unsigned int* oCount, const KORErrDsc** oRows) const override;
  // Errors are not created by class name.
  static KORBrpError* CreateItself() { return nullptr; }
};

// Raises the error with the source position of the raising statement.
[[noreturn]] void KORBrpRaise(unsigned int iId, const char* iRequest, const char* iDiagnostic, const char* iFile,
                              int iLine);
#define KORBrpThrow(id, request, diagnostic) KORBrpRaise((id), (request), (diagnostic), __FILE__, __LINE__)

#endif
