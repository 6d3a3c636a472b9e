#ifndef KORIdenticalSurSur_h
#define KORIdenticalSurSur_h

#include "KORTOVOperator.h"

// Zones where two surfaces are identical.
// Made by its creation function, which runs it in BASIC mode; freed with Remove.
class KORIdenticalSurSur : public KORTOVOperator
{
public:
  ~KORIdenticalSurSur() override = default;

protected:
  explicit KORIdenticalSurSur(KORGeoFactory* iFactory) : KORTOVOperator(iFactory) {}
};

// Deletes the operator (null does nothing) and nulls the caller's pointer.
void Remove(KORIdenticalSurSur*& ioOperator);

#endif
