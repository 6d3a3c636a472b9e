#ifndef KORRollingEdgeEquationCrvPln_h
#define KORRollingEdgeEquationCrvPln_h

#include "KORRollingEdgeEquation.h"

// The rolling-edge system on a plane: the centre plane P(u, v) = O' + u U + v V in closed form, so
// an evaluation asks the curve only.
class KORRollingEdgeEquationCrvPln : public KORRollingEdgeEquation
{
public:
  KORRollingEdgeEquationCrvPln(KORCurve* iCurve, KORSurface* iPlane, long iOrientation, double iRadius);

  std::unique_ptr<KORRollingEdgeEquation> CreateFresh() const override;
  bool EvalCentre(double iU, double iV, int iOrder, Centre& oCentre) const override;
  bool IsPlane() const override { return true; }
  const char* IsA() const override { return "KORRollingEdgeEquationCrvPln"; }

private:
  KORMathVector _origin;
  KORMathVector _u;
  KORMathVector _v;
  KORMathVector _normal;
};

#endif
