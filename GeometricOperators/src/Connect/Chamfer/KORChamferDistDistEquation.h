#ifndef KORChamferDistDistEquation_h
#define KORChamferDistDistEquation_h

#include "KORChamferEquation.h"

// The chamfer by two distances d1, d2 (tool type 3): P1 at d1 from the edge on the first surface, on
// the side the second surface's orientation chooses, P2 at d2 on the second.
class KORChamferDistDistEquation : public KORChamferEquation
{
public:
  KORChamferDistDistEquation(KORSurface* iSurface1, const long& iOrientation1, KORSurface* iSurface2,
                             const long& iOrientation2, const double& iDistance1, const double& iDistance2);

  int IsAKindOf(const char* iClassName) const override;
  const char* IsA() const override;
};

#endif
