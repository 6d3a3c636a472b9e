#ifndef KORLinearTransfoSurfaceTOVData_h
#define KORLinearTransfoSurfaceTOVData_h

#include "KORMathTransformation.h"

// The stored value of a linear-transformation surface: the map T from the reference's space to the
// surface's (the identity by default). Copied as a whole.
class KORLinearTransfoSurfaceTOVData
{
public:
  KORMathTransformation transformation;
};

#endif
