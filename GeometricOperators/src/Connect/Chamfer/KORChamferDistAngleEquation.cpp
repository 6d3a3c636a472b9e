#include "KORChamferDistAngleEquation.h"

#include "KORChamferDistAngleSection.h"
#include "KORClassNameMacros.h"

#include <cstring>

KORChamferDistAngleEquation::KORChamferDistAngleEquation(KORSurface* iSurface1, const long& iOrientation1,
                                                         KORSurface* iSurface2, const long& iOrientation2,
                                                         const double& iDistance, const double& iAngle)
  : KORChamferEquation(iSurface1, iSurface2,
                       std::make_unique<KORChamferDistAngleSection>(iOrientation1, iOrientation2, iDistance, iAngle))
{
}

KORImplementIsA(KORChamferDistAngleEquation, KORChamferEquation)
