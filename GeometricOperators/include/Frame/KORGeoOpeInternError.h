#ifndef KORGeoOpeInternError_h
#define KORGeoOpeInternError_h

#include "KORError.h"

// An operator computation that cannot go on, with its id (0x20000 + row) in the class's message table.
class KORGeoOpeInternError : public KORInternalError
{
  KORDeclareErrorClass(KORGeoOpeInternError, KORInternalError)

public:
  void GetErrorTable(unsigned int* oCount, const KORErrDsc** oRows) const override;
};

#endif
