#ifndef KORVariableFilletInitOnPCurveSystem_h
#define KORVariableFilletInitOnPCurveSystem_h

#include "KORMathSystem.h"

#include <memory>

class KORCurve;
class KORFilletSupportEquation;
class KORMathFunctionX;
class KORPCurve;
class KORSurface;
class KORVariableFilletTool;

// The variable fillet's ball with its contact on support B tied to a p-curve of B, in the unknowns
// x = (uA, vA, w, t): (uA, vA) on support A, w on the p-curve (uB, vB) = (U(w), V(w)), t on the
// spine. The supports' and the spine's equations are held for the system's life; the p-curve's are
// its caller's.
class KORVariableFilletInitOnPCurveSystem : public KORMathSystem
{
public:
  KORVariableFilletInitOnPCurveSystem(KORSurface* iOther, long iOtherOrientation, KORPCurve* iPCurve,
                                      long iCurveOrientation, const KORVariableFilletTool& iTool);
  ~KORVariableFilletInitOnPCurveSystem() override;

  // Another p-curve of the same support or of another one, with the side of its support.
  void SetCurve(KORPCurve* iPCurve, long iCurveOrientation);

  void Eval(const double* iX, double* oF, KORMathNxNFullMatrix* oJacobian) const override;
  void Eval(const double* iX, double* oF) const override;
  void EvalJacobian(const double* iX, KORMathNxNFullMatrix* oJacobian) const override;
  const char* IsA() const override { return "KORVariableFilletInitOnPCurveSystem"; }

private:
  std::unique_ptr<KORFilletSupportEquation> _supports[2];
  long _orientations[2] = {1, 1};
  const KORMathFunctionX* _u = nullptr;
  const KORMathFunctionX* _v = nullptr;
  KORCurve* _spine = nullptr;
  const KORMathFunctionX* _spineFunctions[3] = {};
  const KORMathFunctionX* _radius = nullptr;
};

#endif
