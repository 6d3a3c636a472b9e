#ifndef KORVariableFilletInitOnPCurve_h
#define KORVariableFilletInitOnPCurve_h

#include "Connect/Framework/KORConnectInit.h"
#include "KORCrvLimits.h"
#include "KORSurLimits.h"

#include <memory>

class KORCrvParam;
class KORMathIntervalND;
class KORPCurve;
class KORSurface;
class KORVariableFilletInitOnPCurveSystem;
class KORVariableFilletTool;

// Start points of a variable fillet whose contact on one support lies on a p-curve of it: the points
// (u, v, w, t), (u, v) on the other support, w on the p-curve and t on the spine. The p-curve's
// equations are the caller's to hold while the finder uses them.
class KORVariableFilletInitOnPCurve : public KORConnectInit
{
public:
  KORVariableFilletInitOnPCurve(KORSurface* iOther, const KORSurLimits& iOtherLimits, const long* iOtherOrientation,
                                KORPCurve* iPCurve, const KORCrvLimits& iCurveLimits, const long* iCurveOrientation,
                                const KORVariableFilletTool* iTool, const KORCrvParam* iSpineStart,
                                const KORCrvParam* iSpineEnd);
  ~KORVariableFilletInitOnPCurve() override;

  // The full setting: a new system on these supports.
  void SetSupports(KORSurface* iOther, const KORSurLimits& iOtherLimits, const long* iOtherOrientation,
                   KORPCurve* iPCurve, const KORCrvLimits& iCurveLimits, const long* iCurveOrientation);
  // Another p-curve, with the side of its support.
  void SetCurve(KORPCurve* iPCurve, const KORCrvLimits& iCurveLimits, const long* iCurveOrientation);

  // Every solution in the box of the limits and the spine's range.
  long Run() override;
  KORBoolean RunHomotopy(const long&, double*) override { return 0; }
  // Newton's iteration of the system from (u, v, w, t) in that box.
  KORBoolean Reconverge(double* ioPoint) override;

private:
  KORMathIntervalND Box() const;

  KORSurface* _other = nullptr;
  KORSurLimits _otherLimits;
  long _otherOrientation = 1;
  KORPCurve* _pcurve = nullptr;
  KORCrvLimits _curveLimits;
  long _curveOrientation = 1;
  const KORVariableFilletTool* _tool;
  const KORCrvParam* _spineStart;
  const KORCrvParam* _spineEnd;
  std::unique_ptr<KORVariableFilletInitOnPCurveSystem> _system;
};

#endif
