#ifndef KORCSGError_h
#define KORCSGError_h

#include "KORError.h"

// The one error of the legacy conversion: a step that cannot go on. It carries no parameter; what
// failed is told by the element's migration report and final message.
class KORCSGError : public KORInternalError
{
  KORDeclareErrorClass(KORCSGError, KORInternalError)

public:
  void GetErrorTable(unsigned int* oCount, const KORErrDsc** oRows) const override;

  static const KORErrDsc errorTable[1];
  static const unsigned int errorTableLength;
};

// Raises the conversion's error "Impossible" with the raising code's position.
[[noreturn]] void KORCSGThrowImpossible(const char* iFile, int iLine);
#define KORCSGRaiseImpossible() KORCSGThrowImpossible(__FILE__, __LINE__)

#endif
