#ifndef KORTriTangentPCrv_h
#define KORTriTangentPCrv_h

#include "KORTOVOperator.h"

// Circles of a surface's parameter plane tangent to three p-curves.
// Made by its creation function, which runs it in BASIC mode; freed with Remove.
class KORTriTangentPCrv : public KORTOVOperator
{
public:
  ~KORTriTangentPCrv() override = default;

protected:
  explicit KORTriTangentPCrv(KORGeoFactory* iFactory) : KORTOVOperator(iFactory) {}
};

// Deletes the operator; null does nothing.
void Remove(KORTriTangentPCrv* iOperator);

#endif
