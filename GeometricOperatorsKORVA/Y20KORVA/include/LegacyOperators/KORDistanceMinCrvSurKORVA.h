#ifndef KORDistanceMinCrvSurKORVA_h
#define KORDistanceMinCrvSurKORVA_h

#include "KORDistanceCrvSur.h"

#include <memory>

class KORSurface;
class KORLegacyDistance;

// The minimum distance between a curve and a surface of the legacy model, computed by the legacy
// kernel. A run leaves the operator before its solution. Inputs that are not legacy elements give no
// solution. No limit, type or bound set on it reaches the legacy kernel.
class KORDistanceMinCrvSurKORVA : public KORDistanceCrvSur
{
public:
  KORDistanceMinCrvSurKORVA(KORGeoFactory* iFactory, KORCurve* iCurve, KORSurface* iSurface);
  ~KORDistanceMinCrvSurKORVA() override;

  int Run() override;
  void BeginningPoint() override;
  int NextPoint() override;
  KORPointOnCurve* GetPointOnCurve() override;
  KORPointOnSurface* GetPointOnSurface() override;
  KORCartesianPoint* GetCartesianPoint(const KORGeometry* iInput) override;
  double GetDistance() const override;
  void SetDistanceType(KORDistanceType) override {}
  void SetCurveLimits(const KORCrvLimits&) override {}
  void SetSurfaceLimits(const KORSurLimits&) override {}
  void SetCurve(KORCurve*) override {}
  double GetAbsoluteMinDistance() const override { return 0.0; }
  void SetMaximumValue(double) override {}
  void SetSearchOnBoundary(int) override {}

  // The point on iCurve (iSurface) when it is the input of that kind; null otherwise.
  KORPointOnCurve* GetPointOnCurve(KORCurve* iCurve);
  KORPointOnSurface* GetPointOnSurface(KORSurface* iSurface);

private:
  KORCurve* _curve;
  KORSurface* _surface;
  std::unique_ptr<KORLegacyDistance> _distance;
};

#endif
