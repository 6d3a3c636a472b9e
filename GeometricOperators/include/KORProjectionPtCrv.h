#ifndef KORProjectionPtCrv_h
#define KORProjectionPtCrv_h

#include "KORTOVOperator.h"

// Projection of a point onto a curve, normal or along a direction.
// Made by its creation function, which runs it in BASIC mode; freed with Remove.
class KORProjectionPtCrv : public KORTOVOperator
{
public:
  ~KORProjectionPtCrv() override = default;

protected:
  explicit KORProjectionPtCrv(KORGeoFactory* iFactory) : KORTOVOperator(iFactory) {}
};

// Deletes the operator (null does nothing) and nulls the caller's pointer.
void Remove(KORProjectionPtCrv*& ioOperator);

#endif
