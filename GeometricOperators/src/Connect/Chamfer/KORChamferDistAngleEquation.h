#ifndef KORChamferDistAngleEquation_h
#define KORChamferDistAngleEquation_h

#include "KORChamferEquation.h"

// The chamfer by a distance D and an angle alpha in radians (tool type 4): P1 at D from the edge on
// the first surface, the section making the angle alpha with it.
class KORChamferDistAngleEquation : public KORChamferEquation
{
public:
  KORChamferDistAngleEquation(KORSurface* iSurface1, const long& iOrientation1, KORSurface* iSurface2,
                              const long& iOrientation2, const double& iDistance, const double& iAngle);

  int IsAKindOf(const char* iClassName) const override;
  const char* IsA() const override;
};

#endif
