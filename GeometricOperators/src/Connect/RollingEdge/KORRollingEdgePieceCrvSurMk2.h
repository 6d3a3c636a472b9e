#ifndef KORRollingEdgePieceCrvSurMk2_h
#define KORRollingEdgePieceCrvSurMk2_h

#include "Connect/Pieces/KORConnectPieceCrvSurMk2.h"

class KORConstantFilletTool;

// A rolling-edge fillet along one marched track: sections of 13 values (t, u, v, the contact C on the
// curve, the contact S on the surface, the centre P, the opening angle), the fillet surface between
// the curve (support 0) and the surface (support 1), its borders and how they lie on the supports. A
// pivoting track touches the curve at one point, which becomes support 0's geometry.
class KORRollingEdgePieceCrvSurMk2 : public KORConnectPieceCrvSurMk2
{
public:
  KORRollingEdgePieceCrvSurMk2(KORGeoFactory* iFactory, const KORConnectSupport& iCurveSupport,
                               const KORConnectSupport& iSurfaceSupport, KORMathSetOfPointsNDWithVectors* iTrack,
                               KORConnectComputer* iComputer, const KORConstantFilletTool* iTool);
  ~KORRollingEdgePieceCrvSurMk2() override;

  long CreateSurface(KORSurface*& oSurface, long& oStatus, const KORCrvParam& iStart, const KORCrvParam& iEnd,
                     long iSupport, long iFlags, KORGeometry* oBorders[4]) override;
  long CreateSurface(KORSurface*& oSurface, long& oStatus, const KORCrvParam& iStart, const KORCrvParam& iEnd,
                     long iSupport, long iFlags, KORGeometry* oBorders[4], KORCrvLimits oLimits[4]) override;
  void GetSupportCurveLimits(KORCrvParam& oStart, KORCrvParam& oEnd, long& oOrientation, long iSupport) override;
  bool TwistedSurface(const KORCrvParam& iStart, const KORCrvParam& iEnd, long iSupport, long& oCode) override;
  void InterpolateTrack(const KORMathSetOfPointsNDWithVectors& iTrack, const double* iStartPoint,
                        const double* iImposedPoint) override;
  long ComputeSupportOrientations(const KORMathSetOfPointsNDWithVectors& iTrack) override;
  void CreateSupportCurves() override;
  void ReportOnTrack(long iSupport, const KORCrvParam& iParam, double& oT) override;
  void ReportOnSupport(double iT, long iSupport, KORCrvParam& oParam) override;
  void GetTrackCodes(long& oFirst, long& oSecond) const override;

  // The track's end statuses (1 ordinary, 2 and 3 at the boundary of face 1 and 2, 4 a cut).
  void GetStartEndStatus(long& oStart, long& oEnd) const;

private:
  // Draws the marched track (or the sections, iTrack null) in the implicit factory.
  void DumpTrack(const KORMathSetOfPointsNDWithVectors* iTrack);
  // Sets the merged curve of support 1 along its new border.
  void AttachBorder();
  // The smallest and largest curve parameter of the sections.
  void CurveRange(double& oLow, double& oHigh) const;

  double _radius;
  double _resolution;
  long _startStatus = 1;
  long _endStatus = 1;
};

#endif
