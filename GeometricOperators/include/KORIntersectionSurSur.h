#ifndef KORIntersectionSurSur_h
#define KORIntersectionSurSur_h

#include "KORTOVOperator.h"

class KOREdgeCurve;

// Intersection of two surfaces.
// Made by its creation function, which runs it in BASIC mode; freed with Remove.
class KORIntersectionSurSur : public KORTOVOperator
{
public:
  ~KORIntersectionSurSur() override = default;

  // Curve results: Next advances, true while one is current.
  virtual unsigned char NextCurve() = 0;
  // The current intersection curve as an edge curve, made in the factory.
  virtual KOREdgeCurve* GetEdgeCurve() = 0;

protected:
  explicit KORIntersectionSurSur(KORGeoFactory* iFactory) : KORTOVOperator(iFactory) {}
};

// Deletes the operator (null does nothing) and nulls the caller's pointer.
void Remove(KORIntersectionSurSur*& ioOperator);

#endif
