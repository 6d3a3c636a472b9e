#ifndef KORFairingCrvMk2_h
#define KORFairingCrvMk2_h

#include "KORFairingCrv.h"
#include "KORMathNxNFullSymMatrix.h"

#include <vector>

class KORKnotVector;

class KORFairingCrvMk2 : public KORFairingCrv
{
public:
  KORFairingCrvMk2(KORGeoFactory* iFactory, KORNurbsCurve* iCurve, KORPNurbs* iPCurve, double iSmoothingFactor);
  void SetSmoothingFactor(double iFactor) override;
  void Run() override;

private:
  // M + lambda K on the inner poles, and its inverse.
  void BuildWorkingMatrix();

  KORNurbsCurve* _curve;
  KORPNurbs* _pcurve;
  const KORKnotVector* _knots;
  KORGeoFactory* _factory;
  double _smoothing = 0.0;
  double _scale = 1.0;
  long _dimension;
  KORMathNxNFullSymMatrix _gram, _third, _working, _inverse;
  std::vector<double> _secondMember;
};

#endif
