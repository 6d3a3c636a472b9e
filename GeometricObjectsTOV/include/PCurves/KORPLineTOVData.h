#ifndef KORPLineTOVData_h
#define KORPLineTOVData_h

#include "KORIsoParameter.h"

class KORSurface;

// The stored values of a line of a parameter plane. Its form is an iso-parametric line, (u0, t) or
// (t, v0), or a general line O + t D whose origin's v and direction sit in a record of their own
// (KORUnspecPLineTOVData), made only for that form.
class KORPLineTOVData
{
public:
  // Curve parameters of the two ends.
  double low = 0.0;
  double high = 0.0;
  KORSurface* support = nullptr;
  // KORIsoParameterU (u constant), KORIsoParameterV (v constant) or KORIsoParameterNone (general).
  KORIsoParameter form = KORIsoParameterU;
  // The constant u, the constant v, or the origin's u.
  double origin = 0.0;
};

#endif
