#ifndef KORConnectPieceCrvSurMk2_h
#define KORConnectPieceCrvSurMk2_h

#include "Connect/Pieces/KORConnectPieceMk2.h"

struct KORConnectSupport;

// A piece between a curve (support 0, its parameter at sample coordinate 0) and a surface (support
// 1, (u, v) at coordinates 1, 2). Base of the rolling-edge, parallel and curve-mapping pieces, which
// set the curve support's record themselves.
class KORConnectPieceCrvSurMk2 : public KORConnectPieceMk2
{
public:
  ~KORConnectPieceCrvSurMk2() override;

  void GetSupportCurveLimits(KORCrvParam& oStart, KORCrvParam& oEnd, long& oOrientation, long iSupport) override;
  // Supports 0 and 1 only, checked as the base's; other pairs raise 0x20005.
  void Report(long iFromSupport, const KORCrvParam& iFrom, long iTo, KORCrvParam& oTo) override;
  // Builds the curves when support 1 has none yet; answers supports 0 and 1.
  void GetSupportCurve(long iSupport, KORGeometry*& oCurve, long& oOrientation) override;
  bool IsClosed() override { return false; }

  void CreateSupportCurves() override;
  void ReportOnTrack(long iSupport, const KORCrvParam& iParam, double& oT) override;
  void ReportOnSupport(double iT, long iSupport, KORCrvParam& oParam) override;

protected:
  KORConnectPieceCrvSurMk2(KORGeoFactory* iFactory, const KORConnectSupport& iCurveSupport,
                           const KORConnectSupport& iSurfaceSupport, long iDimension, long iCount,
                           KORConnectComputer* iComputer);
};

#endif
