#ifndef KORExtrudedSweepSurfaceByCircle_h
#define KORExtrudedSweepSurfaceByCircle_h

#include "KORExtrudedSweepSurface.h"
#include "KORMathAxis.h"
#include "KORMathTransformation.h"

// A piece revolved along a circular guide curve about the circle's axis.
class KORExtrudedSweepSurfaceByCircle : public KORExtrudedSweepSurface
{
public:
  KORExtrudedSweepSurfaceByCircle(KORGeoFactory* iFactory, KORFrFCompositeCurve* iProfile,
                                  KORFrFCompositeCurve* iGuide, const KORMathAxis& iAxis,
                                  const KORMathTransformation& iPlacement, unsigned char iOwnsGuide);
  // Records an existing surface as the extruded surface.
  KORExtrudedSweepSurfaceByCircle(KORGeoFactory* iFactory, KORSurface* iSurface);
  KORExtrudedSweepSurfaceByCircle(const KORExtrudedSweepSurfaceByCircle& iOther);
  ~KORExtrudedSweepSurfaceByCircle() override;

  using KORExtrudedSweepSurface::CreateParallelPCurve;
  KORPCurve* CreateParallelPCurve(KORPointOnEdgeCurve* iPoint, KOREdgeCurve* iEdge, KORCrvLimits& iLimits,
                                  KORSurface* iSurface, short& oFlag) override;
  void GetResult() override;
  // This piece removes the guide piece with itself.
  void OwnGuide() { _ownsGuide = 1; }
  const KORMathAxis& GetAxis() const { return _axis; }

private:
  KORMathAxis _axis;
  KORMathTransformation _placement;
  unsigned char _ownsGuide = 0;
};

#endif
