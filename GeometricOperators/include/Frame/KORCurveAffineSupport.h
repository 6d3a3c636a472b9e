#ifndef KORCurveAffineSupport_h
#define KORCurveAffineSupport_h

#include "KORTOVOperator.h"

class KORCrvLimits;
class KORCurve;
class KORMathLine;
class KORMathPlane;
class KORMathPoint;

// The affine support (point, line or plane) of one or several curves.
// Made by its creation function, which runs it in BASIC mode; freed with Remove.
class KORCurveAffineSupport : public KORTOVOperator
{
public:
  // The smallest affine space holding the curves within the tolerance.
  enum AffineSpace
  {
    AffinePoint = 0,
    AffineLine = 1,
    AffinePlane = 2,
    AffineNone = 3
  };

  ~KORCurveAffineSupport() override = default;

  // A single curve with its own limits.
  virtual void SetCurve(const KORCurve* iCurve) = 0;
  // The curves (borrowed), each with its own limits.
  virtual void SetCurves(const KORCurve* const* iCurves, long iCount) = 0;
  // The limits of every entry holding iCurve.
  virtual void SetLimits(const KORCurve* iCurve, const KORCrvLimits& iLimits) = 0;
  // The limits of the first curve.
  virtual void SetLimits(const KORCrvLimits& iLimits) = 0;
  // The largest deviation a support may have; the factory resolution until set.
  virtual void SetTolerance(double iTolerance) = 0;
  virtual AffineSpace GetAffineSpace() const = 0;
  // The origin of the support.
  virtual void GetMathPoint(KORMathPoint& oPoint) const = 0;
  // The origin and first direction.
  virtual void GetMathLine(KORMathLine& oLine) const = 0;
  // The plane of a planar support: its origin and first two directions.
  virtual void GetMathPlane(KORMathPlane& oPlane) const = 0;
  // The largest distance from the curves' samples to the support (0 for none).
  virtual double GetDistance() const = 0;

protected:
  explicit KORCurveAffineSupport(KORGeoFactory* iFactory) : KORTOVOperator(iFactory) {}
};

// Deletes the operator; null does nothing.
void Remove(KORCurveAffineSupport* iOperator);

#endif
