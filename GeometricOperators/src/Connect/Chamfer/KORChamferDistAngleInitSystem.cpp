#include "KORChamferDistAngleInitSystem.h"

#include "KORChamferDistAngleSection.h"
#include "KORClassNameMacros.h"

#include <cstring>

KORChamferDistAngleInitSystem::KORChamferDistAngleInitSystem(
  const KORMathFunctionXY* const iFirst[3], const long& iOrientation1, const KORMathFunctionXY* const iSecond[3],
  const long& iOrientation2, const KORMathFunctionX* iU, const KORMathFunctionX* iV, const long& iSide,
  const double& iDistance, const double& iAngle, const double* iCentre1, const double* iCentre2)
  : KORChamferInitSystem(iFirst, iSecond, iU, iV, iSide,
                         std::make_unique<KORChamferDistAngleSection>(iOrientation1, iOrientation2, iDistance, iAngle),
                         iCentre1, iCentre2)
{
}

KORImplementIsA(KORChamferDistAngleInitSystem, KORChamferInitSystem)
