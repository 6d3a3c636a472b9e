#ifndef KORCornerPCrvPCrv_h
#define KORCornerPCrvPCrv_h

#include "KORTOVOperator.h"

// Corner circles of a radius between two p-curves of one surface.
// Made by its creation function, which runs it in BASIC mode; freed with Remove.
class KORCornerPCrvPCrv : public KORTOVOperator
{
public:
  ~KORCornerPCrvPCrv() override = default;

protected:
  explicit KORCornerPCrvPCrv(KORGeoFactory* iFactory) : KORTOVOperator(iFactory) {}
};

// Deletes the operator; null does nothing.
void Remove(KORCornerPCrvPCrv* iOperator);

#endif
