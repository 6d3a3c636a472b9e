#ifndef KORConstantFilletPtSurInit_h
#define KORConstantFilletPtSurInit_h

#include "Connect/Framework/KORConnectInit.h"
#include "KORCrvLimits.h"

#include <memory>

class KORConstantFilletPtSurEquation;
class KORConstantFilletPtSurInitFunctionX;
class KORPCurve;

// Start points of a constant fillet between a point and a surface along a p-line of the surface:
// the parameters t of the p-line where the ball on the surface passes through the point.
class KORConstantFilletPtSurInit : public KORConnectInit
{
public:
  explicit KORConstantFilletPtSurInit(const KORConstantFilletPtSurEquation& iEquation);
  ~KORConstantFilletPtSurInit() override;

  // The p-line to search next.
  void SetPCurve(KORPCurve* iPCurve, const KORCrvLimits& iLimits);
  // Every zero of the function on the p-line's limits.
  long Run() override;

private:
  const KORConstantFilletPtSurEquation& _equation;
  KORPCurve* _pcurve = nullptr;
  KORCrvLimits _limits;
  std::unique_ptr<KORConstantFilletPtSurInitFunctionX> _function;
};

#endif
