#ifndef KORInitialPointCrvSur_h
#define KORInitialPointCrvSur_h

#include "KORCrvParam.h"
#include "KORSurParam.h"

// The start of a curve/surface homotopy: a parameter on the edge curve and one on the surface.
class KORInitialPointCrvSur
{
public:
  KORInitialPointCrvSur(KORCrvParam& iCurveParam, KORSurParam& iSurfaceParam)
    : _curveParam(iCurveParam), _surfaceParam(iSurfaceParam)
  {
  }
  KORInitialPointCrvSur(const KORInitialPointCrvSur&) = default;
  KORInitialPointCrvSur& operator=(const KORInitialPointCrvSur&) = default;
  ~KORInitialPointCrvSur() = default;

  KORSurParam GetSurParam() const { return _surfaceParam; }
  KORCrvParam GetCrvParam() const { return _curveParam; }

private:
  KORCrvParam _curveParam;
  KORSurParam _surfaceParam;
};

#endif
