#ifndef KORVariableFilletInitAtSpine_h
#define KORVariableFilletInitAtSpine_h

#include "Connect/Framework/KORConnectInit.h"
#include "KORSurLimits.h"

#include <memory>

class KORMathIntervalND;
class KORSurface;
class KORVariableFilletInitAtSpineSystem;
class KORVariableFilletTool;

// Start points of a variable fillet at a fixed spine parameter t0: the contact pairs (u1, v1, u2, v2)
// of the ball of radius r(t0) whose section plane holds the spine point C(t0).
class KORVariableFilletInitAtSpine : public KORConnectInit
{
public:
  KORVariableFilletInitAtSpine(KORSurface* iSurface1, const KORSurLimits& iLimits1, KORSurface* iSurface2,
                               const KORSurLimits& iLimits2, const long* iOrientation1, const long* iOrientation2,
                               const double* iT0, const KORVariableFilletTool* iTool);
  ~KORVariableFilletInitAtSpine() override;

  // Every solution in the box of both limits.
  long Run() override;
  KORBoolean RunHomotopy(const long&, double*) override { return 0; }
  KORBoolean Reconverge(double* ioPoint) override;

private:
  KORMathIntervalND Box() const;

  KORSurLimits _limits[2];
  double _t0;
  std::unique_ptr<KORVariableFilletInitAtSpineSystem> _system;
};

#endif
