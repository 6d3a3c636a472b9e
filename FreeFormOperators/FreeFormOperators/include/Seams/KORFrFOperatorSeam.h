#ifndef KORFrFOperatorSeam_h
#define KORFrFOperatorSeam_h

#include "KORSkillValue.h"

class KORGeoFactory;
class KORInterproxSur;
class KORListPtrKORSurface;
class KORMathDirection;
class KORMathSetOfPointsND;
class KORMathSetOfVectors;

// Where the free-form base reaches the operators that later libraries build: the surface
// interpolation. A null entry raises 0x20002 ("FailingCreation").
struct KORFrFOperatorSeam
{
  KORInterproxSur* (*createInterproxSur)(KORGeoFactory*, KORListPtrKORSurface&, const KORMathSetOfPointsND*,
                                         const KORMathSetOfVectors*, double&, double&, double&, const int*,
                                         const KORMathDirection*, KORSkillValue) = nullptr;
};

// The seam in use, and its replacement (returns the previous one).
const KORFrFOperatorSeam& KORFrFGetOperatorSeam();
KORFrFOperatorSeam KORFrFSetOperatorSeam(const KORFrFOperatorSeam& iSeam);

#endif
