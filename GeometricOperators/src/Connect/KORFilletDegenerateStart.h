#ifndef KORFilletDegenerateStart_h
#define KORFilletDegenerateStart_h

#include "KORMathIntervalND.h"
#include "KORMathSetOfPointsNDWithVectors.h"

#include <memory>
#include <vector>

class KORGeoFactory;
class KORMathImplicitSystem;
class KORSurParam;
class KORSurface;

// A start point where a support's normal curvature along one of its iso directions equals the
// fillet radius: the ball touches that support along an arc and the system is singular there, so
// the track through the start is built directly. Base of the degenerate starts of the fillets: the
// start point, the fillet's system (not owned), the track it builds and its diagnostic.
class KORFilletDegenerateStart
{
public:
  KORFilletDegenerateStart(const KORFilletDegenerateStart&) = delete;
  KORFilletDegenerateStart& operator=(const KORFilletDegenerateStart&) = delete;
  virtual ~KORFilletDegenerateStart();

  // Copies the dimension's values.
  void SetStartPoint(const double* iPoint);
  // True when the start was handled: the track and the diagnostic tell how.
  virtual bool Run() = 0;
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
};

#endif
