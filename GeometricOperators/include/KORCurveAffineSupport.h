#ifndef KORCurveAffineSupport_h
#define KORCurveAffineSupport_h

#include "KORTOVOperator.h"

class KORCrvLimits;
class KORMathPlane;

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

  // The limits of the first curve.
  virtual void SetLimits(const KORCrvLimits& iLimits) = 0;
  virtual AffineSpace GetAffineSpace() const = 0;
  // The plane of a planar support: its origin and first two directions.
  virtual void GetMathPlane(KORMathPlane& oPlane) const = 0;

protected:
  explicit KORCurveAffineSupport(KORGeoFactory* iFactory) : KORTOVOperator(iFactory) {}
};

// Deletes the operator; null does nothing.
void Remove(KORCurveAffineSupport* iOperator);

#endif
