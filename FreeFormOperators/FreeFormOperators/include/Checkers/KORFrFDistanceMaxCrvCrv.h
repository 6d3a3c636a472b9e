#ifndef KORFrFDistanceMaxCrvCrv_h
#define KORFrFDistanceMaxCrvCrv_h

#include "KORCrvLimits.h"
#include "KORSkillValue.h"

#include <memory>

class KORCurve;
class KORFrFCheckGeometricContinuity;
class KORGeoFactory;

// The largest distance from samples of a reference curve to a second curve (one-sided).
class KORFrFDistanceMaxCrvCrv
{
public:
  KORFrFDistanceMaxCrvCrv(KORGeoFactory* iFactory, const KORCurve* iCurveRef, const KORCurve* iCurve2,
                          KORCrvLimits iLimitsRef, KORCrvLimits iLimits2, const KORSkillValue& iSkill);
  virtual ~KORFrFDistanceMaxCrvCrv();
  KORFrFDistanceMaxCrvCrv(const KORFrFDistanceMaxCrvCrv&) = delete;
  KORFrFDistanceMaxCrvCrv& operator=(const KORFrFDistanceMaxCrvCrv&) = delete;

  void SetCurveRef(const KORCurve* iCurve, KORCrvLimits iLimits);
  void SetCurveTwo(const KORCurve* iCurve, KORCrvLimits iLimits);
  // Intervals of the sampling; below 1 is refused (0x20008).
  void SetNbOfDiscretizedPoints(int iIntervals);
  void Run();
  double GetMaxDistance() const;

private:
  std::unique_ptr<KORFrFCheckGeometricContinuity> _check;
};

#endif
