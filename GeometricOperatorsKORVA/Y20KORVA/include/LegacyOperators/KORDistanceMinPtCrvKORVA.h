#ifndef KORDistanceMinPtCrvKORVA_h
#define KORDistanceMinPtCrvKORVA_h

#include "KORCrvParam.h"
#include "KORDistanceMinPtCrv.h"

#include <memory>

class KORCartesianPoint;
class KORGeometry;
class KORCurve;
class KORLegacyDistance;
class KORPoint;

// The minimum distance between a point and a curve of the legacy model, computed by the legacy kernel.
// A run leaves the operator on its solution. Inputs that are not legacy elements give no solution.
class KORDistanceMinPtCrvKORVA : public KORDistanceMinPtCrv
{
public:
  KORDistanceMinPtCrvKORVA(KORGeoFactory* iFactory, KORPoint* iPoint, KORCurve* iCurve);
  ~KORDistanceMinPtCrvKORVA() override;

  int Run() override;
  double GetDistance() const override;
  // The parameter of the solution on the curve input; the default parameter when there is none.
  const KORCrvParam& GetCrvParam() const override;
  // While the operator is on its solution: a new point of the factory there, on the curve input.
  KORPointOnCurve* GetPointOnCurve() override;
  double GetPointOnMultiForm() const override { return 0.0; }
  void SetLimits(const KORCrvLimits& iLimits) override;
  void SetPoint(const KORMathPoint&) override {}

  void BeginningPoint();
  unsigned char NextPoint();
  KORCartesianPoint* GetCartesianPoint(const KORGeometry* iInput) const;

private:
  KORCurve* _curve;
  std::unique_ptr<KORLegacyDistance> _distance;
  mutable KORCrvParam _param;
};

#endif
