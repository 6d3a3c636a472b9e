#ifndef KORConstantFilletPieceSurSurMk2_h
#define KORConstantFilletPieceSurSurMk2_h

#include "Connect/Pieces/KORConnectPieceSurSurMk2.h"

class KORConstantFilletTool;
class KORSurface;

// A constant fillet between two surfaces along one marched track: the track interpolated into
// sections (u1, v1, u2, v2, P1, P2, C, angle), whether the fillet may fold, its surface and borders,
// and the deformation of its ends onto given points of the supports.
class KORConstantFilletPieceSurSurMk2 : public KORConnectPieceSurSurMk2
{
public:
  // iStartPoint, iImposedPoint: the connect's start and imposed point when the track holds the start.
  KORConstantFilletPieceSurSurMk2(KORGeoFactory* iFactory, const KORConnectSupport& iSupport0,
                                  const KORConnectSupport& iSupport1, KORMathSetOfPointsNDWithVectors* iTrack,
                                  KORConnectComputer* iComputer, const KORConstantFilletTool* iTool,
                                  const double* iStartPoint, const double* iImposedPoint);
  ~KORConstantFilletPieceSurSurMk2() override;

  long CreateSurface(KORSurface*& oSurface, long& oStatus, const KORCrvParam& iStart, const KORCrvParam& iEnd,
                     long iSupport, long iFlags, KORGeometry* oBorders[4]) override;
  using KORConnectPieceSurSurMk2::CreateSurface;
  bool TwistedSurface(const KORCrvParam& iStart, const KORCrvParam& iEnd, long iSupport, long& oCode) override;
  // Moves the track's ends on each support whose both targets are given; answers 1.
  long DeformTracks(KORCrvParam* ioStart[2], KORSurParam* iStartTarget[2], KORCrvParam* ioEnd[2],
                    KORSurParam* iEndTarget[2]) override;
  void InterpolateTrack(const KORMathSetOfPointsNDWithVectors& iTrack, const double* iStartPoint,
                        const double* iImposedPoint) override;
  bool IsImposedPointReached() const override { return _imposedPointReached != 0; }

  // Prints the angles of the sections to the supports' normals, the spread of the radii and the
  // largest curvature over the range (the whole track when null).
  void CheckDeformation(const double* iRange) const;
  // 0 no fold possible, 1 or 2 decided, 5 to decide along the track.
  long GetTwistCode() const { return _twistCode; }

  // The circle through P1 and P2 tangent there to the planes of normals N1 and N2: false (zero
  // outputs) for parallel normals or no solution.
  static bool ComputeSectionCircle(const double* iP1, const double* iN1, const double* iP2, const double* iN2,
                                   double* oCentre, double& oAngle, double& oRadius);

private:
  void DeformSupport(long iSupport, double iL, double iM, const KORSurParam& iStartTarget,
                     const KORSurParam& iEndTarget);
  void RebuildPCurve(long iSupport);
  void CorrectSections();
  void CutAtImposedPoint(const double* iStartPoint, const double* iImposedPoint,
                         const class KORFilletSupportEquation* const iSupports[2]);

  const KORConstantFilletTool* _filletTool;
  double _radius;
  double _resolution;
  long _twistCode = 0;
  unsigned char _imposedPointReached = 0;
};

// Whether a constant fillet of radius iRadius between two canonical supports may fold: 0 never, 1 or
// 2 decided by the smaller concave radius (oRadius) of support 0 or 1, 5 to decide along the track.
long KORConstantFilletShapeTwist(KORSurface* iSurface0, KORSurface* iSurface1, long iOrientation0,
                                 long iOrientation1, double iRadius, double iResolution, double& oRadius);

#endif
