#ifndef KORReflectCurveSystem_h
#define KORReflectCurveSystem_h

#include "KORMathImplicitSystem.h"
#include "KORReflectNormal.h"

class KORMathSetOfPointsND;

// The reflect lines as the curves of one equation N(u, v).D - cos a = 0 in (u, v), marched inside the
// domain, with the searches of their start points: on the domain's borders and on closed lines inside.
class KORReflectCurveSystem : public KORMathImplicitSystem
{
public:
  // iBounds: umin, umax, vmin, vmax.
  KORReflectCurveSystem(const KORMathFunctionXY* const iFunctions[3], const double iDirection[3], double iAngle,
                        const double iBounds[4]);

  using KORMathImplicitSystem::Eval;
  void Eval(const double* iX, double* oF) const override;
  void Eval(const double* iX, double* oF, KORMathMxNFullMatrix* oJacobian) const override;
  void EvalJacobian(const double* iX, KORMathMxNFullMatrix* oJacobian) const override;
  const char* IsA() const override { return "KORReflectCurveSystem"; }

  // The roots on the borders, appended as points (u, v): mode 1 the border v = vmin only, mode 4 the
  // borders u = umin, u = umax, v = vmin and v = vmax.
  void SearchOnBorders(int iMode, KORMathSetOfPointsND& ioStarts) const;
  // One point or more of every closed reflect line inside the domain, degenerate points left out.
  void SearchLoops(KORMathSetOfPointsND& ioStarts) const;

private:
  void SearchOnBorder(double iFixed, int iUVaries, KORMathSetOfPointsND& ioStarts) const;

  const KORMathFunctionXY* _functions[3];
  KORReflectNormal _condition;
  double _bounds[4];
};

#endif
