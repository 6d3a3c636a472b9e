#ifndef KORIntersectionCrvSur_h
#define KORIntersectionCrvSur_h

#include "KORTOVOperator.h"

// Intersection of a curve and a surface.
// Made by its creation function, which runs it in BASIC mode; freed with Remove.
class KORIntersectionCrvSur : public KORTOVOperator
{
public:
  ~KORIntersectionCrvSur() override = default;

protected:
  explicit KORIntersectionCrvSur(KORGeoFactory* iFactory) : KORTOVOperator(iFactory) {}
};

// Deletes the operator (null does nothing) and nulls the caller's pointer.
void Remove(KORIntersectionCrvSur*& ioOperator);

#endif
