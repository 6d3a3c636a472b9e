#ifndef KORSweepSegmentCrvSurEquation_h
#define KORSweepSegmentCrvSurEquation_h

#include "Analysis/KOREquationUse.h"
#include "KORMathImplicitSystem.h"
#include "KORMathNormal.h"
#include "KORSweepSegmentGeometry.h"

class KORCurve;
class KORSurface;

// The sweep segment in (u, v, t, s): the segment from S(u, v) to the guide point G(t) is tangent to
// the surface, and both ends lie in the spine's normal plane at P(s). It holds a use of the three
// supports' equations while it lives. Its constraint keeps the guide parameter moving the way the
// marching starts.
class KORSweepSegmentCrvSurEquation : public KORMathImplicitSystem
{
public:
  KORSweepSegmentCrvSurEquation(KORSurface* iSurface, long iOrientation, KORCurve* iGuide, KORCurve* iSpine);
  KORSweepSegmentCrvSurEquation(const KORSweepSegmentCrvSurEquation&) = delete;
  KORSweepSegmentCrvSurEquation& operator=(const KORSweepSegmentCrvSurEquation&) = delete;
  ~KORSweepSegmentCrvSurEquation() override;

  using KORMathImplicitSystem::Eval;
  void Eval(const double* iX, double* oF, KORMathMxNFullMatrix* oJacobian) const override;
  void Eval(const double* iX, double* oF) const override;
  void EvalJacobian(const double* iX, KORMathMxNFullMatrix* oJacobian) const override;
  // The rate of t along the unit tangent, times the sign.
  void EvalConstraint(const double* iX, double& oValue) const override;
  void EvalConstraint(const double* iX, double& oValue, double* oGradient) const override;
  // Both first turn the sign so that the constraint holds at the start.
  KORMathDiagnostic Run(const KORMathIntervalND& iBox, const double* iStart, const double* iTangent,
                        KORMathSetOfPointsNDWithVectors& oTrack) override;
  int SolveOnConstraint(const KORMathIntervalND& iBox, double* ioX) override;

  const KORSweepSegmentEquations& GetEquations() const { return _equations; }
  const KORMathNormal& GetNormal() const { return _normal; }
  long GetConstraintSign() const { return _sign; }
  long GetOrientation() const { return _orientation; }

private:
  void OrientConstraint(const double* iStart);

  KOREquationUse<KORSurface> _surfaceUse;
  KOREquationUse<KORCurve> _guideUse;
  KOREquationUse<KORCurve> _spineUse;
  KORSweepSegmentEquations _equations;
  KORMathNormal _normal;
  long _orientation;
  long _sign = 1;
  mutable double _lastConstraint = 0.0;
};

#endif
