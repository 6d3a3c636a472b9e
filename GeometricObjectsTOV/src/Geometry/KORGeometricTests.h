#ifndef KORGeometricTests_h
#define KORGeometricTests_h

#include "KORMathTransformation.h"

// The identity test of the geometric tests (invariance, confusion): a scaling about the origin of
// ratio exactly 1; oRatio gets the ratio of any scaling.
inline bool KORIsExactIdentity(const KORMathTransformation& iTransformation, double& oRatio)
{
  oRatio = 1.0;
  return iTransformation.IsScaling(oRatio) && oRatio == 1.0;
}

#endif
