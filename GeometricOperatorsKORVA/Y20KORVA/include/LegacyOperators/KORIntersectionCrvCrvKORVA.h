#ifndef KORIntersectionCrvCrvKORVA_h
#define KORIntersectionCrvCrvKORVA_h

#include "KORIntersectionCrvCrv.h"

#include <memory>
#include <vector>

class KORLegacyBoundResults;

// The intersection points of two curves of the legacy model, computed by the legacy kernel. Inputs
// that are not legacy elements give no point. No curve solution is given.
class KORIntersectionCrvCrvKORVA : public KORIntersectionCrvCrv
{
public:
  KORIntersectionCrvCrvKORVA(KORGeoFactory* iFactory, KORCurve* iCurve1, KORCurve* iCurve2);
  ~KORIntersectionCrvCrvKORVA() override;

  int Run() override;
  // Always 0: the points are counted by GetNumberOfPointSolutions.
  long GetNumberOfPoints() override { return 0; }
  long GetNumberOfPointSolutions() override;
  void BeginningPoint() override { _pointIndex = -1; }
  unsigned char NextPoint() override;
  // The current point (held by the operator), null outside the points.
  KORCartesianPoint* GetCartesianPoint() override;
  // The current point on either input (the side is not read); null for another curve.
  KORPointOnCurve* GetPointOnCurve(const KORCurve* iCurve, long iSide = 0) override;
  void GetCurveParam(const KORCurve* iCurve, KORCrvParam& oParam, long iSide = 0) const override;
  KORCrvParam GetCurveParam(const KORCurve* iCurve, long iSide = 0) const override;

  long GetNumberOfCurves() override;
  long GetNumberOfCurveSolutions() override { return 0; }
  void BeginningCurve() override { _curveIndex = -1; }
  unsigned char NextCurve() override;
  KORCrvLimits GetCurveLimits(const KORCurve* iCurve) override;
  void GetCurveLimits(const KORCurve* iCurve, KORCrvLimits& oLimits) override;
  KOREdgeCurve* GetEdgeCurve(KORPointOnEdgeCurve*& oStart, KORPointOnEdgeCurve*& oEnd) override;

  void SetCurve(KORCurve* iCurve2) override;
  void SetTolerance(double) override {}
  void UseLimits(const KORCrvLimits* iLimits1, const KORCrvLimits* iLimits2) override;
  void Equivalent();

private:
  void Clear();
  void Compute();

  KORCurve* _curve1;
  KORCurve* _curve2;
  std::unique_ptr<KORLegacyBoundResults> _points;
  // The points on each input made for a Bezier curve, one per point, or none.
  std::vector<KORPointOnCurve*> _onCurve1;
  std::vector<KORPointOnCurve*> _onCurve2;
  long _pointIndex = -1;
  long _curveIndex = -1;
};

#endif
