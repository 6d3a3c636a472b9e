#ifndef KORConstantFilletPieceCrvCrvMk2_h
#define KORConstantFilletPieceCrvCrvMk2_h

#include "Connect/Pieces/KORConnectPieceCrvCrvMk2.h"

class KORConstantFilletTool;

// A constant fillet between two curves along one marched track: sections (T1, T2, C, P1, P2, angle),
// its surface and borders, and where it may fold.
class KORConstantFilletPieceCrvCrvMk2 : public KORConnectPieceCrvCrvMk2
{
public:
  KORConstantFilletPieceCrvCrvMk2(KORGeoFactory* iFactory, const KORConnectSupport& iSupport0,
                                  const KORConnectSupport& iSupport1, KORMathSetOfPointsNDWithVectors* iTrack,
                                  KORConnectComputer* iComputer, const KORConstantFilletTool* iTool);
  ~KORConstantFilletPieceCrvCrvMk2() override;

  long CreateSurface(KORSurface*& oSurface, long& oStatus, const KORCrvParam& iStart, const KORCrvParam& iEnd,
                     long iSupport, long iFlags, KORGeometry* oBorders[4]) override;
  long CreateSurface(KORSurface*& oSurface, long& oStatus, const KORCrvParam& iStart, const KORCrvParam& iEnd,
                     long iSupport, long iFlags, KORGeometry* oBorders[4], KORCrvLimits oLimits[4]) override;
  bool TwistedSurface(const KORCrvParam& iStart, const KORCrvParam& iEnd, long iSupport, long& oCode) override;
  void InterpolateTrack(const KORMathSetOfPointsNDWithVectors& iTrack, const double* iStartPoint,
                        const double* iImposedPoint) override;
  // The records' orientations from the turn of the section at the middle of the track.
  long ComputeSupportOrientations(const KORMathSetOfPointsNDWithVectors& iTrack) override;

private:
  double _radius;
  double _resolution;
};

#endif
