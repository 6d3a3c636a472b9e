#ifndef KORSurSurTestAxes_h
#define KORSurSurTestAxes_h

#include "KORMathAxis.h"
#include "KORMathPoint.h"
#include "KORMathVector.h"

// The right-handed axis system at iOrigin with first direction iFirst and third direction iAxis (unit and
// orthogonal).
inline KORMathAxis KORSurSurTestAxis(const KORMathPoint& iOrigin, const KORMathVector& iFirst,
                                     const KORMathVector& iAxis)
{
  return KORMathAxis(iOrigin, iFirst, iAxis ^ iFirst, iAxis);
}

#endif
