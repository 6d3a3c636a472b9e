#ifndef KORExtruderGeometry_h
#define KORExtruderGeometry_h

#include "Frame/KORCurveTypeCodes.h"
#include "Frame/KORSurfaceTypeCodes.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORCurvePointAt.h"
#include "Frame/KORGeometryAs.h"
#include "KORMathPoint.h"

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

// -1, 0 or +1.
inline int KORExtruderSign(double iValue) { return (iValue > 0.) - (iValue < 0.); }

#endif
