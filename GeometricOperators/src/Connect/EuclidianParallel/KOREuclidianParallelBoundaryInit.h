#ifndef KOREuclidianParallelBoundaryInit_h
#define KOREuclidianParallelBoundaryInit_h

#include "Analysis/KOREquationUse.h"
#include "Connect/Framework/KORConnectInit.h"
#include "KORCrvLimits.h"
#include "KOREuclidianParallelInitSystem.h"
#include "KORMathIntervalND.h"

#include <memory>

class KORCurve;
class KOREuclidianParallelTool;
class KORPCurve;

// The points (t, w) where the parallel crosses a curve of the surface's parameter plane. It holds a
// use of the guide's and the curve's equations while it lives.
class KOREuclidianParallelBoundaryInit : public KORConnectInit
{
public:
  KOREuclidianParallelBoundaryInit(KORCurve* iGuide, const KORCrvLimits& iGuideLimits, KORPCurve* iPCurve,
                                   const KORCrvLimits& iLimits, const KOREuclidianParallelTool* iTool);
  ~KOREuclidianParallelBoundaryInit() override;

  void SetPCurve(KORPCurve* iPCurve, const KORCrvLimits& iLimits);
  // No point when the boxes of the guide and the curve lie farther apart than the largest |radius|.
  long Run() override;
  KORBoolean RunHomotopy(const long&, double*) override { return 0; }
  KORBoolean Reconverge(double* ioPoint) override;

private:
  KORMathIntervalND Box() const;

  KORCurve* _guide;
  KORCrvLimits _guideLimits;
  KORPCurve* _pcurve = nullptr;
  KORCrvLimits _limits;
  const KOREuclidianParallelTool* _tool;
  KOREquationUse<KORCurve> _guideUse;
  std::unique_ptr<KOREquationUse<KORPCurve>> _pcurveUse;
  std::unique_ptr<KOREuclidianParallelInitSystem> _system;
};

// The largest |r| of the tool's radius law.
double KOREuclidianParallelLargestRadius(const KOREuclidianParallelTool& iTool);

#endif
