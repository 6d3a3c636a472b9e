#ifndef KORGeometricObjectsInputError_h
#define KORGeometricObjectsInputError_h

#include "KORError.h"

// An error of the caller's input to the modeler, with its id in the class's table.
class KORGeometricObjectsInputError : public KORInputError
{
  KORDeclareErrorClass(KORGeometricObjectsInputError, KORInputError)

public:
  void GetErrorTable(unsigned int* oCount, const KORErrDsc** oRows) const override;
};

#endif
