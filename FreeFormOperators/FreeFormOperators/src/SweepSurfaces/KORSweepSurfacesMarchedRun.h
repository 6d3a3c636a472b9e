#ifndef KORSweepSurfacesMarchedRun_h
#define KORSweepSurfacesMarchedRun_h

#include <memory>

class KORFrFNurbsMultiForm;
class KORGeoFactory;
class KORKnotVector;
class KORNurbsSurface;
class KORSweepSurface;

// The cubic knot vector across c multi-forms of m sections each: one simple knot per section at the
// parameters of the concatenated section poles. Null when there are no sections.
std::unique_ptr<KORKnotVector> KORSweepSurfacesCubicKnots(KORFrFNurbsMultiForm* const* iForms, long iCount);

// The sweep surface of the factory made from an interpolated NURBS surface, which is then handed to the
// factory's removal (the sweep surface keeps it). Null for a null surface.
KORSweepSurface* KORSweepSurfacesWrap(KORGeoFactory* iFactory, KORNurbsSurface* iSurface);

#endif
