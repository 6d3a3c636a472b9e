#ifndef KORCurveMappingOpePieceMk2_h
#define KORCurveMappingOpePieceMk2_h

#include "Connect/Pieces/KORConnectPieceCrvSurMk2.h"

class KORCurveMappingOpeTool;

// One track of a curve mapping: samples of (w, u, v). Its result is the mapped curve on the output
// surface (support 1); it makes no surface. A track whose (u, v) turns back anywhere is refused
// (0x20001 "CurveMapping").
class KORCurveMappingOpePieceMk2 : public KORConnectPieceCrvSurMk2
{
public:
  KORCurveMappingOpePieceMk2(KORGeoFactory* iFactory, const KORConnectSupport& iCurveSupport,
                             const KORConnectSupport& iSurfaceSupport, const KORMathSetOfPointsNDWithVectors& iTrack,
                             KORConnectComputer* iComputer, const KORCurveMappingOpeTool* iTool);
  ~KORCurveMappingOpePieceMk2() override;

  // Support 0: the input p-curve at w of the first and the last sample, orientation -1 when w does
  // not grow; another support: the limits of its curve.
  void GetSupportCurveLimits(KORCrvParam& oStart, KORCrvParam& oEnd, long& oOrientation, long iSupport) override;
  long CreateSurface(KORSurface*&, long&, const KORCrvParam&, const KORCrvParam&, long, long, KORGeometry*[4],
                     KORCrvLimits[4]) override
  {
    return 0;
  }
  long CreateSurface(KORSurface*&, long&, const KORCrvParam&, const KORCrvParam&, long, long, KORGeometry*[4]) override
  {
    return 0;
  }
  void CreateSupportCurves() override;
  void InterpolateTrack(const KORMathSetOfPointsNDWithVectors& iTrack, const double* iStartPoint,
                        const double* iImposedPoint) override;
};

#endif
