#ifndef KOREuclidianCornerInitSystem_h
#define KOREuclidianCornerInitSystem_h

#include "KORMathFunctionX.h"
#include "KORMathPoint.h"

class KORMathFunctionXY;

// The corner along a curve (u(w), v(w)) of a surface's parameter plane: F(w) = |S(u(w), v(w)) - P|^2
// - r^2. Every function is borrowed.
class KOREuclidianCornerInitSystem : public KORMathFunctionX
{
public:
  KOREuclidianCornerInitSystem(const KORMathPoint& iPoint, const KORMathFunctionXY* const iSurface[3],
                               const KORMathFunctionX* iU, const KORMathFunctionX* iV, double iRadius);

  const char* IsA() const override;
  int IsAKindOf(const char* iClassName) const override;
  int IsOption(long iMask) const override;
  using KORMathFunctionX::Eval;
  void Eval(const double& iT, long iMask, double* oF, double* oD1, double* oD2) const override;
  double Eval(const double& iT) const override;
  double EvalFirstDeriv(const double& iT) const override;
  KORMathFunctionX* Duplicate() const override;

  void SetCurve(const KORMathFunctionXY* const iSurface[3], const KORMathFunctionX* iU, const KORMathFunctionX* iV);

private:
  KORMathPoint _point;
  const KORMathFunctionXY* _s[3];
  const KORMathFunctionX* _u;
  const KORMathFunctionX* _v;
  double _radius;
};

#endif
