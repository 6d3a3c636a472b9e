#include "KORChamferDistDistEquation.h"

#include "KORChamferDistDistSection.h"
#include "KORClassNameMacros.h"

#include <cstring>

KORChamferDistDistEquation::KORChamferDistDistEquation(KORSurface* iSurface1, const long& iOrientation1,
                                                       KORSurface* iSurface2, const long& iOrientation2,
                                                       const double& iDistance1, const double& iDistance2)
  : KORChamferEquation(
      iSurface1, iSurface2,
      std::make_unique<KORChamferDistDistSection>(iOrientation1, iOrientation2, iDistance1, iDistance2))
{
}

KORImplementIsA(KORChamferDistDistEquation, KORChamferEquation)
