#ifndef KORPtSurRevol_h
#define KORPtSurRevol_h

#include "KORCrvParam.h"
#include "KORMathVector.h"
#include "KORPtSur.h"

class KORCurve;

// The point/surface engine of surfaces of revolution: the nearest points of every parallel circle make
// a function of the profile parameter alone, whose roots give the profile parameter of the feet; the
// angle follows in closed form.
class KORPtSurRevol : public KORPtSur
{
public:
  KORPtSurRevol(KORGeoFactory* iFactory, const KORMathPoint& iPoint, KORSurface* iSurface);

  void SetLimits(const KORSurLimits& iLimits) override;
  void Run() override;

private:
  // Stores the feet of the parallel circle of profile value iT, the near side (iFarSide false) or the
  // far side; iBound is the best distance so far in best mode.
  void StoreOnParallel(double iT, bool iFarSide, double& ioBound);
  bool Accepts(double iSquaredDistance, double iBound) const;
  void StoreFoot(double iU, double iV, double iSquaredDistance);
  void CacheLimits();

  KORMathPoint _axisOrigin;
  KORMathVector _first;
  KORMathVector _second;
  KORMathVector _third;
  KORCurve* _profile;
  KORCrvParam _profileStart;
  KORCrvParam _profileEnd;
  double _resolution;
  double _umin = 0.;
  double _vmin = 0.;
  double _umax = 0.;
  double _vmax = 0.;
};

#endif
