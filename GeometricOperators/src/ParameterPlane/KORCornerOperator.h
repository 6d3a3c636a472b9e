#ifndef KORCornerOperator_h
#define KORCornerOperator_h

#include "KORCornerCircles.h"

// The calls both corner operators pass on to their corner circles under their log-book name.
// Public is the operator's public class; Derived gives LogId().
template <class Public, class Derived>
class KORCornerOperator : public Public
{
public:
  int Run() override
  {
    _corners.Run(LogId());
    return 0;
  }
  long GetNumberOfCorners() const override { return _corners.GetNumberOfCorners(LogId()); }
  void BeginningCorner() override { _corners.BeginningCorner(LogId()); }
  unsigned char NextCorner() override { return _corners.NextCorner(LogId()); }
  KORPointOnCurve* GetPointOnPCurve(const KORPCurve* iPCurve) const override
  {
    return _corners.GetPointOnPCurve(iPCurve, LogId());
  }
  KORPCircle* GetCircle() const override { return _corners.GetCircle(LogId()); }
  KORCircle* Get3DCircle() const override { return _corners.Get3DCircle(LogId()); }
  void SetLimits(const KORPCurve* iPCurve, const KORCrvLimits& iLimits) override
  {
    _corners.SetLimits(iPCurve, iLimits);
  }

protected:
  // The corner circles' inputs, then what the public class is built with.
  template <class... PublicArgs>
  KORCornerOperator(KORGeoFactory* iFactory, KORPCurve* iPCurve1, int iSide1, KORPCurve* iPCurve2, int iSide2,
                    KORPointOnSurface* iPoint, KORPointOnSurface* iNear, double iRadius, PublicArgs... iPublicArgs)
    : Public(iPublicArgs...), _corners(iFactory, iPCurve1, iSide1, iPCurve2, iSide2, iPoint, iNear, iRadius)
  {
  }

private:
  const char* LogId() const { return static_cast<const Derived*>(this)->LogId(); }

  KORCornerCircles _corners;
};

#endif
