#ifndef KORDistanceMinPtSurKORVA_h
#define KORDistanceMinPtSurKORVA_h

#include "KORDistanceMinPtSur.h"

#include <memory>

class KORCartesianPoint;
class KORGeometry;
class KORLegacyDistance;
class KORSurface;

// The minimum distance between a point and a surface of the legacy model, computed by the legacy
// kernel. A run leaves the operator on its solution. Inputs that are not legacy elements give no
// solution.
class KORDistanceMinPtSurKORVA : public KORDistanceMinPtSur
{
public:
  KORDistanceMinPtSurKORVA(KORGeoFactory* iFactory, KORGeometry* iFirst, KORGeometry* iSecond);
  ~KORDistanceMinPtSurKORVA() override;

  int Run() override;
  KORSurParam GetSurParam() override;
  // A new point of the factory on the surface input at the nearest point to the point input.
  KORPointOnSurface* GetPointOnSurface() override;
  double GetDistance() override;
  void SetLimits(KORSurLimits iLimits) override;
  void SetPoint(const KORMathPoint& iPoint) override;
  void SetPoint(KORPoint* iPoint) override;
  void SetPointAndInit(const KORMathPoint& iPoint, KORSurParam iInit) override;
  void SetPointAndInit(KORPoint* iPoint, KORSurParam iInit) override;
  void SetSearchOnBoundary(unsigned char iOnBoundary) override;
  void SetDistanceType(KORDistanceType iType) override;
  void SetMaximumValue(double iDistance) override;
  double GetAbsoluteMinDistance() override;
  void BeginningPoint() override;
  unsigned char NextPoint() override;
  unsigned char IsASolution() override;

  KORCartesianPoint* GetCartesianPoint(const KORGeometry* iInput) const;
  // The point on iSurface when it is an input; null otherwise.
  KORPointOnSurface* GetPointOnSurface(KORSurface* iSurface);

private:
  KORGeometry* _first;
  KORGeometry* _second;
  std::unique_ptr<KORLegacyDistance> _distance;
};

#endif
