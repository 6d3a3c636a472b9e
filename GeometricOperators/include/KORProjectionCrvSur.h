#ifndef KORProjectionCrvSur_h
#define KORProjectionCrvSur_h

#include "KORTOVOperator.h"

class KORPCurve;
class KORPointOnSurface;

// Projection of a curve arc onto a surface: p-curves, or points where the curve projects to a point.
// Made by its creation function, which runs it in BASIC mode; freed with Remove.
class KORProjectionCrvSur : public KORTOVOperator
{
public:
  ~KORProjectionCrvSur() override = default;

  // Point results (where the curve projects to a point): Next advances, true while one is current.
  virtual unsigned char NextPoint() = 0;
  // The current point result, made in the factory.
  virtual KORPointOnSurface* GetPointOnSurface() = 0;
  // Curve results.
  virtual unsigned char NextCurve() = 0;
  // The current curve result as a p-curve on the surface, made in the factory.
  virtual KORPCurve* GetPCurve() = 0;

protected:
  explicit KORProjectionCrvSur(KORGeoFactory* iFactory) : KORTOVOperator(iFactory) {}
};

// Deletes the operator (null does nothing) and nulls the caller's pointer.
void Remove(KORProjectionCrvSur*& ioOperator);

#endif
