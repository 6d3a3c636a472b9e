#ifndef KORExtrudedSweepSurfaceByLine_h
#define KORExtrudedSweepSurfaceByLine_h

#include "KORExtrudedSweepSurface.h"
#include "KORMathTransformation.h"

// A piece extruded along a straight guide curve: a translation of the placed profile curve.
class KORExtrudedSweepSurfaceByLine : public KORExtrudedSweepSurface
{
public:
  KORExtrudedSweepSurfaceByLine(KORGeoFactory* iFactory, KORFrFCompositeCurve* iProfile, KORFrFCompositeCurve* iGuide,
                                const KORMathTransformation& iPlacement, unsigned char iOwnsGuide);
  // Records an existing surface as the extruded surface.
  KORExtrudedSweepSurfaceByLine(KORGeoFactory* iFactory, KORSurface* iSurface);
  KORExtrudedSweepSurfaceByLine(const KORExtrudedSweepSurfaceByLine& iOther);
  ~KORExtrudedSweepSurfaceByLine() override;

  using KORExtrudedSweepSurface::CreateParallelPCurve;
  KORPCurve* CreateParallelPCurve(KORPointOnEdgeCurve* iPoint, KOREdgeCurve* iEdge, KORCrvLimits& iLimits,
                                  KORSurface* iSurface, short& oFlag) override;
  void GetResult() override;
  int EvalPiecePoint(const KORCrvParam& iProfileParam, const KORCrvParam& iGuideParam,
                     KORMathPoint& oPoint) const override;
  // This piece removes the guide piece with itself.
  void OwnGuide() { _ownsGuide = 1; }

private:
  KORMathTransformation _placement;
  unsigned char _ownsGuide = 0;
};

#endif
