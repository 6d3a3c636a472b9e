#ifndef KORDistanceMinCrvCrvMk2_h
#define KORDistanceMinCrvCrvMk2_h

#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORDistanceMinCrvCrv.h"
#include "KORMathPoint.h"

// The nearest pair of points of two curves within their limits: a closed form for two straight
// segments, a search along the other curve when one is straight, else a sampled search refined on
// the pairs of arcs whose boxes can hold a nearer pair.
class KORDistanceMinCrvCrvMk2 : public KORDistanceMinCrvCrv
{
public:
  KORDistanceMinCrvCrvMk2(KORGeoFactory* iFactory, KORCurve* iCurve1, KORCurve* iCurve2);
  KORDistanceMinCrvCrvMk2(KORGeoFactory* iFactory, KORCurve* iCurve1, KORCurve* iCurve2, KORPointOnCurve* iStart1,
                          KORPointOnCurve* iEnd1, KORPointOnCurve* iStart2, KORPointOnCurve* iEnd2);

  int Run() override;
  void SetLimits(const KORCrvLimits& iLimits1, const KORCrvLimits& iLimits2) override;
  double GetDistance() const override { return _distance; }
  KORPointOnCurve* GetPointOnCurve(KORCurve* iCurve) override;
  void GetCurveParam(KORCurve* iCurve, KORCrvParam& oParam) const override;

private:
  void CorrectLimits(int iCurve);
  void RunLineLine();
  void RunLineParallel(const KORMathPoint (&iA)[2], const KORMathPoint (&iB)[2], const KORMathVector& iD1,
                       double iL1, double iL2);
  void RunLineCurve(int iLine);
  void RunGeneral();
  // The end iEnd of curve iCurve against the other curve within its limits.
  void TreatEnd(int iCurve, const KORCrvParam& iEnd, double& ioBest);
  KORCrvParam AtRatio(int iCurve, double iRatio) const;

  KORCurve* _curves[2];
  KORCrvLimits _limits[2];
  KORCrvParam _params[2];
  double _distance = 0.0;
  KORGeoFactory* _implicitFactory = nullptr;
};

#endif
