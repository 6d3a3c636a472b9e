#ifndef KORFunctionIntersectionSurImpSur_h
#define KORFunctionIntersectionSurImpSur_h

#include "KORMathImplicitSystem.h"

class KORMathFunctionXY;
class KORSurface;

// A parametric surface S(u, v) against a plane given implicitly: F(u, v) = 0 in the surface's unknowns
// (u, v), F being the plane's equation composed with S. F and the coordinate functions are borrowed.
// With the constraint on, the march keeps S(u, v) inside a box of the plane's parameters.
class KORFunctionIntersectionSurImpSur : public KORMathImplicitSystem
{
public:
  // iStepTolerance is the sag of a step's chord on the curve; iNormal the plane's unit normal; iBox
  // (uMin, uMax, vMin, vMax) in the plane's parameters, read only with iConstraint non-zero.
  KORFunctionIntersectionSurImpSur(const KORMathFunctionXY* iF, const KORMathFunctionXY* const iSurface[3],
                                   double iStepTolerance, const double iNormal[3], long iConstraint,
                                   const double* iBox, const KORSurface* iPlane);

  void SetConstraint(long iConstraint) { _constraint = iConstraint; }
  long GetConstraint() const { return _constraint; }
  void SetBox(const double* iBox);

  using KORMathImplicitSystem::Eval;
  using KORMathImplicitSystem::EvalConstraint;
  void Eval(const double* iX, double* oF, KORMathMxNFullMatrix* oJacobian) const override;
  void Eval(const double* iX, double* oF) const override;
  void EvalJacobian(const double* iX, KORMathMxNFullMatrix* oJacobian) const override;
  // Within the resolution of the plane's factory; 0x20005 without a factory.
  bool IsNull(const double* iX, const double* iF, double& oNorm,
              const KORMathMxNFullMatrix* iJacobian = nullptr) const override;
  // Positive inside the box: the distance to the side facing the point's quarter of the box.
  void EvalConstraint(const double* iX, double& oValue) const override;
  // The chord of the step's sag on the osculating circle of the intersection curve.
  double EvalStep(const double* iX, const double* iTangent) override;
  // The surface degenerate, or its normal along the plane's within 0.001 radian.
  bool IsSingularPoint(const double* iX) const override;
  void EvalHessian(const double* iX, double* oHessian) const override;

private:
  // The plane's parameters of S(u, v).
  void LocateOnPlane(const double* iX, double& oU, double& oV) const;

  const KORMathFunctionXY* _f;
  const KORMathFunctionXY* _surface[3];
  long _constraint;
  double _stepTolerance;
  double _normal[3];
  double _box[4] = {0.0, 0.0, 0.0, 0.0};
  const KORSurface* _plane;
};

#endif
