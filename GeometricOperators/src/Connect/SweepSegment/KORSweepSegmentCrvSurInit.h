#ifndef KORSweepSegmentCrvSurInit_h
#define KORSweepSegmentCrvSurInit_h

#include "Analysis/KOREquationUse.h"
#include "Connect/Framework/KORConnectInit.h"
#include "KORCrvLimits.h"
#include "KORMathIntervalND.h"
#include "KORSurLimits.h"
#include "KORSweepSegmentCrvSurStartSystem.h"

#include <memory>

class KORPCurve;

// The start points of a sweep segment with one thing fixed (KORSweepSegmentCrvSurStartSystem): its
// points are the roots of the system in the box of its unknowns, as the system gives them ((u, v,
// s), (u, v, t) or (w, t, s)). A border finder moves from curve to curve of the surface's parameter
// plane with SetPCurve and holds a use of the curve's equations meanwhile.
class KORSweepSegmentCrvSurInit : public KORConnectInit
{
public:
  // At a guide end (iFixed is t) or a spine end (iFixed is s), on the surface limits.
  KORSweepSegmentCrvSurInit(KORSweepSegmentCrvSurStartSystem::Kind iKind, const KORSweepSegmentEquations& iEquations,
                            const KORSurLimits& iSurfaceLimits, double iFixed, const KORCrvLimits& iFreeCurveLimits);
  // On curves of the surface's parameter plane.
  KORSweepSegmentCrvSurInit(const KORSweepSegmentEquations& iEquations, const KORSurLimits& iSurfaceLimits,
                            const KORCrvLimits& iGuideLimits, const KORCrvLimits& iSpineLimits);
  ~KORSweepSegmentCrvSurInit() override;

  void SetPCurve(KORPCurve* iPCurve, const KORCrvLimits& iLimits);
  long Run() override;
  KORBoolean RunHomotopy(const long&, double*) override { return 0; }
  KORBoolean Reconverge(double* ioPoint) override;

  const KORSweepSegmentCrvSurStartSystem& GetSystem() const { return _system; }

private:
  KORSweepSegmentCrvSurStartSystem _system;
  KORMathIntervalND _box;
  std::unique_ptr<KOREquationUse<KORPCurve>> _pcurveUse;
};

#endif
