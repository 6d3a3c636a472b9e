#ifndef KORGeoOpeInputError_h
#define KORGeoOpeInputError_h

#include "KORError.h"

// A wrong use of an operator by its caller, with its id (0x20000 + row) in the class's message table.
class KORGeoOpeInputError : public KORInputError
{
  KORDeclareErrorClass(KORGeoOpeInputError, KORInputError)

public:
  void GetErrorTable(unsigned int* oCount, const KORErrDsc** oRows) const override;
};

#endif
