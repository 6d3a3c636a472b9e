#ifndef KORConstantFilletPlnPlnInit_h
#define KORConstantFilletPlnPlnInit_h

#include "KORSurLimits.h"

class KORConstantFilletTool;
class KORMathSetOfPointsND;
class KORSurface;

// The start of a constant fillet between two planes in closed form: a point of the fillet cylinder's
// axis, where an edge line of one plane's limits, offset by the radius, meets the other plane's
// offset plane, with its contacts inside both limits.
class KORConstantFilletPlnPlnInit
{
public:
  KORConstantFilletPlnPlnInit(KORSurface* iPlane1, KORSurface* iPlane2, const KORSurLimits& iLimits1,
                              const KORSurLimits& iLimits2, const long* iOrientation1, const long* iOrientation2,
                              const KORConstantFilletTool* iTool);

  // Adds one point (u1, v1, u2, v2) to ioPoints: false when there is none (parallel planes).
  bool Run(KORMathSetOfPointsND& ioPoints) const;

private:
  KORSurface* _planes[2];
  KORSurLimits _limits[2];
  double _offsets[2];
};

#endif
