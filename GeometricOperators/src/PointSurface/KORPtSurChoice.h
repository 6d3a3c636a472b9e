#ifndef KORPtSurChoice_h
#define KORPtSurChoice_h

#include <memory>

class KORGeoFactory;
class KORMathPoint;
class KORPtSur;
class KORSurface;

// The engine of a surface's kind: canonical, revolution or tabulated cylinder; null for any other,
// whose general strategy belongs to the operator asking.
std::unique_ptr<KORPtSur> KORCreatePtSurForKind(KORGeoFactory* iFactory, const KORMathPoint& iPoint,
                                                KORSurface* iSurface);

#endif
