#ifndef KORTangentLinePCrvPCrv_h
#define KORTangentLinePCrvPCrv_h

#include "KORTOVOperator.h"

// Lines of a surface's parameter plane tangent to two p-curves.
// Made by its creation function, which runs it in BASIC mode; freed with Remove.
class KORTangentLinePCrvPCrv : public KORTOVOperator
{
public:
  ~KORTangentLinePCrvPCrv() override = default;

protected:
  explicit KORTangentLinePCrvPCrv(KORGeoFactory* iFactory) : KORTOVOperator(iFactory) {}
};

// Deletes the operator (null does nothing) and nulls the caller's pointer.
void Remove(KORTangentLinePCrvPCrv*& ioOperator);

#endif
