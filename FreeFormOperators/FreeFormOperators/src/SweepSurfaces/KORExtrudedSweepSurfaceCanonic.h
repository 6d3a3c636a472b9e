#ifndef KORExtrudedSweepSurfaceCanonic_h
#define KORExtrudedSweepSurfaceCanonic_h

#include "KORCrvLimits.h"

class KOREdgeCurve;
class KORFrFCompositeCurve;
class KORGeoFactory;
class KORMathPoint;

// The first curve of a line or circle piece's profile wrapped as an edge curve, with its limits.
struct KORExtrudedSweepSurfaceProfileEdge
{
  KOREdgeCurve* edge = nullptr;
  KORCrvLimits limits;
};
KORExtrudedSweepSurfaceProfileEdge KORExtrudedSweepSurfaceEdgeOf(KORGeoFactory* iFactory,
                                                                 const KORFrFCompositeCurve* iProfile);

// The guide piece's curve at the start and end of its limits, in the curve's own direction.
void KORExtrudedSweepSurfaceGuideEnds(const KORFrFCompositeCurve* iGuide, KORMathPoint& oStart, KORMathPoint& oEnd);

// Removes the guide piece when the line or circle piece owns it.
void KORExtrudedSweepSurfaceReleaseGuide(KORFrFCompositeCurve*& ioGuide, unsigned char iOwnsGuide);

#endif
