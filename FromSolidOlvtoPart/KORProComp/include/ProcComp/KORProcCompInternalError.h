#ifndef KORProcCompInternalError_h
#define KORProcCompInternalError_h

#include "KORError.h"

// The one error of the comparison of a converted body with its legacy source: 0x20001 "IntError".
class KORProcCompInternalError : public KORInternalError
{
  KORDeclareErrorClass(KORProcCompInternalError, KORInternalError)

public:
  explicit KORProcCompInternalError(unsigned int iId) : KORInternalError(iId) {}
  static const KORErrDsc errorTable[];
  static const unsigned int errorTableLength;
  void GetErrorTable(unsigned int* oCount, const KORErrDsc** oRows) const override;
  // Errors are not created by class name.
  static KORProcCompInternalError* CreateItself() { return nullptr; }
};

// Raises 0x20001 with the source position of the raising statement.
[[noreturn]] void KORProcCompRaise(const char* iFile, int iLine);
#define KORProcCompThrow() KORProcCompRaise(__FILE__, __LINE__)

#endif
