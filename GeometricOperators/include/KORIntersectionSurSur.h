#ifndef KORIntersectionSurSur_h
#define KORIntersectionSurSur_h

#include "KORTOVOperator.h"

// Intersection of two surfaces.
// Made by its creation function, which runs it in BASIC mode; freed with Remove.
class KORIntersectionSurSur : public KORTOVOperator
{
public:
  ~KORIntersectionSurSur() override = default;

protected:
  explicit KORIntersectionSurSur(KORGeoFactory* iFactory) : KORTOVOperator(iFactory) {}
};

// Deletes the operator (null does nothing) and nulls the caller's pointer.
void Remove(KORIntersectionSurSur*& ioOperator);

#endif
