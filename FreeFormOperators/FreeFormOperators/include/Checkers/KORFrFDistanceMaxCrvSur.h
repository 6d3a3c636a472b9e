#ifndef KORFrFDistanceMaxCrvSur_h
#define KORFrFDistanceMaxCrvSur_h

#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORSkillValue.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"

class KORCurve;
class KORGeoFactory;
class KORSurface;

// The largest distance from samples of a reference curve to a surface (one-sided).
class KORFrFDistanceMaxCrvSur
{
public:
  KORFrFDistanceMaxCrvSur(KORGeoFactory* iFactory, const KORCurve* iCurveRef, const KORSurface* iSurface,
                          KORCrvLimits iLimits, KORSurLimits iSurLimits, const KORSkillValue& iSkill);
  virtual ~KORFrFDistanceMaxCrvSur() = default;

  void SetCurveRef(const KORCurve* iCurve, KORCrvLimits iLimits);
  void SetSurface(const KORSurface* iSurface, KORSurLimits iLimits);
  // Intervals of the sampling; below 1 is refused (0x20008).
  void SetNbOfDiscretizedPoints(long iIntervals);
  void Run();
  double GetMaxDistance() const { return _distance; }
  void GetParams(KORCrvParam& oCurve, KORSurParam& oSurface) const;

private:
  KORGeoFactory* _factory;
  const KORCurve* _curve;
  const KORSurface* _surface;
  KORCrvLimits _limits;
  KORSurLimits _surLimits;
  long _intervals;
  double _distance = 0.0;
  KORCrvParam _curveParam;
  KORSurParam _surfaceParam;
};

#endif
