#ifndef KOREuclidianCornerInit_h
#define KOREuclidianCornerInit_h

#include "Analysis/KOREquationUse.h"
#include "Connect/Framework/KORConnectInit.h"
#include "KOREuclidianCornerInitSystem.h"
#include "KORCrvLimits.h"

#include <memory>

class KORPCurve;

// The start points of a corner on a curve of the surface's parameter plane: the parameters w where
// the curve's point lies at the radius from P. It holds a use of the curve's equations.
class KOREuclidianCornerInit : public KORConnectInit
{
public:
  KOREuclidianCornerInit(const KORMathPoint& iPoint, KORPCurve* iPCurve, const KORCrvLimits& iLimits,
                         double iRadius);
  ~KOREuclidianCornerInit() override;

  // Moves the finder to another p-curve of the same surface.
  void SetPCurve(KORPCurve* iPCurve, const KORCrvLimits& iLimits);
  long Run() override;
  KORBoolean RunHomotopy(const long&, double*) override { return 0; }
  // Newton from ioPoint[0] on the curve's limits; true when it converged there.
  KORBoolean Reconverge(double* ioPoint) override;

private:
  void TakeCurve(KORPCurve* iPCurve, const KORCrvLimits& iLimits);

  std::unique_ptr<KOREquationUse<KORPCurve>> _use;
  KORCrvLimits _limits;
  std::unique_ptr<KOREuclidianCornerInitSystem> _function;
  KORMathPoint _point;
  double _radius;
};

#endif
