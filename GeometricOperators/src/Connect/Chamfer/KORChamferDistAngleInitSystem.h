#ifndef KORChamferDistAngleInitSystem_h
#define KORChamferDistAngleInitSystem_h

#include "KORChamferInitSystem.h"

// The start system of the chamfer by a distance and an angle (W = |D tan(alpha)| + 2 |D|).
class KORChamferDistAngleInitSystem : public KORChamferInitSystem
{
public:
  // iCentre1, iCentre2: the middles (u, v) of the supports' limits.
  KORChamferDistAngleInitSystem(const KORMathFunctionXY* const iFirst[3], const long& iOrientation1,
                                const KORMathFunctionXY* const iSecond[3], const long& iOrientation2,
                                const KORMathFunctionX* iU, const KORMathFunctionX* iV, const long& iSide,
                                const double& iDistance, const double& iAngle, const double* iCentre1,
                                const double* iCentre2);

  int IsAKindOf(const char* iClassName) const override;
  const char* IsA() const override;
};

#endif
