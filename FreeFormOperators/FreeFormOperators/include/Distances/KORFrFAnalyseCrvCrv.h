#ifndef KORFrFAnalyseCrvCrv_h
#define KORFrFAnalyseCrvCrv_h

#include "KORCrvParam.h"
#include "KORMathPoint.h"

class KORCartesianPoint;
class KORCurve;
class KORGeoFactory;

// Two curves compared at their closest points: the distance, and the angles (degrees, folded into
// [0, 90]) of their first and of their second derivatives there.
class KORFrFAnalyseCrvCrv
{
public:
  KORFrFAnalyseCrvCrv(KORGeoFactory* iFactory, KORCurve* iCurve1, KORCurve* iCurve2);
  virtual ~KORFrFAnalyseCrvCrv() = default;

  void Run();
  void GetAnalysis(double& oDistance, double& oTangentAngle, double& oSecondDerivativeAngle) const;
  // Creates Cartesian points at the two closest points in the factory; the arguments play no part.
  void CreatePoints(KORCartesianPoint*, KORCartesianPoint*);

private:
  KORGeoFactory* _factory;
  KORCurve* _curves[2];
  KORCrvParam _params[2];
  KORMathPoint _points[2];
  double _distance = 0.0;
  double _tangentAngle = 0.0;
  double _secondAngle = 0.0;
};

#endif
