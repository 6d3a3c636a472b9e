#ifndef KORTriTangentFilletPCurveSystem_h
#define KORTriTangentFilletPCurveSystem_h

#include "KORMathMxNFullMatrix.h"
#include "KORMathSystem.h"
#include "KORTriTangentFilletEquation.h"

class KORMathFunctionX;
class KORPCurve;
class KORSurface;

// The three-surface sections whose contact on support k (0, 1 or 2) lies on a p-curve of it: the six
// unknowns hold the p-curve parameter t in place of that support's (u, v), which are (U(t), V(t)).
// The system locks the three surfaces (its equation) and its current p-curve, and gives them back
// when it goes or moves to another p-curve.
class KORTriTangentFilletPCurveSystem : public KORMathSystem
{
public:
  KORTriTangentFilletPCurveSystem(KORSurface* iSurface1, const long* iOrientation1, KORSurface* iSurface2,
                                  const long* iOrientation2, KORSurface* iSurface3, const long* iOrientation3,
                                  KORPCurve* iPCurve, long iSupport);
  ~KORTriTangentFilletPCurveSystem() override;

  // Releases the current p-curve and takes iPCurve, on support iSupport.
  void SetPCurve(KORPCurve* iPCurve, long iSupport);

  using KORMathSystem::Eval;
  void Eval(const double* iX, double* oF) const override;
  void EvalJacobian(const double* iX, KORMathNxNFullMatrix* oJacobian) const override;
  const char* IsA() const override { return "KORTriTangentFilletPCurveSystem"; }

  // The seven unknowns of the equation from the six of the system.
  void ToEquationUnknowns(const double* iX, double* oX) const;
  const KORTriTangentFilletEquation& GetEquation() const { return _equation; }

private:
  void TakePCurve(KORPCurve* iPCurve);
  void ReleasePCurve();

  KORTriTangentFilletEquation _equation;
  KORPCurve* _pcurve = nullptr;
  const KORMathFunctionX* _u = nullptr;
  const KORMathFunctionX* _v = nullptr;
  long _support = 0;
  mutable KORMathMxNFullMatrix _jacobian;
};

#endif
