#ifndef KORChamferPieceSurSurMk2_h
#define KORChamferPieceSurSurMk2_h

#include "Connect/Pieces/KORConnectPieceSurSurMk2.h"

class KORChamferTool;
class KORCrvParam;
class KORGeometry;
class KORMathSetOfPointsNDWithVectors;
class KORSurface;

// A chamfer between two surfaces built from one marched track: the samples (u1, v1, u2, v2, P1, P2),
// P1 and P2 the ends of the section on each support, and on demand the chamfer surface with its four
// borders. The surface and the borders belong to the factory.
class KORChamferPieceSurSurMk2 : public KORConnectPieceSurSurMk2
{
public:
  KORChamferPieceSurSurMk2(KORGeoFactory* iFactory, const KORConnectSupport& iSupport0,
                           const KORConnectSupport& iSupport1, const KORMathSetOfPointsNDWithVectors& iTrack,
                           KORConnectComputer* iComputer, const KORChamferTool* iTool);
  ~KORChamferPieceSurSurMk2() override;

  // Supports 0 and 1: their orientations; 2: 2 when the track parameters increase, -2 when they
  // decrease, else 0.
  long GetOrientation(long iSupport) const override;
  // The chamfer surface over the track between iStart and iEnd on support iSupport (made by the first
  // call, later calls add the borders still missing) and the borders iFlags asks for (1, 2: on
  // supports 0 and 1; 4, 8: the two ends). Answers the surface's orientation against the supports.
  long CreateSurface(KORSurface*& oSurface, long& oStatus, const KORCrvParam& iStart, const KORCrvParam& iEnd,
                     long iSupport, long iFlags, KORGeometry* oBorders[4]) override;
  using KORConnectPieceSurSurMk2::CreateSurface;
  // Whether the chamfer folds over itself somewhere along the track; oCode the kind (5).
  bool TwistedSurface(const KORCrvParam& iStart, const KORCrvParam& iEnd, long iSupport, long& oCode) override;
  void InterpolateTrack(const KORMathSetOfPointsNDWithVectors& iTrack, const double* iStartPoint,
                        const double* iImposedPoint) override;

  // The support orientations from the middle sample: support 0 runs with the track when its section
  // end moves along N1 x N2 (oriented normals), support 1 against; answers support 0's.
  long OrientSupports();

private:
  // The border parameters on support iSupport of iStart and iEnd, as the represented surface reads
  // them, and of the piece's range (oSpine).
  void BorderParameters(const KORCrvParam& iStart, const KORCrvParam& iEnd, long iSupport,
                        KORCrvParam oParams[4]) const;
  void CreateFirstSurface(const KORCrvParam& iStart, const KORCrvParam& iEnd, long iSupport, long iFlags,
                          KORGeometry* oBorders[4]);
  void AddBorders(const KORCrvParam& iStart, const KORCrvParam& iEnd, long iSupport, long iFlags,
                  KORGeometry* oBorders[4]);
  // Merges the new border on support iSupport with the track's p-curve into its support curve.
  void AttachBorder(long iSupport);
  // +1 when the chamfer surface's normal at its first section agrees with the oriented normal of a
  // support there, else -1.
  long SurfaceStatus(long iFirstSample) const;
  // The p-curve parameter under a parameter of a support's support curve.
  KORCrvParam OnTrackCurve(long iSupport, const KORCrvParam& iParam) const;

  const KORChamferTool* _chamferTool;
  long _twistCode = 0;
  // The borders the surface leaves on supports 0 and 1 (curves, or points where they collapse).
  KORGeometry* _borders[2] = {nullptr, nullptr};
};

#endif
