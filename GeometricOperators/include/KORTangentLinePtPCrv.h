#ifndef KORTangentLinePtPCrv_h
#define KORTangentLinePtPCrv_h

#include "KORTOVOperator.h"

// Lines of a surface's parameter plane through a point and tangent to a p-curve.
// Made by its creation function, which runs it in BASIC mode; freed with Remove.
class KORTangentLinePtPCrv : public KORTOVOperator
{
public:
  ~KORTangentLinePtPCrv() override = default;

protected:
  explicit KORTangentLinePtPCrv(KORGeoFactory* iFactory) : KORTOVOperator(iFactory) {}
};

// Deletes the operator (null does nothing) and nulls the caller's pointer.
void Remove(KORTangentLinePtPCrv*& ioOperator);

#endif
