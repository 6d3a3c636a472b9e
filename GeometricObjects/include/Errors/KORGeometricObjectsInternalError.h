#ifndef KORGeometricObjectsInternalError_h
#define KORGeometricObjectsInternalError_h

#include "KORError.h"

// An error inside the modeler, with its id in the class's table.
class KORGeometricObjectsInternalError : public KORInternalError
{
  KORDeclareErrorClass(KORGeometricObjectsInternalError, KORInternalError)

public:
  void GetErrorTable(unsigned int* oCount, const KORErrDsc** oRows) const override;
};

#endif
