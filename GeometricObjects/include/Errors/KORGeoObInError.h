#ifndef KORGeoObInError_h
#define KORGeoObInError_h

#include "KORError.h"

// An input error of the modeler whose text is found by its key in a message catalog.
class KORGeoObInError : public KORInputError
{
  KORDeclareErrorClass(KORGeoObInError, KORInputError)

public:
  void GetErrorTable(unsigned int* oCount, const KORErrDsc** oRows) const override;
};

#endif
