#ifndef KORListOfProjectionCrvSur_h
#define KORListOfProjectionCrvSur_h

#include "KORTOVOperator.h"

// Projection of a list of curves onto a list of surfaces.
// Made by its creation function, which runs it in BASIC mode; freed with Remove.
class KORListOfProjectionCrvSur : public KORTOVOperator
{
public:
  ~KORListOfProjectionCrvSur() override = default;

protected:
  explicit KORListOfProjectionCrvSur(KORGeoFactory* iFactory) : KORTOVOperator(iFactory) {}
};

// Deletes the operator (null does nothing) and nulls the caller's pointer.
void Remove(KORListOfProjectionCrvSur*& ioOperator);

#endif
