#ifndef KORConstantFilletInit_h
#define KORConstantFilletInit_h

#include "Connect/Framework/KORConnectInit.h"
#include "KORCrvLimits.h"
#include "KORSurLimits.h"

#include <memory>

class KORConstantFilletInitFunctionX;
class KORConstantFilletInitSystem;
class KORConstantFilletTool;
class KORFilletSupportEquation;
class KORMathSetOfPointsND;
class KORPCurve;
class KORSurface;

// Start points of a constant fillet between two surfaces on a p-curve lying on one of them (the
// carrier): the points (u, v, t), (u, v) on the finder's surface and t on the p-curve, where the ball
// of the tool's radius touches both. Against a plane the ball's centre, seen from the carrier, must
// lie on the plane's offset plane (a function of t); else the centres seen from both supports meet
// (a 3 x 3 system). The equations it reads are open for its life.
class KORConstantFilletInit : public KORConnectInit
{
public:
  KORConstantFilletInit(KORSurface* iSurface, const KORSurLimits& iLimits, const long* iOrientation,
                        KORPCurve* iPCurve, const KORCrvLimits& iCurveLimits, const long* iCurveOrientation,
                        const KORConstantFilletTool* iTool);
  ~KORConstantFilletInit() override;

  void SetSupports(KORSurface* iSurface, const KORSurLimits& iLimits, const long* iOrientation, KORPCurve* iPCurve,
                   const KORCrvLimits& iCurveLimits, const long* iCurveOrientation,
                   const KORConstantFilletTool* iTool);
  // Another p-curve, on the same carrier or not; the surface stays.
  void SetCurve(KORPCurve* iPCurve, const KORCrvLimits& iCurveLimits, const long* iCurveOrientation);

  // Fills the start points: -1 against a plane, else 0.
  long Run() override;
  // Reconverges ioPoint while the radius grows to the tool's in iSteps equal steps; false at the
  // first failure (the radius stays there) and for fewer than one step.
  KORBoolean RunHomotopy(const long& iSteps, double* ioPoint) override;
  // Solves the start system again from (u, v, t).
  KORBoolean Reconverge(double* ioPoint) override;

  // 0 against a plane, 1 otherwise.
  long GetMode() const { return _mode; }

private:
  void SetRadius(double iRadius);
  // Whether the offsets of the surface and of the p-curve's support along it may meet: their boxes
  // grown by the offsets overlap.
  bool OffsetsMayMeet() const;
  // The zeros of an affine init function over [iLow, iHigh]: false when they need the general search.
  bool AffineZeros(double iLow, double iHigh, KORMathSetOfPointsND& ioZeros) const;
  void ReleaseCurve();
  // The contact on the plane of the ball seen from the carrier at t, in the plane's parameters: false
  // outside the finder's limits.
  bool ContactOnPlane(double iT, double& oU, double& oV) const;

  KORSurface* _surface = nullptr;
  KORSurLimits _limits;
  long _orientation = 1;
  KORPCurve* _pcurve = nullptr;
  KORCrvLimits _curveLimits;
  long _curveOrientation = 1;
  KORSurface* _carrier = nullptr;
  double _radius = 0.0;
  double _resolution = 0.0;
  long _mode = 1;
  std::unique_ptr<KORFilletSupportEquation> _surfaceEquation;
  std::unique_ptr<KORFilletSupportEquation> _carrierEquation;
  std::unique_ptr<KORConstantFilletInitFunctionX> _function;
  std::unique_ptr<KORConstantFilletInitSystem> _system;
};

#endif
