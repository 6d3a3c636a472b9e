#ifndef KORProjectionCrvSur_h
#define KORProjectionCrvSur_h

#include "KORTOVOperator.h"

// Projection of a curve arc onto a surface: p-curves, or points where the curve projects to a point.
// Made by its creation function, which runs it in BASIC mode; freed with Remove.
class KORProjectionCrvSur : public KORTOVOperator
{
public:
  ~KORProjectionCrvSur() override = default;

protected:
  explicit KORProjectionCrvSur(KORGeoFactory* iFactory) : KORTOVOperator(iFactory) {}
};

// Deletes the operator (null does nothing) and nulls the caller's pointer.
void Remove(KORProjectionCrvSur*& ioOperator);

#endif
