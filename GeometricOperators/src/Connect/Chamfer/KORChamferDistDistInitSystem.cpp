#include "KORChamferDistDistInitSystem.h"

#include "KORChamferDistDistSection.h"
#include "KORClassNameMacros.h"

#include <cstring>

KORChamferDistDistInitSystem::KORChamferDistDistInitSystem(
  const KORMathFunctionXY* const iFirst[3], const long& iOrientation1, const KORMathFunctionXY* const iSecond[3],
  const long& iOrientation2, const KORMathFunctionX* iU, const KORMathFunctionX* iV, const long& iSide,
  const double& iDistance1, const double& iDistance2, const double* iCentre1, const double* iCentre2)
  : KORChamferInitSystem(
      iFirst, iSecond, iU, iV, iSide,
      std::make_unique<KORChamferDistDistSection>(iOrientation1, iOrientation2, iDistance1, iDistance2), iCentre1,
      iCentre2)
{
}

KORImplementIsA(KORChamferDistDistInitSystem, KORChamferInitSystem)
