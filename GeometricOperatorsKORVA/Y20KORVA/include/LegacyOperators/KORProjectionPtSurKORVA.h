#ifndef KORProjectionPtSurKORVA_h
#define KORProjectionPtSurKORVA_h

#include "KORProjectionPtSur.h"

#include <memory>

class KORLegacyPointProjection;
class KORMathDirection;
class KORPoint;
class KORSurface;

// The projections of a point of the legacy model on a surface of the legacy model, as the legacy
// kernel finds them for the point and the surface (the direction given is kept, not used). Inputs that
// are not legacy elements give no point.
class KORProjectionPtSurKORVA : public KORProjectionPtSur
{
public:
  KORProjectionPtSurKORVA(KORGeoFactory* iFactory, const KORPoint* iPoint, const KORSurface* iSurface,
                          const KORMathDirection* iDirection);
  ~KORProjectionPtSurKORVA() override;

  int Run() override;
  double GetDistance() const override { return 0.0; }
  long GetNumberOfPoints() const override;
  void BeginningPoint() override;
  unsigned char NextPoint() override;
  // The current projected point (held by the operator), null outside the points.
  KORCartesianPoint* GetCartesianPoint() const override;
  KORPointOnSurface* GetPointOnSurface() const override;
  KORSurParam GetParam() const override { return KORSurParam(); }
  long GetNumberOfCurves() const override { return 0; }
  void BeginningCurve() override {}
  long GetNumberOfSurfaces() const override { return 0; }
  void BeginningSurface() override {}
  unsigned char NextSurface() override { return 0; }
  KORSurLimits GetSurfaceLimits() const override { return KORSurLimits(); }
  void UseLimits(KORSurLimits*) override {}
  void SetInteriorSolutions(unsigned char) override {}

private:
  const KORSurface* _surface;
  // Kept as given: the kernel projects along no direction.
  [[maybe_unused]] const KORMathDirection* _direction;
  std::unique_ptr<KORLegacyPointProjection> _projection;
};

#endif
