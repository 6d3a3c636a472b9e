#ifndef KORConstantFilletPtSurEquation_h
#define KORConstantFilletPtSurEquation_h

#include "Connect/Geometry/KORFilletSupportEquation.h"
#include "KORMathImplicitSystem.h"
#include "KORMathPoint.h"

// The ball of radius r touching a surface on its oriented side and passing through a point P, in
// the contact parameters (u, v): F(u, v) = |S + r' N - P|^2 - r^2, r' = o r. The surface's equation
// is open for the life of the system.
class KORConstantFilletPtSurEquation : public KORMathImplicitSystem
{
public:
  KORConstantFilletPtSurEquation(const KORMathPoint& iPoint, KORSurface* iSurface, long iOrientation, double iRadius);

  void Eval(const double* iX, double* oF, KORMathMxNFullMatrix* oJacobian) const override;
  void Eval(const double* iX, double* oF) const override;
  void EvalJacobian(const double* iX, KORMathMxNFullMatrix* oJacobian) const override;
  const char* IsA() const override { return "KORConstantFilletPtSurEquation"; }

  const KORFilletSupportEquation& GetSupport() const { return _surface; }
  const KORMathPoint& GetPoint() const { return _point; }
  double GetOffset() const { return _offset; }

private:
  KORMathPoint _point;
  KORFilletSupportEquation _surface;
  double _offset;
  double _squareRadius;
};

#endif
