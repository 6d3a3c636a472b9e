#ifndef KORIntersectionPCrvPCrv_h
#define KORIntersectionPCrvPCrv_h

#include "KORTOVOperator.h"

class KORCrvLimits;
class KORCrvParam;
class KOREdgeCurve;
class KORPCurve;
class KORPointOnCurve;

// Intersection of two curves of one surface's parameter plane within limits: points with their
// parameters on both p-curves, and confusions with their limits and edge curves.
class KORIntersectionPCrvPCrv : public KORTOVOperator
{
public:
  ~KORIntersectionPCrvPCrv() override = default;

  virtual long GetNumberOfPoints() = 0;
  virtual void BeginningPoint() = 0;
  // 0 after the last point.
  virtual long NextPoint() = 0;
  virtual void GetCurveParam(const KORPCurve* iPCurve, KORCrvParam& oParam) = 0;

  virtual long GetNumberOfConfusions() = 0;
  virtual void BeginningConfusion() = 0;
  virtual long NextConfusion() = 0;
  virtual void GetConfusionLimits(const KORPCurve* iPCurve, KORCrvLimits& oLimits) = 0;
  // Created in the factory when asked.
  virtual KOREdgeCurve* GetEdgeCurve() = 0;
  // New points on the p-curve at the ends of the current confusion.
  virtual KORPointOnCurve* GetConfusionStartPoint(const KORPCurve* iPCurve) = 0;
  virtual KORPointOnCurve* GetConfusionEndPoint(const KORPCurve* iPCurve) = 0;

protected:
  explicit KORIntersectionPCrvPCrv(KORGeoFactory* iFactory) : KORTOVOperator(iFactory) {}
};

#endif
