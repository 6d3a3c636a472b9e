#ifndef KORFrFSweepUnspecTestProfile_h
#define KORFrFSweepUnspecTestProfile_h

#include "ImplicitProfiles/KORFrFImplicitProfileTestScene.h"
#include "KORFrFProfile.h"
#include "KORFrFSweepShape.h"
#include "KORMathAxis.h"
#include "KORMathConstants.h"

#include <cmath>
#include <memory>
#include <vector>

// A profile of a quarter circle (rational once converted) followed by a segment, drawn in a tilted
// plane off the origin; its axis has its origin at the start point and its first direction along the
// chord to the end point.
class KORSwUnspecProfile
{
public:
  explicit KORSwUnspecProfile(KORGeoFactory* iFactory, bool iClosed = false)
  {
    _q = KORMathPoint(-4.0, 7.0, 1.5);
    _e1 = KORMathVector(2.0, -1.0, 0.5);
    _e1.Normalize();
    KORMathVector other(0.3, 1.0, 2.0);
    _e3 = _e1 ^ other;
    _e3.Normalize();
    _e2 = _e3 ^ _e1;
    // The arc from L(1, 1) to L(0, 0) about L(1, 0); then a segment to L(-1.5, 0.3), or back to the start.
    const KORMathPlane plane(Local(1.0, 0.0), _e1, _e2);
    KORCurve* curves[2] = {iFactory->CreateCircle(1.0, plane, 0.5 * KORPI, KORPI),
                           iFactory->CreateLine(Local(0.0, 0.0), iClosed ? Local(1.0, 1.0) : Local(-1.5, 0.3))};
    _start = Local(1.0, 1.0);
    _end = iClosed ? Local(1.0, 1.0) : Local(-1.5, 0.3);
    KORMathVector chord = iClosed ? _e1 : _end - _start;
    _chord = chord.Norm();
    chord.Normalize();
    _a = chord;
    _b = _e3 ^ _a;
    const KORMathAxis axis(_start, _a, _b, _e3);
    _profile = CreateProfile(iFactory, 2, curves, &axis);
  }
  ~KORSwUnspecProfile() { Remove(_profile); }
  KORSwUnspecProfile(const KORSwUnspecProfile&) = delete;
  KORSwUnspecProfile& operator=(const KORSwUnspecProfile&) = delete;

  KORFrFProfile* Get() const { return _profile; }
  // Handing over to a shape that owns it.
  KORFrFProfile* Release()
  {
    KORFrFProfile* profile = _profile;
    _profile = nullptr;
    return profile;
  }
  // Coordinates of a point in the profile's axis.
  KORMathVector InAxis(const KORMathPoint& iPoint) const
  {
    const KORMathVector d = iPoint - _start;
    return KORMathVector(d * _a, d * _b, d * _e3);
  }
  double Chord() const { return _chord; }
  // The axis at the end point, its first direction back along the chord.
  void AxisAtEnd()
  {
    const KORMathAxis axis(_end, -_a, _b, -_e3);
    _profile->SetAxis(&axis);
  }
  std::vector<KORMathPoint> Poles() const
  {
    std::vector<KORMathPoint> poles(static_cast<size_t>(_profile->GetNumberOfPoints()));
    _profile->GetPoints(poles.data());
    return poles;
  }

private:
  KORMathPoint Local(double iU, double iV) const { return _q + iU * _e1 + iV * _e2; }

  KORMathPoint _q;
  KORMathVector _e1, _e2, _e3, _a, _b;
  KORMathPoint _start, _end;
  double _chord = 0.0;
  KORFrFProfile* _profile = nullptr;
};

// Deletes a shape's chain at the end of its scope.
struct KORSwUnspecShapeDeleter
{
  void operator()(KORFrFSweepShape* iShape) const { Remove(iShape); }
};
using KORSwUnspecShapeHandle = std::unique_ptr<KORFrFSweepShape, KORSwUnspecShapeDeleter>;

struct KORSwUnspecCouplingDeleter
{
  void operator()(KORFrFCoupling* iCoupling) const { Remove(iCoupling); }
};
using KORSwUnspecCouplingHandle = std::unique_ptr<KORFrFCoupling, KORSwUnspecCouplingDeleter>;

// The largest distance between the section poles at w and the expected points.
inline double KORSwUnspecMaxError(const KORFrFSweepShape& iShape, double iW, const std::vector<KORMathPoint>& iExpected)
{
  std::vector<double> values(3 * iExpected.size());
  iShape.Eval(iW, values.data());
  double error = 0.0;
  for (size_t k = 0; k < iExpected.size(); ++k)
    error = std::max(error, iExpected[k].DistanceTo(KORMathPoint(values[3 * k], values[3 * k + 1], values[3 * k + 2])));
  return error;
}

#endif
