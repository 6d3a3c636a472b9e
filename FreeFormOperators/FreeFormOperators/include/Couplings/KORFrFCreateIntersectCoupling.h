#ifndef KORFrFCreateIntersectCoupling_h
#define KORFrFCreateIntersectCoupling_h

class KORCrvLimits;
class KORFrFCoupling;
class KORFrFMovingFrame;
class KORGeoFactory;
class KORListPtrKORCurve;
class KORListPtrKORFrFCompositeCurve;

// The intersection coupling of composite guides (not owned by it); a null frame gives an orthogonal
// frame on the first guide. Raises 0x20003 for null guides. The caller removes the result.
KORFrFCoupling* CreateIntersectCoupling(KORGeoFactory* iFactory, KORListPtrKORFrFCompositeCurve* iGuides,
                                        KORFrFMovingFrame* iFrame, unsigned char iMemorize);
// The same on plain curves, each within its limits (one entry per curve); the coupling owns the chains
// it makes of them. Raises 0x20003 for the first null of limits, curves, factory and frame.
KORFrFCoupling* CreateIntersectCoupling(KORListPtrKORCurve* iCurves, KORCrvLimits* iLimits, KORGeoFactory* iFactory,
                                        KORFrFMovingFrame* iFrame, unsigned char iMemorize);

#endif
