#ifndef KORConnectComputer_h
#define KORConnectComputer_h

#include "KORSysTypes.h"

class KORCrvLimits;
class KORCrvParam;
class KORCurve;
class KORGeoFactory;
class KORMathImplicitSystem;
class KORMathIntervalND;
class KORMathSetOfPointsND;
class KORMathSetOfPointsNDWithVectors;
class KORPCurve;

// Solves a connect's implicit system between its supports and hands out the tracks it marched: sets
// of N-dimensional points with tangents along the blend. The connects drive it, the pieces read it.
//
// After Run the iteration stands before the first track: each Next that answers true makes the next
// track current, and GetResult, GetConfiguration and GetInitIndex read it; outside that window they
// raise 0x20005 ("Beginning and Next", the method).
class KORConnectComputer
{
public:
  KORConnectComputer(const KORConnectComputer&) = delete;
  KORConnectComputer& operator=(const KORConnectComputer&) = delete;
  virtual ~KORConnectComputer();

  virtual int Run() = 0;
  virtual long GetNumberOfResults() const = 0;
  virtual void Beginning() = 0;
  virtual KORBoolean Next() = 0;
  // A copy of the current track, which the caller deletes.
  virtual KORMathSetOfPointsNDWithVectors* GetResult() const = 0;
  // The index of the start point in the current track; refused unless a computer gives it.
  virtual long GetInitIndex() const;
  // The start point the tracks were marched from, or null; refused unless a computer gives it.
  virtual const double* GetInitPoint() const;
  virtual long GetConfiguration() const = 0;
  virtual KORMathImplicitSystem* GetSystem() const = 0;
  // The parameter box of the marching.
  virtual KORMathIntervalND* GetDomain() = 0;
  // Moves ioParam on a p-curve of one support to where the blend touches it.
  virtual KORBoolean ReconvergeOnPCurve(KORPCurve* iPCurve, const KORCrvLimits& iLimits, KORCrvParam& ioParam) = 0;
  // Moves a start given on a p-curve onto the blend; refused unless a computer gives it.
  virtual KORBoolean ReportInit(KORPCurve* iPCurve, long iSupport, double* ioPoint, double* ioParam, KORBoolean* oOut);
  // Whether a track makes a piece: any track by default.
  virtual KORBoolean IsValidResult(KORMathSetOfPointsND* iTrack) const;

protected:
  KORConnectComputer() = default;

  // What the surface/surface computers start their homotopy from: a curve common to both supports
  // and a parameter on it.
  KORGeoFactory* _factory = nullptr;
  KORCurve* _commonCurve = nullptr;
  KORCrvParam* _commonParam = nullptr;
};

#endif
