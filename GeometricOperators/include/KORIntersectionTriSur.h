#ifndef KORIntersectionTriSur_h
#define KORIntersectionTriSur_h

#include "KORTOVOperator.h"

// Intersection of three surfaces.
// Made by its creation function, which runs it in BASIC mode; freed with Remove.
class KORIntersectionTriSur : public KORTOVOperator
{
public:
  ~KORIntersectionTriSur() override = default;

protected:
  explicit KORIntersectionTriSur(KORGeoFactory* iFactory) : KORTOVOperator(iFactory) {}
};

// Deletes the operator (null does nothing) and nulls the caller's pointer.
void Remove(KORIntersectionTriSur*& ioOperator);

#endif
