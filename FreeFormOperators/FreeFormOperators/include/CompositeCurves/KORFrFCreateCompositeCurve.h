#ifndef KORFrFCreateCompositeCurve_h
#define KORFrFCreateCompositeCurve_h

#include "KORCrvLimits.h"

class KORCurve;
class KORFrFCompositeCurve;
class KORFrFCompositeCurveMapping;

// The creations of composite curves. Each returns a new chain owned by the caller (Remove), shares
// the curves, and raises the free-form input error 0x20003 for a missing argument, tested in
// argument order (a null curve in an array is missing too).

// The curves with their limits and orientations as given; a null support-orientation array means +1.
KORFrFCompositeCurve* CreateCompositeCurve(long iCount, KORCurve** iCurves, KORCrvLimits* iLimits,
                                           long* iOrientations, long* iSupportOrientations);
// The curves between their own limits, orientations found by chaining within the resolution of the
// first curve's factory; curves that do not chain raise 0x20008 ("Wire").
KORFrFCompositeCurve* CreateCompositeCurve(long iCount, KORCurve** iCurves);
KORFrFCompositeCurve* CreateCompositeCurve(KORCurve* iCurve, KORCrvLimits iLimits);
KORFrFCompositeCurve* CreateCompositeCurve(KORCurve* iCurve);
// A copy sharing the curves.
KORFrFCompositeCurve* CreateCompositeCurve(const KORFrFCompositeCurve* iCcv);

// Merges the entries of a chain that repeat one curve with the same orientations (their limits
// united); oPacked stays null when nothing merged.
void CreateCompositeCurve_PackCcv(KORFrFCompositeCurve* iCcv, KORFrFCompositeCurve*& oPacked);
// The reversed chain; null for an empty chain.
void CreateCompositeCurve_InvertCcv(KORFrFCompositeCurve* iCcv, KORFrFCompositeCurve*& oInverted);
// The reversed chain, also for an empty one; closed only when the source's closure is 1.
KORFrFCompositeCurve* KORFrFInvertACCV(const KORFrFCompositeCurve* iCcv);

// The normalised arc-length mapping of a chain; null for a null chain.
KORFrFCompositeCurveMapping* CreateCompositeCurveMapping(const KORFrFCompositeCurve* iCcv);

#endif
