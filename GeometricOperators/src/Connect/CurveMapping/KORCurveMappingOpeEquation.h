#ifndef KORCurveMappingOpeEquation_h
#define KORCurveMappingOpeEquation_h

#include "Analysis/KOREquationUse.h"
#include "KORMathImplicitSystem.h"

class KORCurveMappingOpeTool;
class KORMathFunctionX;
class KORPCurve;

// The curve mapping in (w, u, v): (u, v) is the image (u*(w), v*(w)) of the p-curve's point at w
// through the tool's mappings. It holds a use of the p-curve's equations while it lives; the tool is
// borrowed.
class KORCurveMappingOpeEquation : public KORMathImplicitSystem
{
public:
  KORCurveMappingOpeEquation(KORPCurve* iPCurve, const KORCurveMappingOpeTool* iTool);
  KORCurveMappingOpeEquation(const KORCurveMappingOpeEquation&) = delete;
  KORCurveMappingOpeEquation& operator=(const KORCurveMappingOpeEquation&) = delete;
  ~KORCurveMappingOpeEquation() override;

  using KORMathImplicitSystem::Eval;
  void Eval(const double* iX, double* oF, KORMathMxNFullMatrix* oJacobian) const override;
  void Eval(const double* iX, double* oF) const override;
  void EvalJacobian(const double* iX, KORMathMxNFullMatrix* oJacobian) const override;

  const KORMathFunctionX* GetU() const { return _u; }
  const KORMathFunctionX* GetV() const { return _v; }

private:
  KOREquationUse<KORPCurve> _use;
  const KORMathFunctionX* _u = nullptr;
  const KORMathFunctionX* _v = nullptr;
  const KORCurveMappingOpeTool* _tool;
};

#endif
