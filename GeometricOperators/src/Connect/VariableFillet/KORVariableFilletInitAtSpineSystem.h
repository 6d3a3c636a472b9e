#ifndef KORVariableFilletInitAtSpineSystem_h
#define KORVariableFilletInitAtSpineSystem_h

#include "KORMathSystem.h"
#include "KORVariableFilletBall.h"

#include <memory>

class KORFilletSupportEquation;
class KORSurface;
class KORVariableFilletTool;

// The variable fillet's ball at a fixed spine parameter t0, in the unknowns (u1, v1, u2, v2): the
// spine point and the radius are those of t0. The supports' equations are held for the system's life.
class KORVariableFilletInitAtSpineSystem : public KORMathSystem
{
public:
  KORVariableFilletInitAtSpineSystem(KORSurface* iSurface1, long iOrientation1, KORSurface* iSurface2,
                                     long iOrientation2, double iT0, const KORVariableFilletTool& iTool);
  ~KORVariableFilletInitAtSpineSystem() override;

  void Eval(const double* iX, double* oF, KORMathNxNFullMatrix* oJacobian) const override;
  void Eval(const double* iX, double* oF) const override;
  void EvalJacobian(const double* iX, KORMathNxNFullMatrix* oJacobian) const override;
  const char* IsA() const override { return "KORVariableFilletInitAtSpineSystem"; }

private:
  std::unique_ptr<KORFilletSupportEquation> _supports[2];
  long _orientations[2] = {1, 1};
  // C(t0) and r(t0), with no rate: t does not move.
  KORVariableFilletBall::Spine _spine;
};

#endif
