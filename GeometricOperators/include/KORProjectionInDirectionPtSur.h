#ifndef KORProjectionInDirectionPtSur_h
#define KORProjectionInDirectionPtSur_h

#include "KORTOVOperator.h"

// Projection of a set of points onto a surface along a vector.
// Made by its creation function, which runs it in BASIC mode; freed with Remove.
class KORProjectionInDirectionPtSur : public KORTOVOperator
{
public:
  ~KORProjectionInDirectionPtSur() override = default;

protected:
  explicit KORProjectionInDirectionPtSur(KORGeoFactory* iFactory) : KORTOVOperator(iFactory) {}
};

// Deletes the operator (null does nothing) and nulls the caller's pointer.
void Remove(KORProjectionInDirectionPtSur*& ioOperator);

#endif
