#ifndef KORExtrudedSweepSurface_h
#define KORExtrudedSweepSurface_h

#include "KORCrvLimits.h"
#include "KORCrvParam.h"

class KORCurve;
class KOREdgeCurve;
class KORFrFCompositeCurve;
class KORFrFSweepShape;
class KORGeoFactory;
class KORMathAxis;
class KORMathPoint;
class KORMathTransformation;
class KORMathTransformation1D;
class KORMathTransformation2D;
class KORPCurve;
class KORPointOnEdgeCurve;
class KORSurParam;
class KORSurface;

// One piece of a sweep: one profile curve swept along one guide curve, the surface that carries it and
// the map from (profile parameter, guide parameter) to the surface's (u, v). The base is the marched
// piece (its surface comes from the generalized sweep); the line and circle pieces build theirs.
class KORExtrudedSweepSurface
{
public:
  KORExtrudedSweepSurface();
  // Marched piece: profile curve iProfileIndex swept along guide curve iGuideIndex in a domain of the shape.
  KORExtrudedSweepSurface(KORGeoFactory* iFactory, KORFrFCompositeCurve* iProfile, long iProfileIndex,
                          KORFrFCompositeCurve* iGuide, long iGuideIndex, KORFrFSweepShape* iShape, long iDomain);
  KORExtrudedSweepSurface(const KORExtrudedSweepSurface& iOther);
  KORExtrudedSweepSurface& operator=(const KORExtrudedSweepSurface&) = delete;
  virtual ~KORExtrudedSweepSurface();

  // The p-curve of a point moved along this piece; null in the base.
  virtual KORPCurve* CreateParallelPCurve(KORPointOnEdgeCurve* iPoint, KOREdgeCurve* iEdge, KORCrvLimits& iLimits,
                                          KORSurface* iSurface, short& oFlag);
  // Builds the exact surface of a line or circle piece; nothing in the base.
  virtual void GetResult();
  // The 3D point of (profile parameter, guide parameter) on an exact piece; 0 when the piece cannot say.
  virtual int EvalPiecePoint(const KORCrvParam& iProfileParam, const KORCrvParam& iGuideParam,
                             KORMathPoint& oPoint) const;

  // The sweep surface when there is one, else the extruded surface.
  KORSurface* GetSurface() const;
  KORSurface* GetSweepSurface() const { return _sweepSurface; }
  KORSurface* GetSupportSurface() const { return _extrudedSurface; }
  void SetSweepSurface(KORSurface* iSurface) { _sweepSurface = iSurface; }

  void SetParametrizationToNotRegular();
  void SetParametrizationToLinear(int iProfileOrientation, int iGuideOrientation, int iSwap);
  // Stores a copy of the given map; with null, builds it from the extruded surface's limits.
  void DefLinearParametrization(const KORMathTransformation2D* iMap);
  // oMap is a new copy of the linear map (the caller's) or null.
  void GetParametrization(int& oRegular, int& oLinear, int& oProfileOrientation, int& oGuideOrientation,
                          unsigned char& oSwap, KORMathTransformation2D*& oMap) const;

  // oParams[i]: the surface parameter of the point given by iProfileParams[i] and iGuideParams[i].
  void GetEquivalentPoints(long iCount, const KORCrvParam* iProfileParams, const KORCrvParam* iGuideParams,
                           KORSurParam* oParams);
  // The p-line on the piece's surface between the equivalent points of (profile, guide start) and
  // (profile, guide end); null without surface.
  KORPCurve* CreateParallelPCurve(KORCrvParam iProfileParam, KORCrvLimits iGuideLimits);
  KORPCurve* CreateMeridianPCurve(KORCrvLimits iProfileLimits, KORCrvParam iGuideParam);

  // Removes both surfaces from the factory and forgets them.
  void DestroySurface();
  // The profile composite curve will be removed with the piece.
  void RemoveProfile() { _ownsProfile = 1; }
  void SetImplicitProfile(unsigned char iFlag);

  KORFrFCompositeCurve* GetProfile() const { return _profile; }
  KORFrFCompositeCurve* GetGuide() const { return _guide; }
  long GetProfileIndex() const { return _profileIndex; }
  long GetGuideIndex() const { return _guideIndex; }
  KORFrFSweepShape* GetShape() const { return _shape; }
  long GetWorkingDomain() const { return _domain; }
  // Negates the guide orientation and rebuilds the linear map.
  void NegateGuideOrientation();
  // From the caller's profile curve to the piece's placed copy (a copy is kept); a reversing one also
  // reverses the profile orientation.
  void SetReparametrization(const KORMathTransformation1D* iReparametrization);
  // The placed copy of the profile curve, removed from the factory with the piece.
  void SetMovedProfileCurve(KORCurve* iCurve) { _movedCurve = iCurve; }

  static int _DbgGetEquivalentPointsCount;
  static int _DbgGetEquivalentPointsCountForBreak;

protected:
  // An exact piece: its placed profile (which it removes with itself) along its guide piece.
  void SetExactPiece(KORGeoFactory* iFactory, KORFrFCompositeCurve* iProfile, KORFrFCompositeCurve* iGuide);
  void SetExtrudedSurface(KORSurface* iSurface);
  const KORMathTransformation1D* GetReparametrization() const { return _reparametrization; }
  // The parameter on the placed profile curve of a parameter of the caller's profile curve.
  KORCrvParam ToPieceProfile(const KORCrvParam& iProfileParam) const;
  void SetRegular(int iRegular) { _regular = iRegular; }
  void SetLinear(int iLinear) { _linear = iLinear; }
  void SetOrientations(int iProfileOrientation, int iGuideOrientation, int iSwap);
  int GetProfileOrientation() const { return _profileOrientation; }
  void RebuildLinearMap();

  KORGeoFactory* _factory = nullptr;
  KORFrFCompositeCurve* _profile = nullptr;
  KORFrFCompositeCurve* _guide = nullptr;

private:
  void BreakPoint();
  void CountEquivalentPointsCall();
  void GetEquivalentPointsOnSweep(long iCount, const KORCrvParam* iProfileParams, const KORCrvParam* iGuideParams,
                                  KORSurParam* oParams);

  KORSurface* _sweepSurface = nullptr;
  KORSurface* _extrudedSurface = nullptr;
  long _profileIndex = 0;
  long _guideIndex = 0;
  KORFrFSweepShape* _shape = nullptr;
  long _domain = 0;
  int _regular = 1;
  int _linear = 1;
  int _profileOrientation = 1;
  int _guideOrientation = 1;
  unsigned char _swap = 0;
  KORMathTransformation2D* _linearMap = nullptr;
  KORMathTransformation1D* _reparametrization = nullptr;
  unsigned char _ownsProfile = 0;
  unsigned char _implicitProfile = 0;
  KORCurve* _movedCurve = nullptr;
};

// One piece per curve of the profile, in a new array; the caller owns the array and the pieces.
KORExtrudedSweepSurface** CreateExtrudedSweepSurface(KORGeoFactory* iFactory, KORFrFCompositeCurve* iProfile,
                                                     KORFrFCompositeCurve* iGuide, long iGuideIndex,
                                                     KORFrFSweepShape* iShape, long iDomain);
// Exact pieces of the profile (moved by the placement) along a straight guide curve.
KORExtrudedSweepSurface** CreateExtrudedSweepSurfaceByLine(KORGeoFactory* iFactory, KORFrFCompositeCurve* iProfile,
                                                           KORFrFCompositeCurve* iGuide, long iGuideIndex,
                                                           KORMathTransformation* iPlacement);
// Exact pieces along a circular guide curve; the axis comes from the circle (iFrame is not read). A guide
// curve that is not a circle raises 0x2000c.
KORExtrudedSweepSurface** CreateExtrudedSweepSurfaceByCircle(KORGeoFactory* iFactory, KORFrFCompositeCurve* iProfile,
                                                             KORFrFCompositeCurve* iGuide, long iGuideIndex,
                                                             KORMathTransformation* iPlacement, KORMathAxis& iFrame);

#endif
