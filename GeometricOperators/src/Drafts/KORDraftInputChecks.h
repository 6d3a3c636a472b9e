#ifndef KORDraftInputChecks_h
#define KORDraftInputChecks_h

#include "Frame/KOROperatorCreation.h"
#include "KORGeoThrow.h"
#include "KORMathConstants.h"
#include "KORMathDirection.h"

#include <cmath>
#include <initializer_list>

// Refuses, before anything is made, a draft that cannot exist: a non-finite direction, angle or length
// (operators' input error 0x20003), a direction of no length (0x20001 "KORMathDirection") or an angle
// whose cosine vanishes, where the rule direction would divide by it (0x20009, between -90 and 90
// degrees). A NaN passes every comparison test a draft makes and would come back as a surface.
inline void KORDraftCheckInput(const KORMathDirection& iDirection, double iAngleDegrees,
                               std::initializer_list<double> iLengths, const char* iMethod)
{
  KORCheckFinite({iDirection.GetX(), iDirection.GetY(), iDirection.GetZ()}, "KORMathDirection", iMethod, "Draft");
  KORCheckFinite({iAngleDegrees}, "angle", iMethod, "Draft");
  KORCheckFinite(iLengths, "length", iMethod, "Draft");
  const double norm = std::sqrt(iDirection.GetX() * iDirection.GetX() + iDirection.GetY() * iDirection.GetY() +
                                iDirection.GetZ() * iDirection.GetZ());
  if (!(norm > 0.5))
    KORGeoThrowInputError(0x20001, "KORMathDirection");
  if (!(std::fabs(std::cos(iAngleDegrees * KORDegreeToRadian)) > KOREpsilon))
    KORGeoThrowInputError(0x20009, "angle", -90., 90.);
}

#endif
