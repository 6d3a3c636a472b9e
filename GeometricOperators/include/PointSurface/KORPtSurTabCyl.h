#ifndef KORPtSurTabCyl_h
#define KORPtSurTabCyl_h

#include "KORCrvParam.h"
#include "KORMathDirection.h"
#include "KORPtSur.h"

class KORCurve;

// The point/surface engine of tabulated cylinders: the nearest point of every ruling makes a function
// of the profile parameter alone, whose roots give the profile parameter of the feet; the position
// along the ruling follows in closed form.
class KORPtSurTabCyl : public KORPtSur
{
public:
  KORPtSurTabCyl(KORGeoFactory* iFactory, const KORMathPoint& iPoint, KORSurface* iSurface);

  void SetLimits(const KORSurLimits& iLimits) override;
  void Run() override;

private:
  void StoreOnRuling(double iT, double& ioBound);
  void CacheLimits();

  KORMathDirection _direction;
  KORCurve* _profile;
  KORCrvParam _profileStart;
  KORCrvParam _profileEnd;
  double _umin = 0.;
  double _vmin = 0.;
  double _umax = 0.;
  double _vmax = 0.;
};

#endif
