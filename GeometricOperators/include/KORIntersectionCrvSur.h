#ifndef KORIntersectionCrvSur_h
#define KORIntersectionCrvSur_h

#include "KORTOVOperator.h"

class KOREdgeCurve;

// Intersection of a curve and a surface.
// Made by its creation function, which runs it in BASIC mode; freed with Remove.
class KORIntersectionCrvSur : public KORTOVOperator
{
public:
  ~KORIntersectionCrvSur() override = default;

  // Curve results (stretches of the curve on the surface): Next advances, true while one is current.
  virtual unsigned char NextCurve() = 0;
  // The current curve result as an edge curve, made in the factory.
  virtual KOREdgeCurve* GetEdgeCurve() = 0;

protected:
  explicit KORIntersectionCrvSur(KORGeoFactory* iFactory) : KORTOVOperator(iFactory) {}
};

// Deletes the operator (null does nothing) and nulls the caller's pointer.
void Remove(KORIntersectionCrvSur*& ioOperator);

#endif
