#ifndef KORCloseProjectionCrvSur_h
#define KORCloseProjectionCrvSur_h

#include "KORTOVOperator.h"

// Projection of a curve arc onto a surface, keeping the nearest solution.
// Made by its creation function, which runs it in BASIC mode; freed with Remove.
class KORCloseProjectionCrvSur : public KORTOVOperator
{
public:
  ~KORCloseProjectionCrvSur() override = default;

protected:
  explicit KORCloseProjectionCrvSur(KORGeoFactory* iFactory) : KORTOVOperator(iFactory) {}
};

// Deletes the operator (null does nothing) and nulls the caller's pointer.
void Remove(KORCloseProjectionCrvSur*& ioOperator);

#endif
