#ifndef KOREuclidianParallelPieceMk2_h
#define KOREuclidianParallelPieceMk2_h

#include "Connect/KORConnectPieceCrvSurMk2.h"

class KOREuclidianParallelTool;

// One track of a Euclidian parallel: samples of (t, u, v, C(t), S(u, v)); the base makes the parallel
// on the surface. A parallel has no surface: CreateSurface leaves its outputs alone. Reports between
// the guide and the surface go through the quintic of t.
class KOREuclidianParallelPieceMk2 : public KORConnectPieceCrvSurMk2
{
public:
  KOREuclidianParallelPieceMk2(KORGeoFactory* iFactory, const KORConnectSupport& iGuideSupport,
                               const KORConnectSupport& iSurfaceSupport, const KORMathSetOfPointsNDWithVectors& iTrack,
                               KORConnectComputer* iComputer, const KOREuclidianParallelTool* iTool);
  ~KOREuclidianParallelPieceMk2() override;

  // From the guide, a parameter outside the track raises 0x20005.
  void Report(long iFromSupport, const KORCrvParam& iFrom, long iTo, KORCrvParam& oTo) override;
  long CreateSurface(KORSurface*& oSurface, long& oStatus, const KORCrvParam& iStart, const KORCrvParam& iEnd,
                     long iSupport, long iFlags, KORGeometry* oBorders[4], KORCrvLimits oLimits[4]) override;
  long CreateSurface(KORSurface*& oSurface, long& oStatus, const KORCrvParam& iStart, const KORCrvParam& iEnd,
                     long iSupport, long iFlags, KORGeometry* oBorders[4]) override;
  void InterpolateTrack(const KORMathSetOfPointsNDWithVectors& iTrack, const double* iStartPoint,
                        const double* iImposedPoint) override;

private:
  double GuideToTrack(double iT) const;

  const KOREuclidianParallelTool* _parallelTool;
};

#endif
