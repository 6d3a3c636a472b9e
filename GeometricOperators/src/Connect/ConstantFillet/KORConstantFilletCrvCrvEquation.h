#ifndef KORConstantFilletCrvCrvEquation_h
#define KORConstantFilletCrvCrvEquation_h

#include "KORFilletCurveEquation.h"
#include "KORMathImplicitSystem.h"

// The ball of radius r touching two curves, in X = (T1, T2, C): the centre C at the distance r of
// c0(T1) and of c1(T2), in the normal plane of each curve there. The curves' equations are open for
// the life of the system.
class KORConstantFilletCrvCrvEquation : public KORMathImplicitSystem
{
public:
  KORConstantFilletCrvCrvEquation(KORCurve* iCurve0, KORCurve* iCurve1, double iRadius);

  using KORMathImplicitSystem::Eval;
  void Eval(const double* iX, double* oF) const override;
  const char* IsA() const override { return "KORConstantFilletCrvCrvEquation"; }

  const KORFilletCurveEquation& GetCurve(int i) const { return i == 0 ? _curve0 : _curve1; }
  double GetRadius() const { return _radius; }

private:
  KORFilletCurveEquation _curve0;
  KORFilletCurveEquation _curve1;
  double _radius;
  double _squareRadius;
};

#endif
