#ifndef KORSweepSegmentCrvSurStartSystem_h
#define KORSweepSegmentCrvSurStartSystem_h

#include "KORMathNormal.h"
#include "KORMathSystem.h"
#include "KORSweepSegmentGeometry.h"

class KORMathFunctionX;

// The sweep segment's three equations as a square system with one thing fixed: at a guide end
// (unknowns (u, v, s), t fixed), at a spine end ((u, v, t), s fixed) or on a curve of the surface's
// parameter plane ((w, t, s), (u, v) = (u(w), v(w))). The equations are borrowed.
class KORSweepSegmentCrvSurStartSystem : public KORMathSystem
{
public:
  enum class Kind
  {
    GuideEnd,
    SpineEnd,
    Border
  };

  KORSweepSegmentCrvSurStartSystem(Kind iKind, const KORSweepSegmentEquations& iEquations, double iUMid,
                                   double iVMid);

  // The fixed parameter of an end system.
  void SetFixed(double iValue) { _fixed = iValue; }
  // The curve of a border system.
  void SetCurve(const KORMathFunctionX* iU, const KORMathFunctionX* iV);
  void SetDomainCenter(double iU, double iV) { _normal.SetDomainCenter(iU, iV); }
  // The point (u, v, t, s) of a root.
  void ToSweepPoint(const double* iRoot, double* oX) const;

  using KORMathSystem::Eval;
  void Eval(const double* iX, double* oF, KORMathNxNFullMatrix* oJacobian) const override;
  void Eval(const double* iX, double* oF) const override;
  void EvalJacobian(const double* iX, KORMathNxNFullMatrix* oJacobian) const override;

private:
  // The jet at the root's point; (u', v') of the curve at w for a border system.
  void Evaluate(const double* iX, bool iSecond, KORSweepSegmentJet& oJet, double* oCurveDerivative) const;

  Kind _kind;
  KORSweepSegmentEquations _equations;
  KORMathNormal _normal;
  double _fixed = 0.0;
  const KORMathFunctionX* _u = nullptr;
  const KORMathFunctionX* _v = nullptr;
};

#endif
