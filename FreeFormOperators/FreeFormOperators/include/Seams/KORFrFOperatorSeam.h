#ifndef KORFrFOperatorSeam_h
#define KORFrFOperatorSeam_h

#include "KORSkillValue.h"

class KORCurve;
class KORFrFCCvLimits;
class KORFrFCompositeCurve;
class KORFrFCompositeCurveMapping;
class KORFrFCoupling;
class KORGeoFactory;
class KORInterproxSur;
class KORListPtrKORSurface;
class KORMathDirection;
class KORMathSetOfPointsND;
class KORMathSetOfVectors;

// Where the free-form base reaches the operators that later libraries build: the imposed-points
// coupling of the sweep model and the surface interpolation. Null entries raise 0x20002 ("FailingCreation").
struct KORFrFOperatorSeam
{
  KORFrFCoupling* (*createCoupling)(KORGeoFactory*, long, KORFrFCompositeCurve**, KORFrFCCvLimits*,
                                    KORFrFCompositeCurveMapping**) = nullptr;
  KORInterproxSur* (*createInterproxSur)(KORGeoFactory*, KORListPtrKORSurface&, const KORMathSetOfPointsND*,
                                         const KORMathSetOfVectors*, double&, double&, double&, int*,
                                         KORMathDirection*, KORSkillValue) = nullptr;
};

// The seam in use, and its replacement (returns the previous one).
const KORFrFOperatorSeam& KORFrFGetOperatorSeam();
KORFrFOperatorSeam KORFrFSetOperatorSeam(const KORFrFOperatorSeam& iSeam);

#endif
