#ifndef KORRollingEdgeInit_h
#define KORRollingEdgeInit_h

#include "Connect/Framework/KORConnectInit.h"
#include "KORCrvLimits.h"
#include "KORRollingEdgeInitSystem.h"
#include "KORSurLimits.h"

class KORPCurve;
class KORRollingEdgeEquation;

// Start points of the rolling-edge system: pairs (w, t) along a p-curve of the surface (p-curve
// mode), or (u, v) at a fixed curve parameter. The p-curve is held open while it is set. Not
// copyable: it owns its system and a hold on the p-curve.
class KORRollingEdgeInit : public KORConnectInit
{
public:
  // iEquation (borrowed) gives the supports, the orientation and the radius.
  KORRollingEdgeInit(const KORRollingEdgeEquation& iEquation, const KORSurLimits& iSurfaceLimits,
                     const KORCrvLimits& iCurveLimits);
  ~KORRollingEdgeInit() override;

  // P-curve mode along iPCurve over iLimits; null drops the p-curve (fixed mode at the last t).
  void SetPCurve(KORPCurve* iPCurve, const KORCrvLimits& iLimits);
  // Fixed mode at the curve parameter iT.
  void SetParamOnCurve(double iT);
  bool IsPCurveMode() const { return _pcurve != nullptr; }

  long Run() override;
  // Newton's iteration of the system from ioPoint = (w, t) inside (p-curve limits) x (curve limits).
  KORBoolean Reconverge(double* ioPoint) override;
  // (t, u, v) of a found pair.
  void Unknowns(const double* iPair, double oUnknowns[3]) const;

private:
  void ReleasePCurve();

  KORRollingEdgeInitSystem _system;
  KORSurLimits _surfaceLimits;
  KORCrvLimits _curveLimits;
  KORPCurve* _pcurve = nullptr;
  KORCrvLimits _pcurveLimits;
  double _fixedT = 0.0;
};

#endif
