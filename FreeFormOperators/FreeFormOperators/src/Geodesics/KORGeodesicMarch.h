#ifndef KORGeodesicMarch_h
#define KORGeodesicMarch_h

class KORGeodesicResultMk2;
class KORMathVector;
class KORSurLimits;
class KORSurface;

// Where a march ended: 0 when it integrated to its end (the length or a border), else the failure of
// the integration; the last point reached in any case (the start when nothing was integrated).
struct KORGeodesicReached
{
  int diagnostic = 0;
  double u = 0.0;
  double v = 0.0;
  double length = 0.0;
};

// Marches the geodesic from (iU, iV) along iDirection over [0, iLength] inside iLimits (null: the
// surface's limits), appending one piece per integration at the end of the chain ioHead. With
// iAcrossSeam on a closed surface, a piece that stops on the seam goes on from the other side while
// it added more than iResolution of arc length. A failed integration adds no piece.
KORGeodesicReached KORGeodesicMarch(KORSurface* iSurface, const KORSurLimits* iLimits, bool iAcrossSeam, double iU,
                                    double iV, const KORMathVector& iDirection, double iLength, double iResolution,
                                    KORGeodesicResultMk2*& ioHead);

#endif
