#ifndef KORConnectSupport_h
#define KORConnectSupport_h

#include "KORCrvLimits.h"
#include "KORSurLimits.h"

class KORCurve;
class KORPoint;
class KORSurface;

// One support of a connect, as the operator keeps it and hands it to the computer factories and the
// pieces. A plain record: copies share the geometry, which it never releases.
struct KORConnectSupport
{
  long kind = -1;
  // The side of a surface's normal, or a curve's direction.
  long orientation = 1;
  KORSurface* surface = nullptr;
  // 1: the computer may march beyond the limits, up to the support's maximal limits.
  unsigned char extrapolation = 0;
  // 1: the limits below were given; 0: the computer factory asks the support for its own.
  long limitsSet = 0;
  KORSurLimits surfaceLimits;
  // For an edge support, the edge curve.
  KORCurve* curve = nullptr;
  KORCrvLimits curveLimits;
  KORPoint* point = nullptr;
};

// The support an index argument selects: 1 and 2 select themselves, anything else support 0.
inline long KORConnectSupportIndex(long iSupport) { return iSupport == 1 || iSupport == 2 ? iSupport : 0; }

#endif
