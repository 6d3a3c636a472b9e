#ifndef KORConstantFilletPiecePtSurMk2_h
#define KORConstantFilletPiecePtSurMk2_h

#include "Connect/Pieces/KORConnectPiecePtSurMk2.h"

class KORConstantFilletTool;

// A constant fillet between a point (support 0) and a surface (support 1) along one marched track:
// sections (u, v, P, S, C, angle), its surface and borders, and where it may fold.
class KORConstantFilletPiecePtSurMk2 : public KORConnectPiecePtSurMk2
{
public:
  KORConstantFilletPiecePtSurMk2(KORGeoFactory* iFactory, const KORConnectSupport& iPointSupport,
                                 const KORConnectSupport& iSurfaceSupport, KORMathSetOfPointsNDWithVectors* iTrack,
                                 KORConnectComputer* iComputer, const KORConstantFilletTool* iTool);
  ~KORConstantFilletPiecePtSurMk2() override;

  long CreateSurface(KORSurface*& oSurface, long& oStatus, const KORCrvParam& iStart, const KORCrvParam& iEnd,
                     long iSupport, long iFlags, KORGeometry* oBorders[4]) override;
  long CreateSurface(KORSurface*& oSurface, long& oStatus, const KORCrvParam& iStart, const KORCrvParam& iEnd,
                     long iSupport, long iFlags, KORGeometry* oBorders[4], KORCrvLimits oLimits[4]) override;
  bool TwistedSurface(const KORCrvParam& iStart, const KORCrvParam& iEnd, long iSupport, long& oCode) override;
  void InterpolateTrack(const KORMathSetOfPointsNDWithVectors& iTrack, const double* iStartPoint,
                        const double* iImposedPoint) override;

protected:
  // The contact S on the surface, not the point P that leads the section: a contact circle starts
  // where the track starts, so that its seam and the border's are one.
  long ContactCoordinate(long) const override { return 5; }

private:
  double _radius;
  double _resolution;
};

#endif
