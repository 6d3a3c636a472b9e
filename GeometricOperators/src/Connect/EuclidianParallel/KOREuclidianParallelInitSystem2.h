#ifndef KOREuclidianParallelInitSystem2_h
#define KOREuclidianParallelInitSystem2_h

#include "Connect/Marching/KORConnectSystemXY.h"

class KORMathFunctionX;
class KORMathFunctionXY;

// The parallel in the guide's normal plane at a fixed t0, in (u, v): F = (S - C(t0)).C'(t0) and G =
// |S - C(t0)|^2 - r(t0)^2. The surface's functions are borrowed.
class KOREuclidianParallelInitSystem2 : public KORConnectSystemXY
{
public:
  KOREuclidianParallelInitSystem2(const KORMathFunctionX* const iGuide[3], const KORMathFunctionXY* const iSurface[3],
                                  const KORMathFunctionX* iRadius, double iT0);

  const char* IsA() const override;
  int IsAKindOf(const char* iClassName) const override;

protected:
  void Evaluate(double iX, double iY, double* oValues) const override;

private:
  const KORMathFunctionXY* _s[3];
  double _t0;
  double _c[3] = {};
  double _d1[3] = {};
  double _r = 0.0;
};

#endif
