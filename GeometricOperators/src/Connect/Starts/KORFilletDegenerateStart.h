#ifndef KORFilletDegenerateStart_h
#define KORFilletDegenerateStart_h

#include "KORMathIntervalND.h"
#include "KORMathSetOfPointsNDWithVectors.h"
#include "KORSurLimits.h"

#include <memory>
#include <vector>

class KORConnectTool;
class KORGeoFactory;
class KORMathImplicitSystem;
class KORMathPoint;
class KORSurParam;
class KORSurface;

// A start point where a support's normal curvature along one of its iso directions equals the
// fillet radius: the ball touches that support along an arc and the system is singular there, so
// the track through the start is built directly. Base of the degenerate starts of the fillets: the
// start point, the fillet's system (not owned), the track it builds and its diagnostic.
class KORFilletDegenerateStart
{
public:
  // The start of a constant fillet between two surfaces (the tool's radius), the box of its
  // (u1, v1, u2, v2): each support's limits, its maximal limits when it may be extrapolated.
  KORFilletDegenerateStart(KORGeoFactory* iFactory, KORSurface* iSurface1, const KORSurLimits& iLimits1,
                           long iOrientation1, unsigned char iExtrapolation1, KORSurface* iSurface2,
                           const KORSurLimits& iLimits2, long iOrientation2, unsigned char iExtrapolation2,
                           KORMathImplicitSystem* iSystem, const KORConnectTool* iTool, const double* iStart);
  KORFilletDegenerateStart(const KORFilletDegenerateStart&) = delete;
  KORFilletDegenerateStart& operator=(const KORFilletDegenerateStart&) = delete;
  virtual ~KORFilletDegenerateStart();

  // Copies the dimension's values.
  void SetStartPoint(const double* iPoint);
  // True when the start was handled: the track and the diagnostic tell how. Between two surfaces:
  // 2 (4) the ball slides on support 2 (1) while the other contact stays, 8 (16) it pivots there and
  // makes no fillet, 32 both supports roll (a three-point track), 1 the handling failed.
  virtual bool Run();
  // IsoCurvatureMatch at the constant fillet's radius.
  long GetDegeneracy(const KORSurface* iSurface, long iOrientation, const KORSurParam& iParam) const;
  // The track built by the last Run, which the caller takes over; null when there is none.
  KORMathSetOfPointsNDWithVectors* GetTrack() { return _track.release(); }
  long GetDiagnostic() const { return _diagnostic; }
  long GetFailureCode() const { return _failure; }

  // 1 when the normal curvature of the surface along u, seen from its oriented side, is 1 / iRadius
  // within 1%, else 2 when along v, else 0 (also where the surface does not curve measurably).
  static long IsoCurvatureMatch(const KORSurface* iSurface, long iOrientation, const KORSurParam& iParam,
                                double iRadius);
  // The samples of a ball rolling a quarter turn along a contact arc: about one per 30 resolutions of
  // chordal deviation, 11 when the radius is within 30 resolutions, at least iMinimum.
  static long RollingSampleCount(double iResolution, double iRadius, long iMinimum);

protected:
  KORFilletDegenerateStart(KORGeoFactory* iFactory, KORMathImplicitSystem* iSystem, long iDimension);

  KORGeoFactory* _factory;
  double _resolution;
  KORMathImplicitSystem* _system;
  std::unique_ptr<KORMathSetOfPointsNDWithVectors> _track;
  long _diagnostic = 1;
  long _failure = 0;
  long _dimension;
  std::vector<double> _start;
  KORMathIntervalND _box;

private:
  // One support degenerate along coordinate iMoving of the start; iDiagnostic 2 or 4.
  bool RunSliding(long iMoving, long iDiagnostic);
  // Both supports degenerate along coordinates iMoving1 (support 1) and iMoving2 (support 2).
  bool RunBothRolling(long iMoving1, long iMoving2);
  bool Fail(long iFailure);
  // The values of moving coordinate iMoving of support iSupport where its contact arc meets iFirst and
  // iSecond: the box's range, narrowed at each point included in the iso line through the start.
  void ContactArcBounds(int iSupport, long iMoving, const KORMathPoint& iFirst, const KORMathPoint& iSecond,
                        double oBounds[2]) const;

  KORSurface* _surfaces[2] = {};
  long _orientations[2] = {1, 1};
  double _radius = 0.0;
};

#endif
