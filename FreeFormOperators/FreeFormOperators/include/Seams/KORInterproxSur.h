#ifndef KORInterproxSur_h
#define KORInterproxSur_h

#include "KORSkillValue.h"

class KORGeoFactory;
class KORListPtrKORSurface;
class KORMathDirection;
class KORMathSetOfPointsND;
class KORMathSetOfVectors;

// The interpolation or approximation of points (and vectors) by surfaces (built by the surface
// interpolation operators); it runs at creation.
class KORInterproxSur
{
public:
  virtual ~KORInterproxSur() = default;
  virtual void Run() = 0;
};

// Reaches the operator through the free-form operator seam; raises 0x20002 until the surface
// interpolation operators provide it.
KORInterproxSur* CreateInterproxSur(KORGeoFactory* iFactory, KORListPtrKORSurface& iSurfaces,
                                    const KORMathSetOfPointsND* iPoints, const KORMathSetOfVectors* iVectors,
                                    double& iFirst, double& iSecond, double& iThird, int* iFlags,
                                    KORMathDirection* iDirection, KORSkillValue iSkill);
void Remove(KORInterproxSur*& ioOperator);

#endif
