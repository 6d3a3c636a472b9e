#ifndef KORExtractSameTangentKORVA_h
#define KORExtractSameTangentKORVA_h

#include "KORCrvParam.h"
#include "KORExtractSameTangent.h"
#include "KORMathDirection.h"

#include <vector>

class KORCurve;

// The points of a legacy curve whose tangent is parallel to a direction, found by the legacy kernel
// (12 at most). A curve that is not a legacy element has none.
class KORExtractSameTangentKORVA : public KORExtractSameTangent
{
public:
  KORExtractSameTangentKORVA(KORGeoFactory* iFactory, KORCurve* iCurve, const KORMathDirection& iDirection);
  ~KORExtractSameTangentKORVA() override;

  int Run() override;
  long GetNumberOfPoints() const override;
  void BeginningPoint() override;
  unsigned char NextPoint() override;
  KORCrvParam GetCrvParam() const override;
  // The current point (a point of the factory made by the run); null outside the points.
  KORPointOnCurve* GetPointOnCurve() override;
  // A new point of the factory at the current point, at each call; null outside the points.
  KORCartesianPoint* GetCartesianPoint() override;
  // No limit reaches the legacy kernel.
  void SetLimits(const KORCrvLimits&) override {}

private:
  KORPointOnCurve* Current() const;

  KORCurve* _curve;
  KORMathDirection _direction;
  std::vector<KORPointOnCurve*> _points;
  long _index = -1;
};

#endif
