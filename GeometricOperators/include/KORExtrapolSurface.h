#ifndef KORExtrapolSurface_h
#define KORExtrapolSurface_h

#include "KORTOVOperator.h"

// Extension of a surface across a side or a corner of its parameter domain, by a vector of the
// parameter plane; the surface's maximal limits grow. Run raises an error of the KORError family when
// the surface cannot be extended.
// Made by its creation function, which runs it in BASIC mode; freed with Remove.
class KORExtrapolSurface : public KORTOVOperator
{
public:
  // The side or corner extended.
  enum KORSurfaceSide
  {
    LowU = 1,
    HighU = 2,
    LowV = 3,
    HighV = 4,
    LowULowV = 5,
    HighULowV = 6,
    LowUHighV = 7,
    HighUHighV = 8
  };

  ~KORExtrapolSurface() override = default;

protected:
  explicit KORExtrapolSurface(KORGeoFactory* iFactory) : KORTOVOperator(iFactory) {}
};

// Deletes the operator; null does nothing.
void Remove(KORExtrapolSurface* iOperator);

#endif
