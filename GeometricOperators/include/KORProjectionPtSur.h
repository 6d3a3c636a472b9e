#ifndef KORProjectionPtSur_h
#define KORProjectionPtSur_h

#include "KORTOVOperator.h"

// Projection of a point onto a surface, normal or along a direction.
// Made by its creation function, which runs it in BASIC mode; freed with Remove.
class KORProjectionPtSur : public KORTOVOperator
{
public:
  ~KORProjectionPtSur() override = default;

protected:
  explicit KORProjectionPtSur(KORGeoFactory* iFactory) : KORTOVOperator(iFactory) {}
};

// Deletes the operator (null does nothing) and nulls the caller's pointer.
void Remove(KORProjectionPtSur*& ioOperator);

#endif
