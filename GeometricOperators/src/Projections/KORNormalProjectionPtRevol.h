#ifndef KORNormalProjectionPtRevol_h
#define KORNormalProjectionPtRevol_h

class KORMathPoint;
class KORProjectionPtSurResult;
class KORRevolutionSurface;
class KORSurface;
class KORSurLimits;

// The normal projections of a point onto a surface of revolution within a domain, found on the
// profile in the point's meridian plane (both meridians): prepended to a list of point results (their
// squared distances measured to iSurface, the surface asked, which may be an offset of iRevolution),
// a parameter already in the list within 1e-8 not twice. Returns how many it added.
long KORNormalProjectionPtRevol(const KORMathPoint& iPoint, const KORSurface& iSurface,
                                const KORRevolutionSurface& iRevolution, const KORSurLimits& iDomain, double iTolerance,
                                KORProjectionPtSurResult*& ioHead);

#endif
