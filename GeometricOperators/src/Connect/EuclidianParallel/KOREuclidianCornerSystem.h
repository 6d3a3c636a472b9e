#ifndef KOREuclidianCornerSystem_h
#define KOREuclidianCornerSystem_h

#include "Analysis/KOREquationUse.h"
#include "KORMathImplicitSystem.h"
#include "KORMathPoint.h"

class KORMathFunctionXY;
class KORSurface;

// The corner's curve in (u, v): |S(u, v) - P|^2 - r^2 = 0. It holds a use of the surface's equations
// while it lives.
class KOREuclidianCornerSystem : public KORMathImplicitSystem
{
public:
  KOREuclidianCornerSystem(const KORMathPoint& iPoint, KORSurface* iSurface, double iRadius);
  KOREuclidianCornerSystem(const KOREuclidianCornerSystem&) = delete;
  KOREuclidianCornerSystem& operator=(const KOREuclidianCornerSystem&) = delete;
  ~KOREuclidianCornerSystem() override;

  using KORMathImplicitSystem::Eval;
  void Eval(const double* iX, double* oF, KORMathMxNFullMatrix* oJacobian) const override;
  void Eval(const double* iX, double* oF) const override;
  void EvalJacobian(const double* iX, KORMathMxNFullMatrix* oJacobian) const override;
  // A root when f^2 <= KORSquareEpsg (then the norm reads 0) or f^2 <= 0.000001.
  bool IsNull(const double* iX, const double* iF, double& oNorm,
              const KORMathMxNFullMatrix* iJacobian = nullptr) const override;

  const KORMathFunctionXY* const* GetSurfaceEquations() const { return _s; }
  const KORMathPoint& GetPoint() const { return _point; }
  double GetRadius() const { return _radius; }

private:
  KOREquationUse<KORSurface> _use;
  KORMathPoint _point;
  const KORMathFunctionXY* _s[3] = {};
  double _radius;
};

#endif
