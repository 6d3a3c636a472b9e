#ifndef KORExtruderGeometry_h
#define KORExtruderGeometry_h

#include "Frame/KORCurveTypeCodes.h"
#include "Frame/KORSurfaceTypeCodes.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORCurvePointAt.h"
#include "Frame/KORGeometryAs.h"
#include "Frame/KOROperatorCreation.h"
#include "KORGeoThrow.h"
#include "KORMathAxis.h"
#include "KORMathPoint.h"

#include <cmath>

class KORCurve;
class KORGeoFactory;

// The point of a curve at a fraction of limits (0 the low end, 1 the high end).
inline KORMathPoint KORExtruderPointAt(const KORCurve* iCurve, const KORCrvLimits& iLimits, double iFraction)
{
  return KORPointAt(iCurve, KORCrvParam(iFraction, iLimits));
}

// Checks a curve just made; when the check finds a defect, its findings are discarded and the curve
// leaves the factory. True when the curve went; oTooSmall tells whether one finding was a curve too small.
bool KORExtruderDiscardIfDefective(KORGeoFactory* iFactory, KORCurve* iCurve, bool& oTooSmall);

// Refuses, before anything is made, sweep bounds that are not finite (operators' input error 0x20003)
// or, with iMinimalLength > 0, a translation shorter than it (0x20008 "extrusion length"): such a sweep
// makes a surface of no width that cannot be evaluated.
inline void KORExtruderCheckSweep(double iStart, double iEnd, double iMinimalLength, const char* iMethod)
{
  KORCheckFinite({iStart, iEnd}, "sweep bounds", iMethod, "Extruder");
  if (iMinimalLength > 0. && !(std::fabs(iEnd - iStart) >= iMinimalLength))
    KORGeoThrowInputError(0x20008, "extrusion length", iMinimalLength);
}

// Refuses an origin or an axis with a coordinate that is not finite (operators' input error 0x20003).
inline void KORExtruderCheckFinite(const KORMathPoint& iPoint, const char* iMethod)
{
  KORCheckFinite(iPoint, iMethod, "Extruder");
}

inline void KORExtruderCheckDirection(const KORMathDirection& iDirection, const char* iMethod)
{
  KORCheckFinite({iDirection.GetX(), iDirection.GetY(), iDirection.GetZ()}, "KORMathDirection", iMethod, "Extruder");
}

inline void KORExtruderCheckFinite(const KORMathAxis& iAxis, const char* iMethod)
{
  KORExtruderCheckFinite(iAxis.GetOrigin(), iMethod);
  KORExtruderCheckDirection(iAxis.GetFirstDirection(), iMethod);
  KORExtruderCheckDirection(iAxis.GetSecondDirection(), iMethod);
  KORExtruderCheckDirection(iAxis.GetThirdDirection(), iMethod);
}

// -1, 0 or +1.
inline int KORExtruderSign(double iValue) { return (iValue > 0.) - (iValue < 0.); }

#endif
