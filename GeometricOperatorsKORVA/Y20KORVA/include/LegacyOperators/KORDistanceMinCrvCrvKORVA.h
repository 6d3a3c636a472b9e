#ifndef KORDistanceMinCrvCrvKORVA_h
#define KORDistanceMinCrvCrvKORVA_h

#include "KORDistanceMinCrvCrv.h"

#include <memory>

class KORCartesianPoint;
class KORGeometry;
class KORLegacyDistance;

// The minimum distance between two curves of the legacy model, computed by the legacy kernel. A run
// leaves the operator on its solution. Inputs that are not legacy curves give no solution.
class KORDistanceMinCrvCrvKORVA : public KORDistanceMinCrvCrv
{
public:
  KORDistanceMinCrvCrvKORVA(KORGeoFactory* iFactory, KORGeometry* iFirst, KORGeometry* iSecond);
  ~KORDistanceMinCrvCrvKORVA() override;

  int Run() override;
  // No limits reach the legacy kernel.
  void SetLimits(const KORCrvLimits&, const KORCrvLimits&) override {}
  double GetDistance() const override;
  KORPointOnCurve* GetPointOnCurve(KORCurve* iCurve) override;
  // Leaves the parameter as it is.
  void GetCurveParam(KORCurve*, KORCrvParam&) const override {}

  void BeginningPoint();
  unsigned char NextPoint();
  KORCartesianPoint* GetCartesianPoint(const KORGeometry* iInput) const;

private:
  KORGeometry* _first;
  KORGeometry* _second;
  std::unique_ptr<KORLegacyDistance> _distance;
};

#endif
