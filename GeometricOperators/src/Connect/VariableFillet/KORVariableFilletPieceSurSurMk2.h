#ifndef KORVariableFilletPieceSurSurMk2_h
#define KORVariableFilletPieceSurSurMk2_h

#include "Connect/Pieces/KORConnectPieceSurSurMk2.h"

class KORVariableFilletTool;

// A variable fillet between two surfaces along one marched track: the track interpolated into
// sections (u1, v1, u2, v2, t, P1, P2, C, angle), its fillet surface on the tool's spine and laws, and
// the reports between the supports and the spine (support 2).
class KORVariableFilletPieceSurSurMk2 : public KORConnectPieceSurSurMk2
{
public:
  KORVariableFilletPieceSurSurMk2(KORGeoFactory* iFactory, const KORConnectSupport& iSupport0,
                                  const KORConnectSupport& iSupport1, KORMathSetOfPointsNDWithVectors* iTrack,
                                  KORConnectComputer* iComputer, const KORVariableFilletTool* iTool);
  ~KORVariableFilletPieceSurSurMk2() override;

  // Support 2: 2 when the samples run up the spine, -2 down it, else 0.
  long GetOrientation(long iSupport) const override;
  void GetSpineLimits(KORCrvParam& oStart, KORCrvParam& oEnd, long iSupport) override;
  void GetSupportCurveLimits(KORCrvParam& oStart, KORCrvParam& oEnd, long& oOrientation, long iSupport) override;
  void Report(long iFromSupport, const KORCrvParam& iFrom, long iTo, KORCrvParam& oTo) override;
  void ReportOnTrack(long iSupport, const KORCrvParam& iParam, double& oT) override;
  void ReportOnSupport(double iT, long iSupport, KORCrvParam& oParam) override;
  long CreateSurface(KORSurface*& oSurface, long& oStatus, const KORCrvParam& iStart, const KORCrvParam& iEnd,
                     long iSupport, long iFlags, KORGeometry* oBorders[4]) override;
  using KORConnectPieceSurSurMk2::CreateSurface;
  bool TwistedSurface(const KORCrvParam& iStart, const KORCrvParam& iEnd, long iSupport, long& oCode) override;
  void InterpolateTrack(const KORMathSetOfPointsNDWithVectors& iTrack, const double* iStartPoint,
                        const double* iImposedPoint) override;

protected:
  long SupportIndexTableSize() const override { return 3; }

private:
  // The track parameter where the spine parameter is iT; 0x20005 outside the samples' t.
  double SpineReportOnTrack(double iT) const;
  double SpineAt(double iS) const;

  const KORVariableFilletTool* _filletTool;
  double _resolution;
};

#endif
