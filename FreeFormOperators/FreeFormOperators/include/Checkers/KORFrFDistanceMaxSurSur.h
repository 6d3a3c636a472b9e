#ifndef KORFrFDistanceMaxSurSur_h
#define KORFrFDistanceMaxSurSur_h

#include "KORSkillValue.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"

class KORGeoFactory;
class KORSurface;

// The largest distance from a grid of samples of a reference surface to a second surface (one-sided).
class KORFrFDistanceMaxSurSur
{
public:
  KORFrFDistanceMaxSurSur(KORGeoFactory* iFactory, const KORSurface* iSurfaceRef, const KORSurface* iSurface2,
                          KORSurLimits iLimitsRef, KORSurLimits iLimits2, const KORSkillValue& iSkill);
  virtual ~KORFrFDistanceMaxSurSur() = default;

  void SetSurfaceRef(const KORSurface* iSurface, KORSurLimits iLimits);
  void SetSurfaceTwo(const KORSurface* iSurface, KORSurLimits iLimits);
  // Intervals of the sampling in u and v; below 1 is refused (0x20008).
  void SetNbOfDiscretizedPoints(long iNbU, long iNbV);
  void Run();
  double GetMaxDistance() const { return _distance; }
  void GetParams(KORSurParam& oParamRef, KORSurParam& oParam2) const;

private:
  KORGeoFactory* _factory;
  const KORSurface* _surfaces[2];
  KORSurLimits _limits[2];
  long _intervalsU;
  long _intervalsV;
  double _distance = 0.0;
  KORSurParam _params[2];
};

#endif
