#ifndef KORSweepSegmentPieceCrvSurMk2_h
#define KORSweepSegmentPieceCrvSurMk2_h

#include "Connect/Pieces/KORConnectPieceCrvCrvSurMk2.h"

#include <array>
#include <vector>

class KORSweepSegmentCrvSurComputer;

// One track of a sweep segment: samples of (u, v, t, s), S, G, P (13 values). Built whole: the
// interpolated track, the support curves, the shell orientation of the segments and the twist kind
// (5 when the segments twist somewhere, with a banner on the modeler's output). The surface is made
// at the first CreateSurface and kept; later calls widen the limits and make borders.
//
// Characteristic information: 1 the shell orientation (long: 1 or -1 one zone of that sign, 2 both,
// 0 none found), 2 the side sign at the middle sample (long), 3 the segment length there (double), 4
// the zone boundaries (a KORMathSetOfPointsND of dimension 1), 5 nothing.
class KORSweepSegmentPieceCrvSurMk2 : public KORConnectPieceCrvCrvSurMk2
{
public:
  KORSweepSegmentPieceCrvSurMk2(KORGeoFactory* iFactory, const KORConnectSupport& iSurfaceSupport,
                                const KORConnectSupport& iGuideSupport, const KORConnectSupport& iSpineSupport,
                                const KORMathSetOfPointsNDWithVectors& iTrack, KORSweepSegmentCrvSurComputer* iComputer,
                                const KORConnectTool* iTool);
  ~KORSweepSegmentPieceCrvSurMk2() override;

  void GetCaracteristicInformation(long iKind, void* oInformation) override;
  bool TwistedSurface(const KORCrvParam& iStart, const KORCrvParam& iEnd, long iSupport, long& oCode) override;
  // Answers the orientation of the surface against the support's side: +1 when their normals agree
  // for the support's orientation.
  long CreateSurface(KORSurface*& oSurface, long& oStatus, const KORCrvParam& iStart, const KORCrvParam& iEnd,
                     long iSupport, long iFlags, KORGeometry* oBorders[4]) override;
  long CreateSurface(KORSurface*& oSurface, long& oStatus, const KORCrvParam& iStart, const KORCrvParam& iEnd,
                     long iSupport, long iFlags, KORGeometry* oBorders[4], KORCrvLimits oLimits[4]) override;
  void InterpolateTrack(const KORMathSetOfPointsNDWithVectors& iTrack, const double* iStartPoint,
                        const double* iImposedPoint) override;

  // Replaces the kept support values with a copy of these three (the base keeps two); GetSupportIndex
  // reads them back.
  void SetSupportValues(const std::array<long, 3>& iValues) { SetSupportIndexTable(iValues.data()); }

  long GetShellOrientation() const { return _shellOrientation; }
  long GetTwistKind() const { return _twistKind; }

protected:
  long SupportIndexTableSize() const override { return 3; }

private:
  void CreateFirstSurface(const KORCrvParam& iStart, const KORCrvParam& iEnd, long iSupport, long iFlags,
                          KORGeometry* oBorders[4]);
  // The border parameters: the piece's range, then iStart and iEnd carried to the track, as the
  // surface reads them (the track parameter on a generic ruled surface, else on the surface
  // support's p-curve).
  void BorderParameters(const KORCrvParam& iStart, const KORCrvParam& iEnd, long iSupport,
                        KORCrvParam oParams[4]);
  // The border on a support (0 the surface, 1 the guide) joined to its contact curve.
  void AttachBorder(long iSupport);
  // +1 when the support's normal at the piece's start and the surface's at the start of border 2
  // agree for the support's orientation.
  long SurfaceOrientation(const KORGeometry* iBorder, const KORCrvParam& iBorderStart, const KORCrvParam& iBorderEnd);
  KORSurParam TrackStartOnSupport() const;
  // Where border 2 (iBorder, or the one these parameters make) starts on the new surface.
  KORSurParam BorderStartOnSurface(const KORGeometry* iBorder, const KORCrvParam& iBorderStart,
                                   const KORCrvParam& iBorderEnd);
  void FindTwists();

  KORSweepSegmentCrvSurComputer* _sweepComputer;
  long _shellOrientation = 0;
  KORMathSetOfPointsND _zoneBoundaries;
  std::vector<long> _zoneSigns;
  long _sideSign = 0;
  double _segmentLength = 0.0;
  long _twistKind = 0;
  long _orientation = 1;
  KORGeometry* _borders[2] = {nullptr, nullptr};
};

#endif
