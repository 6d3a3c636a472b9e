#ifndef KORFrFRequireNonNegative_h
#define KORFrFRequireNonNegative_h

#include "KORFrFOpeInputError.h"

#include <cmath>

// Tolerances and lengths given to the operators: a NaN, an infinite or a negative value would make every
// comparison with it false or meaningless, so it is refused (0x20008 with iWhat) before it is stored.
inline void KORFrFRequireNonNegative(double iValue, const char* iWhat)
{
  if (!std::isfinite(iValue) || iValue < 0.0)
    KORFrFRaise(0x20008, __FILE__, __LINE__, iWhat);
}

#endif
