#ifndef KORConnectPieceCrvCrvMk2_h
#define KORConnectPieceCrvCrvMk2_h

#include "Connect/Pieces/KORConnectPieceMk2.h"

struct KORConnectSupport;

// A piece between two curves, their parameters at sample coordinates 0 and 1. Base of the constant
// fillet between two curves; the orientations of its records are the connect kind's.
class KORConnectPieceCrvCrvMk2 : public KORConnectPieceMk2
{
public:
  ~KORConnectPieceCrvCrvMk2() override;

  // Supports 0 and 1: the curve's parameters at the track's ends, in increasing order; the
  // orientation tells whether the track runs that way.
  void GetSupportCurveLimits(KORCrvParam& oStart, KORCrvParam& oEnd, long& oOrientation, long iSupport) override;
  // Supports 0 and 1 only, not checked back; other pairs raise 0x20005.
  void Report(long iFromSupport, const KORCrvParam& iFrom, long iTo, KORCrvParam& oTo) override;
  // Answers the records as they are.
  void GetSupportCurve(long iSupport, KORGeometry*& oCurve, long& oOrientation) override;
  bool IsClosed() override { return false; }

  // Only a track of configuration 1 gets support curves.
  void CreateSupportCurves() override;
  void ReportOnTrack(long iSupport, const KORCrvParam& iParam, double& oT) override;
  void ReportOnSupport(double iT, long iSupport, KORCrvParam& oParam) override;

protected:
  KORConnectPieceCrvCrvMk2(KORGeoFactory* iFactory, const KORConnectSupport& iSupport0,
                           const KORConnectSupport& iSupport1, long iDimension, long iCount,
                           KORConnectComputer* iComputer);
};

#endif
