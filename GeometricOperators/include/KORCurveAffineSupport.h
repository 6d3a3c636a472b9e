#ifndef KORCurveAffineSupport_h
#define KORCurveAffineSupport_h

#include "KORTOVOperator.h"

// The affine support (point, line or plane) of one or several curves.
// Made by its creation function, which runs it in BASIC mode; freed with Remove.
class KORCurveAffineSupport : public KORTOVOperator
{
public:
  ~KORCurveAffineSupport() override = default;

protected:
  explicit KORCurveAffineSupport(KORGeoFactory* iFactory) : KORTOVOperator(iFactory) {}
};

// Deletes the operator; null does nothing.
void Remove(KORCurveAffineSupport* iOperator);

#endif
