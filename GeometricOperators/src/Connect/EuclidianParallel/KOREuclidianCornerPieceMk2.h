#ifndef KOREuclidianCornerPieceMk2_h
#define KOREuclidianCornerPieceMk2_h

#include "Connect/Pieces/KORConnectPiecePtSurMk2.h"

class KOREuclidianCornerTool;

// One track of a corner: samples of (u, v, S(u, v)); the base makes the corner curve on the surface.
// A corner has no surface and carries no parameter between its supports: CreateSurface and Report
// raise 0x20005.
class KOREuclidianCornerPieceMk2 : public KORConnectPiecePtSurMk2
{
public:
  KOREuclidianCornerPieceMk2(KORGeoFactory* iFactory, const KORConnectSupport& iPointSupport,
                             const KORConnectSupport& iSurfaceSupport, const KORMathSetOfPointsNDWithVectors& iTrack,
                             KORConnectComputer* iComputer, const KOREuclidianCornerTool* iTool);
  ~KOREuclidianCornerPieceMk2() override;

  void Report(long iFromSupport, const KORCrvParam& iFrom, long iTo, KORCrvParam& oTo) override;
  long CreateSurface(KORSurface*& oSurface, long& oStatus, const KORCrvParam& iStart, const KORCrvParam& iEnd,
                     long iSupport, long iFlags, KORGeometry* oBorders[4], KORCrvLimits oLimits[4]) override;
  long CreateSurface(KORSurface*& oSurface, long& oStatus, const KORCrvParam& iStart, const KORCrvParam& iEnd,
                     long iSupport, long iFlags, KORGeometry* oBorders[4]) override;
  void InterpolateTrack(const KORMathSetOfPointsNDWithVectors& iTrack, const double* iStartPoint,
                        const double* iImposedPoint) override;

private:
  const KOREuclidianCornerTool* _cornerTool;
};

#endif
