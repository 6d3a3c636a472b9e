#ifndef KORIntersectionCrvCrv_h
#define KORIntersectionCrvCrv_h

#include "KORTOVOperator.h"

// Intersection of two curves.
// Made by its creation function, which runs it in BASIC mode; freed with Remove.
class KORIntersectionCrvCrv : public KORTOVOperator
{
public:
  ~KORIntersectionCrvCrv() override = default;

protected:
  explicit KORIntersectionCrvCrv(KORGeoFactory* iFactory) : KORTOVOperator(iFactory) {}
};

// Deletes the operator (null does nothing) and nulls the caller's pointer.
void Remove(KORIntersectionCrvCrv*& ioOperator);

#endif
