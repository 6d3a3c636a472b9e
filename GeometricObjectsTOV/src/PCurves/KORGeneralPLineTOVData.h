#ifndef KORUnspecPLineTOVData_h
#define KORUnspecPLineTOVData_h

#include "KORTOVClassTail.h"

inline constexpr KORTOVClassConstants KORUnspecPLineTOVDataConstants{"KORUnspecPLineTOVData", 0, 0u, 200};

// The part of a general line of a parameter plane that its iso-parametric forms do without: the
// origin's v and the direction. Taken from a pool of its own, owned by its line.
class KORUnspecPLineTOVData
{
  KORDeclareTOVPool

public:
  double v = 0.0;
  double du = 1.0;
  double dv = 0.0;
};

#endif
