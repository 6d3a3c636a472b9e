#include "KORChamferDistAngleEquation.h"

#include "KORChamferDistAngleSection.h"

#include <cstring>

KORChamferDistAngleEquation::KORChamferDistAngleEquation(KORSurface* iSurface1, const long& iOrientation1,
                                                         KORSurface* iSurface2, const long& iOrientation2,
                                                         const double& iDistance, const double& iAngle)
  : KORChamferEquation(iSurface1, iSurface2,
                       std::make_unique<KORChamferDistAngleSection>(iOrientation1, iOrientation2, iDistance, iAngle))
{
}

int KORChamferDistAngleEquation::IsAKindOf(const char* iClassName) const
{
  return (iClassName && std::strcmp(iClassName, "KORChamferDistAngleEquation") == 0) ||
         KORChamferEquation::IsAKindOf(iClassName);
}

const char* KORChamferDistAngleEquation::IsA() const { return "KORChamferDistAngleEquation"; }
