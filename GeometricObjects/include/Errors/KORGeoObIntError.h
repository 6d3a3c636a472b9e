#ifndef KORGeoObIntError_h
#define KORGeoObIntError_h

#include "KORError.h"

// An internal error of the modeler whose text is found by its key in a message catalog.
class KORGeoObIntError : public KORInternalError
{
  KORDeclareErrorClass(KORGeoObIntError, KORInternalError)

public:
  void GetErrorTable(unsigned int* oCount, const KORErrDsc** oRows) const override;
};

#endif
