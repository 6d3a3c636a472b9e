#ifndef KORCurveMappingOpeInit_h
#define KORCurveMappingOpeInit_h

#include "Analysis/KOREquationUse.h"
#include "Connect/Framework/KORConnectInit.h"
#include "KORCrvLimits.h"
#include "KORCurveMappingOpeInitSystem.h"
#include "KORMathIntervalND.h"

#include <memory>

class KORPCurve;

// The points (w, sigma) where the image of the input p-curve crosses a target p-curve of the output
// surface. It holds a use of both curves' equations while it lives.
class KORCurveMappingOpeInit : public KORConnectInit
{
public:
  KORCurveMappingOpeInit(KORPCurve* iInput, const KORCrvLimits& iInputLimits, KORPCurve* iTarget,
                         const KORCrvLimits& iTargetLimits, const KORCurveMappingOpeTool* iTool);
  ~KORCurveMappingOpeInit() override;

  long Run() override;
  KORBoolean RunHomotopy(const long&, double*) override { return 0; }
  KORBoolean Reconverge(double* ioPoint) override;

private:
  KORMathIntervalND Box() const;

  KORCrvLimits _inputLimits;
  KORCrvLimits _targetLimits;
  KOREquationUse<KORPCurve> _inputUse;
  KOREquationUse<KORPCurve> _targetUse;
  std::unique_ptr<KORCurveMappingOpeInitSystem> _system;
};

#endif
