#ifndef KORConfusionCrvSurSystem_h
#define KORConfusionCrvSurSystem_h

#include "CurveIntersections/KORCurveSurfaceGap.h"
#include "KORMathImplicitSystem.h"

class KORMathFunctionX;
class KORMathFunctionXY;

// A curve C(w) lying on a surface S(u, v), followed in (w, u, v): the two equations D.Su = 0 and
// D.Sv = 0 with D = C(w) - S(u, v), whose solution curve pairs each curve point with its foot on the
// surface. The six coordinate functions are borrowed from the curve's and the surface's global
// equations, which their owners keep open while the system lives.
class KORConfusionCrvSurSystem : public KORMathImplicitSystem
{
public:
  KORConfusionCrvSurSystem(const KORMathFunctionX* const iCurve[3], const KORMathFunctionXY* const iSurface[3]);
  KORConfusionCrvSurSystem(const KORConfusionCrvSurSystem&) = default;
  ~KORConfusionCrvSurSystem() override;

  using KORMathImplicitSystem::Eval;
  void Eval(const double* iX, double* oF, KORMathMxNFullMatrix* oJacobian) const override;
  void Eval(const double* iX, double* oF) const override;
  void EvalJacobian(const double* iX, KORMathMxNFullMatrix* oJacobian) const override;

protected:
  // oGap := C(w) - S(u, v) at iX.
  void EvalGap(const double* iX, double* oGap) const;

  const KORMathFunctionX* _curve[3];
  const KORMathFunctionXY* _surface[3];
  // The same functions, read with their shared angles.
  KORCurveSurfaceCoordinates _coordinates;
};

#endif
