#ifndef KORChamferDistDistInitSystem_h
#define KORChamferDistDistInitSystem_h

#include "KORChamferInitSystem.h"

// The start system of the chamfer by two distances (W = |d1| + |d2|).
class KORChamferDistDistInitSystem : public KORChamferInitSystem
{
public:
  // iCentre1, iCentre2: the middles (u, v) of the supports' limits.
  KORChamferDistDistInitSystem(const KORMathFunctionXY* const iFirst[3], const long& iOrientation1,
                               const KORMathFunctionXY* const iSecond[3], const long& iOrientation2,
                               const KORMathFunctionX* iU, const KORMathFunctionX* iV, const long& iSide,
                               const double& iDistance1, const double& iDistance2, const double* iCentre1,
                               const double* iCentre2);

  int IsAKindOf(const char* iClassName) const override;
  const char* IsA() const override;
};

#endif
