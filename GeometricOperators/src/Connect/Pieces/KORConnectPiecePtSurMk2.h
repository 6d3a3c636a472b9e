#ifndef KORConnectPiecePtSurMk2_h
#define KORConnectPiecePtSurMk2_h

#include "Connect/Pieces/KORConnectPieceMk2.h"

struct KORConnectSupport;

// A piece between a point (support 0) and a surface (support 1, (u, v) at sample coordinates 0, 1).
// Base of the constant fillet at a point and of the corner pieces, which set the point's record.
class KORConnectPiecePtSurMk2 : public KORConnectPieceMk2
{
public:
  ~KORConnectPiecePtSurMk2() override;

  void GetSupportCurveLimits(KORCrvParam& oStart, KORCrvParam& oEnd, long& oOrientation, long iSupport) override;
  // Supports 0 and 1 only, checked as the base's; other pairs raise 0x20005.
  void Report(long iFromSupport, const KORCrvParam& iFrom, long iTo, KORCrvParam& oTo) override;
  void GetSupportCurve(long iSupport, KORGeometry*& oCurve, long& oOrientation) override;

  void CreateSupportCurves() override;
  // The point has no parameter of its own: reports through it raise 0x20005.
  void ReportOnTrack(long iSupport, const KORCrvParam& iParam, double& oT) override;
  void ReportOnSupport(double iT, long iSupport, KORCrvParam& oParam) override;

protected:
  KORConnectPiecePtSurMk2(KORGeoFactory* iFactory, const KORConnectSupport& iPointSupport,
                          const KORConnectSupport& iSurfaceSupport, long iDimension, long iCount,
                          KORConnectComputer* iComputer);
};

#endif
