#ifndef KORTriTangentFilletInitSystem_h
#define KORTriTangentFilletInitSystem_h

#include "Connect/Framework/KORConnectInit.h"
#include "KORCrvLimits.h"
#include "KORMathIntervalND.h"
#include "KORSurLimits.h"
#include "KORTriTangentFilletPCurveSystem.h"

class KORPCurve;
class KORSurface;

// Three-surface sections whose contact on support k lies on a p-curve of it, in six unknowns (the
// p-curve parameter in place of that support's (u, v)): Run solves from the middle of the limits with
// the radius 1, Reconverge from a given point, both by Newton inside the limits and the radii [0,
// 10000]. A run finds at most one point. What it locks it gives back when it goes.
class KORTriTangentFilletInitSystem : public KORConnectInit
{
public:
  KORTriTangentFilletInitSystem(KORSurface* iSurface1, const KORSurLimits& iLimits1, const long* iOrientation1,
                                KORSurface* iSurface2, const KORSurLimits& iLimits2, const long* iOrientation2,
                                KORSurface* iSurface3, const KORSurLimits& iLimits3, const long* iOrientation3,
                                KORPCurve* iPCurve, const KORCrvLimits& iPCurveLimits, long iSupport);
  ~KORTriTangentFilletInitSystem() override;

  // Another p-curve and its support; the previous one is given back.
  void SetPCurve(KORPCurve* iPCurve, const KORCrvLimits& iPCurveLimits, long iSupport);

  long Run() override;
  KORBoolean RunHomotopy(const long&, double*) override { return 0; }
  KORBoolean Reconverge(double* ioPoint) override;

  const KORTriTangentFilletPCurveSystem& GetSystem() const { return _system; }

private:
  KORMathIntervalND Box() const;

  KORSurLimits _limits[3];
  KORCrvLimits _pcurveLimits;
  long _support = 0;
  KORTriTangentFilletPCurveSystem _system;
};

#endif
