#ifndef KORFrFCheckGeometricContinuity_h
#define KORFrFCheckGeometricContinuity_h

#include "KORCrvLimits.h"

#include <memory>

class KORCartesianPoint;
class KORCurve;
class KORGeoFactory;
class KORMathPoint;

// How far two curves within limits are from joining in position, tangency and curvature; for two
// curves on surfaces, the normals, cross-boundary tangents and normal curvatures of the surfaces
// across them. Results: position deviation, normal angle and cross-tangency angle (degrees, folded
// into [0, 90]), curvature deviation and its ratio.
class KORFrFCheckGeometricContinuity
{
public:
  KORFrFCheckGeometricContinuity(KORGeoFactory* iFactory, const KORCurve* iCurve1, const KORCurve* iCurve2,
                                 KORCrvLimits iLimits1, KORCrvLimits iLimits2);
  virtual ~KORFrFCheckGeometricContinuity();
  KORFrFCheckGeometricContinuity(const KORFrFCheckGeometricContinuity&) = delete;
  KORFrFCheckGeometricContinuity& operator=(const KORFrFCheckGeometricContinuity&) = delete;

  void SetCurveOne(const KORCurve* iCurve, KORCrvLimits iLimits);
  void SetCurveTwo(const KORCurve* iCurve, KORCrvLimits iLimits);
  // Modes 2 and above need two curves on surfaces (0x20004 otherwise).
  void SetContinuityMode(int iMode);
  // Intervals of the sampling (samples = intervals + 1); below 1 is refused (0x20008).
  void SetNbOfDiscretizedPoints(int iIntervals);
  void SetOrientation(int iOrientation) { _orientation = iOrientation; }
  void SetCouplingType(int iType) { _couplingType = iType; }
  void SetDisplay(int iDisplay) { _display = iDisplay; }
  void SetSymetricComputation() { _symmetric = 1; }
  // Six point pointers, filled by Run in pairs at the largest position, normal and curvature
  // deviations; the array belongs to the check.
  KORCartesianPoint** GetPoints();
  void Run();
  // Position deviation, then with mode 2 or more the two angles, then with mode 4 the curvature
  // deviation and its ratio.
  void GetResults(double* oResults) const;

private:
  void Pass();
  void KeepDisplayPair(int iRank, const KORMathPoint& iOne, const KORMathPoint& iTwo, int iRed, int iGreen, int iBlue);

  KORGeoFactory* _factory;
  const KORCurve* _curves[2];
  KORCrvLimits _limits[2];
  long _intervals = 10;
  long _mode = 1;
  long _orientation = 1;
  long _couplingType = 1;
  long _display = 0;
  long _symmetric = 0;
  double _results[5] = {0, 0, 0, 0, 0};
  std::unique_ptr<KORCartesianPoint*[]> _points;
};

#endif
