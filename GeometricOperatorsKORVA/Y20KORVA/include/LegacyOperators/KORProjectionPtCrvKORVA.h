#ifndef KORProjectionPtCrvKORVA_h
#define KORProjectionPtCrvKORVA_h

#include "KORProjectionPtCrv.h"

#include <memory>

class KORLegacyPointProjection;
class KORCurve;
class KORMathDirection;
class KORPoint;

// The projections of a point of the legacy model on a curve of the legacy model, as the legacy kernel
// finds them for the point and the curve (the direction given is kept, not used). Inputs that are not
// legacy elements give no point.
class KORProjectionPtCrvKORVA : public KORProjectionPtCrv
{
public:
  KORProjectionPtCrvKORVA(KORGeoFactory* iFactory, KORPoint* iPoint, KORCurve* iCurve,
                          KORMathDirection* iDirection);
  ~KORProjectionPtCrvKORVA() override;

  int Run() override;
  // The distance from the input point to the current projected point (0 outside the points).
  double GetDistance() const override;
  long GetNumberOfPoints() const override;
  void BeginningPoint() override;
  unsigned char NextPoint() override;
  // The current projected point (held by the operator), null outside the points.
  KORCartesianPoint* GetCartesianPoint() override;
  KORPointOnCurve* GetPointOnCurve() override;
  KORCrvParam GetParam() const override { return KORCrvParam(); }
  long GetNumberOfCurves() const override { return 0; }
  void BeginningCurve() override {}
  unsigned char NextCurve() override { return 0; }
  KORCrvLimits GetCurveLimits() const override { return KORCrvLimits(); }
  void SetLimits(const KORCrvLimits&) override {}
  void SetPoint(const KORMathPoint&) override {}
  void SetTolerance(double) override {}

private:
  KORCurve* _curve;
  // Kept as given: the kernel projects along no direction.
  [[maybe_unused]] KORMathDirection* _direction;
  std::unique_ptr<KORLegacyPointProjection> _projection;
};

#endif
