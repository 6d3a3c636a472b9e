#ifndef KORCornerPCrvPCrvMk1_h
#define KORCornerPCrvPCrvMk1_h

#include "KORCornerPCrvPCrv.h"

class KORPointOnSurface;

// The corner circle of a radius between the 3D curves of two legacy p-curves, near a point, found by
// the legacy kernel and made a circle of the factory, limited from its tangency on the first curve to
// its tangency on the second. The operator holds a reference on both p-curves and on its circle.
class KORCornerPCrvPCrvMk1 : public KORCornerPCrvPCrv
{
public:
  KORCornerPCrvPCrvMk1(KORGeoFactory* iFactory, KORPCurve* iFirst, KORPCurve* iSecond, KORPointOnSurface* iNear,
                       double iRadius);
  ~KORCornerPCrvPCrvMk1() override;

  int Run() override;
  long GetNumberOfCorners() const override;
  void BeginningCorner() override;
  unsigned char NextCorner() override;
  // No contact point, nor circle in the parameter plane, is made.
  KORPointOnCurve* GetPointOnPCurve(const KORPCurve*) const override { return nullptr; }
  KORPCircle* GetCircle() const override { return nullptr; }
  KORCircle* Get3DCircle() const override { return _circle; }
  // No limit reaches the legacy kernel.
  void SetLimits(const KORPCurve*, const KORCrvLimits&) override {}

  // Releases the circle and forgets it.
  void DestroyResults();

private:
  void Compute(int iModel, const int* iCurves, int iNear);

  KORPCurve* _first;
  KORPCurve* _second;
  KORPointOnSurface* _near;
  double _radius;
  KORCircle* _circle = nullptr;
  int _cornerSeen = 0;
};

#endif
