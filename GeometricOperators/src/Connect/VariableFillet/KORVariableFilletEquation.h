#ifndef KORVariableFilletEquation_h
#define KORVariableFilletEquation_h

#include "Connect/Geometry/KORFilletSupportEquation.h"
#include "KORMathImplicitSystem.h"

#include <memory>

class KORCurve;
class KORMathFunctionX;
class KORMathSystemSpecialPoints;
class KORSurface;

// The ball of radius r(t) rolling between two surfaces, its section plane through the spine point
// C(t), in x = (u1, v1, u2, v2, t):
//   F0..F2 = P1 + r o1 N1 - P2 - r o2 N2,
//   F3     = (N1 x N2).(C(t) - (P1 + P2) / 2),
// with the constraint c = s (W.C') - sin(1/2 degree) |C'| |W| (W = N1 x N2, s the sign of the track)
// that keeps the section plane across the spine, and c = r where r <= -KOREpsg. The supports' and
// the spine's equations are held from construction to destruction.
class KORVariableFilletEquation : public KORMathImplicitSystem
{
public:
  KORVariableFilletEquation(KORSurface* iSurface1, const long* iOrientation1, KORSurface* iSurface2,
                            const long* iOrientation2, KORCurve* iSpine, const KORMathFunctionX* iRadius);
  ~KORVariableFilletEquation() override;

  void Eval(const double* iX, double* oF, KORMathMxNFullMatrix* oJacobian) const override;
  void Eval(const double* iX, double* oF) const override;
  void EvalJacobian(const double* iX, KORMathMxNFullMatrix* oJacobian) const override;
  using KORMathImplicitSystem::EvalConstraint;
  void EvalConstraint(const double* iX, double& oValue) const override;
  void EvalConstraint(const double* iX, double& oValue, double* oGradient) const override;
  void EvalConstraintJacobian(const double* iX, double* oGradient) const override;
  // Marches with the constraint's sign that makes it non-negative at the start.
  KORMathDiagnostic Run(const KORMathIntervalND& iBox, const double* iStart, const double* iTangent,
                        KORMathSetOfPointsNDWithVectors& oTrack) override;
  const char* IsA() const override;
  int IsAKindOf(const char* iClassName) const override;

  const KORFilletSupportEquation& GetSupport(int i) const { return *_supports[i]; }
  long GetOrientation(int i) const { return _orientations[i]; }
  const KORMathFunctionX* GetRadiusFunction() const { return _radius; }
  // C(t) and C'(t).
  void EvalSpine(double iT, KORMathVector& oPoint, KORMathVector& oTangent) const;
  short GetConstraintSign() const { return _constraintSign; }
  double GetLastConstraintValue() const { return _lastConstraint; }
  double GetRadiusBranchFlag() const { return _radiusBranch; }

private:
  // Values, and the Jacobian's 20 coefficients when oJacobian is not null.
  void Evaluate(const double* iX, double* oF, double* oJacobian) const;

  std::unique_ptr<KORFilletSupportEquation> _supports[2];
  long _orientations[2] = {1, 1};
  KORCurve* _spine = nullptr;
  const KORMathFunctionX* _spineFunctions[3] = {};
  const KORMathFunctionX* _radius = nullptr;
  short _constraintSign = 1;
  mutable double _lastConstraint = 0.0;
  mutable double _radiusBranch = 0.0;
  std::unique_ptr<KORMathSystemSpecialPoints> _singular;
};

#endif
