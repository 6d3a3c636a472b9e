#ifndef KOREuclidianParallelSectionInit_h
#define KOREuclidianParallelSectionInit_h

#include "Analysis/KOREquationUse.h"
#include "Connect/Framework/KORConnectInit.h"
#include "KOREuclidianParallelInitSystem2.h"
#include "KORMathIntervalND.h"
#include "KORSurLimits.h"

#include <memory>

class KORCurve;
class KOREuclidianParallelTool;
class KORSurface;

// The points (u, v) of the parallel in the guide's normal plane at one guide parameter. It holds a use
// of the guide's and the surface's equations while it lives.
class KOREuclidianParallelSectionInit : public KORConnectInit
{
public:
  KOREuclidianParallelSectionInit(KORCurve* iGuide, double iT0, KORSurface* iSurface, const KORSurLimits& iLimits,
                                  const KOREuclidianParallelTool* iTool);
  ~KOREuclidianParallelSectionInit() override;

  // No point when the surface's box misses the guide point by more than |r(t0)|.
  long Run() override;
  KORBoolean RunHomotopy(const long&, double*) override { return 0; }
  KORBoolean Reconverge(double* ioPoint) override;

private:
  KORMathIntervalND Box() const;

  KORCurve* _guide;
  double _t0;
  KORSurface* _surface;
  KORSurLimits _limits;
  const KOREuclidianParallelTool* _tool;
  KOREquationUse<KORCurve> _guideUse;
  KOREquationUse<KORSurface> _surfaceUse;
  std::unique_ptr<KOREuclidianParallelInitSystem2> _system;
};

#endif
