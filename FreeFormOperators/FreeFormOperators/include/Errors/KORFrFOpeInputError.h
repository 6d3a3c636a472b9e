#ifndef KORFrFOpeInputError_h
#define KORFrFOpeInputError_h

#include "KORError.h"

// The input error of the free-form operators, with its message table of the catalog
// "FreeFormOperators" (ids 0x20001 to 0x20019).
class KORFrFOpeInputError : public KORInputError
{
  KORDeclareErrorClass(KORFrFOpeInputError, KORInputError)

public:
  void GetErrorTable(unsigned int* oCount, const KORErrDsc** oRows) const override;
  // The dictionary cannot create this error by name.
  static KORFrFOpeInputError* CreateItself() { return nullptr; }
};

// Raises the free-form input error iId with string parameters, from the given source position.
[[noreturn]] void KORFrFRaise(unsigned int iId, const char* iFile, int iLine, const char* iFirst = nullptr,
                              const char* iSecond = nullptr, const char* iThird = nullptr);

#endif
