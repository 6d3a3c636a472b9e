#ifndef KOREuclidianParallelSystem_h
#define KOREuclidianParallelSystem_h

#include "Analysis/KOREquationUse.h"
#include "KORMathImplicitSystem.h"

class KORCurve;
class KORMathFunctionX;
class KORMathFunctionXY;
class KORSurface;

// The Euclidian parallel in (t, u, v): C'.D = 0 and D.D - r^2 = 0 with D = S(u, v) - C(t). It holds a
// use of the guide's and the surface's equations while it lives; the radius function is borrowed.
class KOREuclidianParallelSystem : public KORMathImplicitSystem
{
public:
  KOREuclidianParallelSystem(KORCurve* iGuide, KORSurface* iSurface, const KORMathFunctionX* iRadius);
  KOREuclidianParallelSystem(const KOREuclidianParallelSystem&) = delete;
  KOREuclidianParallelSystem& operator=(const KOREuclidianParallelSystem&) = delete;
  ~KOREuclidianParallelSystem() override;

  using KORMathImplicitSystem::Eval;
  // Where C'.C' < 0.00001 the Jacobian is taken at t + 0.01 k, k up to 9, the values at t.
  void Eval(const double* iX, double* oF, KORMathMxNFullMatrix* oJacobian) const override;
  void Eval(const double* iX, double* oF) const override;
  void EvalJacobian(const double* iX, KORMathMxNFullMatrix* oJacobian) const override;

  const KORMathFunctionX* const* GetGuideEquations() const { return _c; }
  const KORMathFunctionXY* const* GetSurfaceEquations() const { return _s; }
  const KORMathFunctionX* GetRadiusFunction() const { return _radius; }

private:
  // C, C', C'' at t.
  void Guide(double iT, double* oC, double* oD1, double* oD2) const;
  void Fill(const double* iX, double iT, double* oF, KORMathMxNFullMatrix& oJacobian) const;

  KOREquationUse<KORCurve> _guideUse;
  KOREquationUse<KORSurface> _surfaceUse;
  const KORMathFunctionX* _c[3] = {};
  const KORMathFunctionXY* _s[3] = {};
  const KORMathFunctionX* _radius;
};

#endif
