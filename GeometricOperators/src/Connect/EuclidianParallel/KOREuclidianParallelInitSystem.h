#ifndef KOREuclidianParallelInitSystem_h
#define KOREuclidianParallelInitSystem_h

#include "Connect/Marching/KORConnectSystemXY.h"

class KORMathFunctionX;
class KORMathFunctionXY;

// The parallel on a curve (u(w), v(w)) of the surface's parameter plane, in (t, w): F = C'.(S(w) - C)
// and G = |S(w) - C|^2 - r^2. Every function is borrowed.
class KOREuclidianParallelInitSystem : public KORConnectSystemXY
{
public:
  KOREuclidianParallelInitSystem(const KORMathFunctionX* const iGuide[3], const KORMathFunctionXY* const iSurface[3],
                                 const KORMathFunctionX* iU, const KORMathFunctionX* iV,
                                 const KORMathFunctionX* iRadius);

  const char* IsA() const override;
  int IsAKindOf(const char* iClassName) const override;

  void SetCurve(const KORMathFunctionXY* const iSurface[3], const KORMathFunctionX* iU, const KORMathFunctionX* iV);

protected:
  void Evaluate(double iX, double iY, double* oValues) const override;

private:
  const KORMathFunctionX* _c[3];
  const KORMathFunctionXY* _s[3];
  const KORMathFunctionX* _u;
  const KORMathFunctionX* _v;
  const KORMathFunctionX* _radius;
};

#endif
