#ifndef KORConnectPieceCrvCrvSurMk2_h
#define KORConnectPieceCrvCrvSurMk2_h

#include "Connect/Pieces/KORConnectPieceMk2.h"

struct KORConnectSupport;

// A piece on a surface (support 0, (u, v) at sample coordinates 0, 1) between two curves (supports
// 1 and 2, their parameters at coordinates 2 and 3). Base of the sweep-segment piece.
class KORConnectPieceCrvCrvSurMk2 : public KORConnectPieceMk2
{
public:
  ~KORConnectPieceCrvCrvSurMk2() override;

  void GetSupportCurveLimits(KORCrvParam& oStart, KORCrvParam& oEnd, long& oOrientation, long iSupport) override;

  void CreateSupportCurves() override;
  void ReportOnTrack(long iSupport, const KORCrvParam& iParam, double& oT) override;
  void ReportOnSupport(double iT, long iSupport, KORCrvParam& oParam) override;
  long ComputeSupportOrientations(const KORMathSetOfPointsNDWithVectors& iTrack) override;

protected:
  KORConnectPieceCrvCrvSurMk2(KORGeoFactory* iFactory, const KORConnectSupport& iSurfaceSupport,
                              const KORConnectSupport& iCurveSupport1, const KORConnectSupport& iCurveSupport2,
                              long iDimension, long iCount, KORConnectComputer* iComputer);
};

#endif
